// What the part parsers work on: elements and attributes that carry ids in place of names. Nodes live in their
// parser's arena, and their texts are views that last until the part has been read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/arena_text.h"
#include "import/dom/attribute_names.h"
#include "import/dom/element_names.h"
#include "import/dom/namespaces.h"

namespace QuorvaneFilters::Import::DOM {

class Element;
class TextNode;

enum class NodeType : std::uint8_t { Element = 1, CharacterData = 2 };

class Node {
public:
    Element* Parent() const { return parent; }

    /// Makes `child` the last child of `parent`, or adds its text to a last child that is text too. Does nothing
    /// without a parent, or when the child would come to lie below itself.
    static void AppendChild(Node& child, Element* parent, Arena& arena);

    /// All the text nodes below this node, in document order.
    std::vector<const TextNode*> CollectTextNodes() const;

    /// Their texts, joined. The result may point into `scratch`.
    std::u16string_view TextContent(std::u16string& scratch) const;

protected:
    explicit Node(NodeType type) : type(type) {}

private:
    friend class ElementIterator;
    friend class Element;

    bool Contains(const Node& node) const;
    void LinkChild(Node& child);

    Element* parent = nullptr;
    Node* nextSibling = nullptr;
    Node* firstChild = nullptr;
    Node* lastChild = nullptr;
    NodeType type;
};

class CharacterData : public Node {
public:
    std::u16string_view Text() const { return text.View(); }
    void Append(Arena& arena, std::u16string_view more) { text.Append(arena, more); }

protected:
    explicit CharacterData(std::u16string_view text) : Node(NodeType::CharacterData), text(text) {}

private:
    ArenaText text;
};

class TextNode final : public CharacterData {
public:
    explicit TextNode(std::u16string_view text) : CharacterData(text) {}
};

struct Attribute {
    std::u16string_view value;
    NamespaceId namespaceId;  ///< That of its element, unless its prefix names another known one.
    AttributeId id;
};

/// Walks the elements among a node's siblings: all of them, or those with one id.
class ElementIterator {
public:
    ElementIterator(const Node* first, std::optional<ElementId> wanted) : node(first), wanted(wanted) { SkipOthers(); }

    const Element& operator*() const;
    void operator++() {
        node = node->nextSibling;
        SkipOthers();
    }
    bool operator==(std::default_sentinel_t) const { return node == nullptr; }

    ElementIterator begin() const { return *this; }
    static std::default_sentinel_t end() { return {}; }

private:
    void SkipOthers();

    const Node* node;
    std::optional<ElementId> wanted;
};

class Element final : public Node {
public:
    Element(ElementId id, NamespaceId namespaceId, std::span<const Attribute> attributes)
        : Node(NodeType::Element), id(id), namespaceId(namespaceId), attributes(attributes) {}

    ElementId Id() const { return id; }
    bool IsIn(Vocabulary vocabulary) const { return vocabulary.Contains(namespaceId); }
    bool HasKnownNamespace() const { return namespaceId != NamespaceId::Unknown; }

    /// In the code-unit order of their qualified names.
    std::span<const Attribute> Attributes() const { return attributes; }

    /// The value of that attribute. Prefixes can make two of one name and namespace; then the last counts.
    std::optional<std::u16string_view> Value(AttributeId name, Vocabulary vocabulary = kSpreadsheetMl) const {
        for (std::size_t i = attributes.size(); i-- > 0;)
            if (attributes[i].id == name && vocabulary.Contains(attributes[i].namespaceId))
                return attributes[i].value;
        return std::nullopt;
    }

    /// The same, with the empty text for a missing attribute, which no value reader and no table accepts.
    std::u16string_view Text(AttributeId name, Vocabulary vocabulary = kSpreadsheetMl) const {
        return Value(name, vocabulary).value_or(u"");
    }

    /// What `reader` makes of the attribute's value: an optional or a pointer, empty when the attribute is missing.
    /// Of several such attributes the last one that reads counts.
    template <typename Reader>
    auto Read(AttributeId name, Reader reader, Vocabulary vocabulary = kSpreadsheetMl) const {
        decltype(reader(std::u16string_view())) result{};
        for (std::size_t i = attributes.size(); !result && i-- > 0;)
            if (attributes[i].id == name && vocabulary.Contains(attributes[i].namespaceId))
                result = reader(attributes[i].value);
        return result;
    }

    ElementIterator ChildElements() const { return {firstChild, std::nullopt}; }
    ElementIterator ChildElementsByName(ElementId name) const { return {firstChild, name}; }
    /// Null when there is none.
    const Element* FirstChild(ElementId name) const;

private:
    ElementId id;
    NamespaceId namespaceId;
    std::span<const Attribute> attributes;
};

inline const Element& ElementIterator::operator*() const {
    return static_cast<const Element&>(*node);
}

inline void ElementIterator::SkipOthers() {
    while (node != nullptr && (node->type != NodeType::Element || (wanted && (**this).Id() != *wanted)))
        node = node->nextSibling;
}

}  // namespace QuorvaneFilters::Import::DOM
