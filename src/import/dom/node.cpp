/*
 * Links nodes into trees through parent, sibling and child pointers, and reads text back out of
 * them. AppendChild builds a tree one last child at a time, with Contains to keep out cycles and
 * LinkChild to set the pointers. CollectTextNodes and TextContent then follow those links in a
 * loop, so deep nesting costs no stack.
 */
#include "import/dom/node.h"

namespace QuorvaneFilters::Import::DOM {

void Node::AppendChild(Node& child, Element* parent, Arena& arena) {
    if (parent == nullptr || child.Contains(*parent))
        return;
    Node* last = parent->lastChild;
    if (child.type == NodeType::CharacterData && last != nullptr && last->type == NodeType::CharacterData) {
        // Only the text moves over. The child itself stays unlinked and without a parent, so two
        // text nodes do not come to stand side by side.
        static_cast<CharacterData*>(last)->Append(arena, static_cast<CharacterData&>(child).Text());
        return;
    }
    child.parent = parent;
    parent->LinkChild(child);
}

bool Node::Contains(const Node& node) const {
    const Node* ancestor = &node;
    // Nearly every node is appended while it is childless, which saves the walk.
    while (firstChild != nullptr && ancestor != nullptr && ancestor != this)
        ancestor = ancestor->parent;
    return ancestor == this;
}

void Node::LinkChild(Node& child) {
    (lastChild != nullptr ? lastChild->nextSibling : firstChild) = &child;
    lastChild = &child;
}

std::vector<const TextNode*> Node::CollectTextNodes() const {
    std::vector<const TextNode*> texts;
    for (const Node* node = firstChild; node != nullptr;) {
        if (node->type == NodeType::CharacterData)
            texts.push_back(static_cast<const TextNode*>(node));
        if (node->firstChild != nullptr) {
            node = node->firstChild;
            continue;
        }
        // Climbs until there is a next sibling, but no higher than a direct child of this node,
        // whose null sibling then ends the outer loop.
        while (node->nextSibling == nullptr && node->parent != this)
            node = node->parent;
        node = node->nextSibling;
    }
    return texts;
}

std::u16string_view Node::TextContent(std::u16string& scratch) const {
    if (firstChild != nullptr && firstChild == lastChild && firstChild->type == NodeType::CharacterData)
        return static_cast<const CharacterData*>(firstChild)->Text();
    scratch.clear();
    for (const TextNode* text : CollectTextNodes())
        scratch += text->Text();
    return scratch;
}

const Element* Element::FirstChild(ElementId name) const {
    const ElementIterator child = ChildElementsByName(name);
    return child != std::default_sentinel ? &*child : nullptr;
}

}  // namespace QuorvaneFilters::Import::DOM
