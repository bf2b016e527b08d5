/*
 * Keeps the links between parents, children and siblings, and merges text on insertion. The public
 * operations check whether the change is allowed, then leave the pointer work to Link and
 * RemoveChild. Both maintain a ring in one direction: `before` of the first child is the last
 * child, which makes appending possible without a walk, while `nextSibling` of the last child is
 * null.
 */
#include "markup/dom/node.h"

#include "markup/dom/document.h"

namespace Parsers {

std::u16string_view Node::Name() const {
    if (const Element* element = AsElement(this))
        return element->Name();
    return nodeType == NodeType::DocumentType ? static_cast<const DocumentType*>(this)->name : std::u16string_view();
}

void Node::InsertBefore(Arena& arena, Node& child, Node* reference) {
    if (!CanInsertBefore(reference) || child.Contains(*this))
        return;
    // Only the node in front of the place is considered for merging; a text node at `reference`
    // itself is left separate.
    const TextNode* const text = AsText(&child);
    if (TextNode* previous = text != nullptr ? TextBefore(reference) : nullptr)
        previous->data.Append(arena, text->Data());
    else
        Link(child, reference);
}

void Node::AppendText(Arena& arena, std::u16string_view text) {
    if (CanHaveChildren())
        TextToExtend(arena, nullptr).data.Append(arena, text);
}

void Node::InsertTextBefore(Arena& arena, char16_t unit, Node* reference) {
    if (CanInsertBefore(reference))
        TextToExtend(arena, reference).data.Append(arena, unit);
}

Node* Node::RemoveChild(Node& child) {
    if (child.parent != this)
        return nullptr;
    // With children A, B, C, removing C sets A.before to B, then B.nextSibling to null. The
    // `before` link has to be mended first: when an only child goes, the second step makes `first`
    // null.
    Node*& first = static_cast<ParentNode*>(this)->firstChild;
    (child.nextSibling != nullptr ? child.nextSibling : first)->before = child.before;
    (&child == first ? first : child.before->nextSibling) = child.nextSibling;
    child.parent = child.nextSibling = child.before = nullptr;
    return &child;
}

void Node::MoveChildrenTo(Arena& arena, Node& destination) {
    if (!destination.CanHaveChildren() || Contains(destination))
        return;
    // Taking the first child each time keeps the order, and detaching it first meets AppendChild's
    // demand for a node without a parent.
    while (Node* child = FirstChild())
        destination.AppendChild(arena, *RemoveChild(*child));
}

bool Node::CanInsertBefore(const Node* reference) const {
    return CanHaveChildren() && (reference == nullptr || reference->parent == this);
}

bool Node::Contains(const Node& node) const {
    // Spares a new node the walk to the root.
    if (!HasChildren())
        return &node == this;
    const Node* ancestor = &node;
    while (ancestor != nullptr && ancestor != this)
        ancestor = ancestor->parent;
    return ancestor != nullptr;
}

TextNode* Node::TextBefore(const Node* reference) const {
    Node* const previous = reference != nullptr ? reference->PreviousSibling() : LastChild();
    return AsText(previous) != nullptr ? static_cast<TextNode*>(previous) : nullptr;
}

TextNode& Node::TextToExtend(Arena& arena, Node* reference) {
    TextNode* text = TextBefore(reference);
    if (text == nullptr) {
        text = arena.Make<TextNode>();
        Link(*text, reference);
    }
    return *text;
}

void Node::Link(Node& child, Node* reference) {
    Node*& first = static_cast<ParentNode*>(this)->firstChild;
    child.parent = this;
    child.nextSibling = reference;
    if (first == nullptr) {
        first = child.before = &child;
        return;
    }
    // When appending, the first child's `before` is the one to change, as it names the last child.
    // Appending C to A, B gives C.before = B, A.before = C and B.nextSibling = C.
    Node* const follower = reference != nullptr ? reference : first;
    child.before = std::exchange(follower->before, &child);
    (reference == first ? first : child.before->nextSibling) = &child;
}

}  // namespace Parsers
