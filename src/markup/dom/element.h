#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "markup/dom/basic_attribute.h"
#include "markup/dom/node.h"

namespace Parsers {

/// All that an element keeps of its start tag. Name and attributes live in the document's arena.
struct SourceTag {
    const MarkupName& name;
    std::span<BasicAttribute> attributes = {};  ///< In key order. Several elements may share them.
    bool selfClosing = false;
};

class Element : public ParentNode {
public:
    explicit Element(const SourceTag& tag, NodeType type = NodeType::Element);

    /// The local name.
    std::u16string_view Name() const { return name->local; }
    std::u16string_view Prefix() const { return name->prefix; }
    const MarkupName& FullName() const { return *name; }
    Parsers::TagId TagId() const { return name->tagId; }
    ElementCategory Category() const { return name->category; }

    /// Its start tag ended in "/>".
    bool IsSelfClosing() const { return flags.selfClosing; }
    /// Self-closing and without children: the reader enters such an element but does not leave it.
    bool IsEmptyElementTag() const { return IsSelfClosing() && !HasChildren(); }

    /// For making another element like this one.
    SourceTag Source() const;

    /// In the code-unit order of their keys. Valid until the next SetAttribute.
    std::span<const BasicAttribute> Attributes() const {
        if (!flags.attributesSorted)
            SortAttributes();
        return AttributeRuns();
    }
    const BasicAttribute* FindAttribute(std::u16string_view key) const;
    const BasicAttribute* FindEncodingAttribute(std::u16string_view prefix) const;
    const BasicAttribute* EncodingAttribute() const { return FindEncodingAttribute({}); }

    /// Adds the attribute, in place of one with the same key.
    void SetAttribute(Arena& arena, BasicAttribute attribute);

    /// Whether the two count as the same in the list of active formatting elements.
    bool EqualsForFormatting(const Element& other) const;

    /// The value of the nearest declaration of `prefix` (empty: of the default namespace) on this element or above it,
    /// or an empty view. All answers from one declaration have the same data pointer.
    std::u16string_view LookupNamespaceUri(std::u16string_view prefix) const;

    /// The namespace of the element's own prefix. It is resolved once, and at once when the parent's is known and the
    /// same; later changes to the tree do not reach it.
    std::u16string_view NamespaceUri() const {
        if (!flags.namespaceUriKnown)
            ResolveNamespaceUri();
        return {namespaceUriUnits, namespaceUriLength};
    }

    /// The namespace of one of its attributes: that of the attribute's prefix, or without one the element's.
    std::u16string_view NamespaceUriOf(const BasicAttribute& attribute) const {
        return attribute.Prefix().empty() ? NamespaceUri() : LookupNamespaceUri(attribute.Prefix());
    }

private:
    std::span<BasicAttribute> AttributeRuns() const { return {attributes, attributeCount}; }
    void SortAttributes() const;
    const BasicAttribute* FindDeclaration(std::u16string_view prefix) const;
    void ResolveNamespaceUri() const;

    const MarkupName* name;
    BasicAttribute* attributes;
    mutable const char16_t* namespaceUriUnits = nullptr;
    std::uint32_t attributeCount;
    mutable std::uint32_t namespaceUriLength = 0;
};

/// A td or th element. Values that are not plain decimal numbers leave the defaults.
class TableCellElement : public Element {
public:
    explicit TableCellElement(const SourceTag& tag);

    std::uint32_t colSpan = 1;
    std::uint32_t rowSpan = 1;
    std::int32_t widthPercent = -1;
};

/// A marker in the list of active formatting elements. It is never in a tree.
class MarkerElement : public Element {
public:
    MarkerElement();
};

/// Null unless `node` is an element.
inline Element* AsElement(Node* node) {
    return node != nullptr && node->Type() == NodeType::Element ? static_cast<Element*>(node) : nullptr;
}

inline const Element* AsElement(const Node* node) {
    return AsElement(const_cast<Node*>(node));
}

inline Element::Element(const SourceTag& tag, NodeType type)
    : ParentNode(type),
      name(&tag.name),
      attributes(tag.attributes.data()),
      attributeCount(static_cast<std::uint32_t>(tag.attributes.size())) {
    flags.selfClosing = tag.selfClosing;
    for (const BasicAttribute& attribute : tag.attributes) {
        if (attribute.FullName().declaresNamespace)
            flags.declaresNamespaces = true;
    }
}

}  // namespace Parsers
