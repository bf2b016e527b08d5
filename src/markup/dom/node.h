#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/arena_text.h"
#include "common/non_copyable.h"
#include "markup/dom/markup_name.h"

namespace Parsers {

class StringIndexTable;
class TextNode;

enum class NodeType : std::int8_t { Marker = -1, Element = 1, Text = 2, Comment = 4, Document = 5, DocumentType = 6 };

/// A node of a document's tree. Nodes are made in the document's arena and die with it. A large sheet has millions, so
/// they are kept small: the type stands in for a table of virtual functions, and strings are views.
///
/// The operations that change children do nothing on a node that is neither an element nor the document. Those that
/// may make or merge text take the document's arena.
class Node : QuorvaneFilters::NonCopyable {
public:
    NodeType Type() const { return nodeType; }

    /// The local name of an element, the name of a document type, and otherwise empty.
    std::u16string_view Name() const;

    Node* Parent() const { return parent; }
    Node* NextSibling() const { return nextSibling; }
    Node* PreviousSibling() const { return parent == nullptr || parent->FirstChild() == this ? nullptr : before; }
    inline Node* FirstChild() const;
    Node* LastChild() const { return HasChildren() ? FirstChild()->before : nullptr; }
    bool HasChildren() const { return FirstChild() != nullptr; }

    /// `child` must have no parent. A text node that would follow another is merged into it and stays detached.
    /// Refused when `child` is this node or one of its ancestors.
    void AppendChild(Arena& arena, Node& child) { InsertBefore(arena, child, nullptr); }

    /// The same, before `reference` (null: at the end). Refused when that is another node's child.
    void InsertBefore(Arena& arena, Node& child, Node* reference);

    /// Extends the text node at that place, or makes one. A view must live as long as the arena.
    void AppendText(Arena& arena, std::u16string_view text);
    void AppendText(Arena& arena, char16_t unit) { InsertTextBefore(arena, unit, nullptr); }
    void InsertTextBefore(Arena& arena, char16_t unit, Node* reference);

    /// Returns the child, or null when it is not one of this node's.
    Node* RemoveChild(Node& child);

    /// Refused when `destination` cannot take them: it has no room for children, or lies within this node.
    void MoveChildrenTo(Arena& arena, Node& destination);

    /// Appends the node and all below it as markup.
    void WriteMarkup(std::u16string& out) const;

    /// Writes the node's binary record (see binary_records.h), unless `record` is null, and returns its size. Throws
    /// enDPE::NotSerializable for a document or a document type.
    std::size_t Serialize(std::uint8_t* record, StringIndexTable& strings) const;

protected:
    explicit Node(NodeType type) : nodeType(type) {}

private:
    bool CanHaveChildren() const { return nodeType == NodeType::Element || nodeType == NodeType::Document; }
    bool CanInsertBefore(const Node* reference) const;
    bool Contains(const Node& node) const;
    TextNode* TextBefore(const Node* reference) const;
    TextNode& TextToExtend(Arena& arena, Node* reference);
    void Link(Node& child, Node* reference);

    Node* parent = nullptr;
    Node* nextSibling = nullptr;
    Node* before = nullptr;  ///< The previous sibling; for a first child, the last one.

public:
    std::int32_t serialIndex = -1;  ///< The number of its binary record.
    NamespaceNumber namespaceNumber = NamespaceNumber::Html;
    bool visited : 1 = false;  ///< XmlDocumentReader has entered it.
    bool skip : 1 = false;     ///< The reader and WriteMarkup pass over it.

private:
    NodeType nodeType;
};

/// What elements and the document add to a node.
class ParentNode : public Node {
protected:
    explicit ParentNode(NodeType type) : Node(type) {}

    /// Only elements use these. They stand here because they fit the byte that Node leaves free.
    struct ElementFlags {
        bool selfClosing : 1 = false;
        bool declaresNamespaces : 1 = false;
        bool namespaceUriKnown : 1 = false;
        bool attributesSorted : 1 = true;
        bool ownsAttributes : 1 = false;  ///< The array is not shared, and has room up to the next power of two.
    };
    mutable ElementFlags flags;

private:
    friend Node;
    Node* firstChild = nullptr;
};

inline Node* Node::FirstChild() const {
    return CanHaveChildren() ? static_cast<const ParentNode*>(this)->firstChild : nullptr;
}

/// `node` or the first of its later siblings that is not flagged skip; null when there is none.
inline Node* FirstNotSkipped(Node* node) {
    while (node != nullptr && node->skip)
        node = node->NextSibling();
    return node;
}

}  // namespace Parsers
