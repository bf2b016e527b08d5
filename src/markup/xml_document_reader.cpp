/*
 * Steps through a tree without a stack: `next` alone holds the place, and the visited mark tells
 * entering a node from leaving it.
 */
#include "markup/xml_document_reader.h"

namespace Parsers {
namespace {

bool IsOnlyEntered(const Node& node) {
    if (const Element* element = AsElement(&node))
        return element->IsEmptyElementTag();
    return node.Type() == NodeType::Text || node.Type() == NodeType::Comment;
}

}  // namespace

XmlDocumentReader::Step XmlDocumentReader::Next() {
    Node* const current = next;
    if (current == nullptr || (current == root && root->visited))
        return {};
    const bool leaving = current->visited;
    current->visited = true;
    // An element without a child to go to keeps `next` as it is, so the following call leaves it.
    if (leaving || IsOnlyEntered(*current))
        next = Behind(*current);
    else if (Node* child = FirstNotSkipped(current->FirstChild()))
        next = child;
    return {current, leaving};
}

Node* XmlDocumentReader::Behind(const Node& node) const {
    if (&node == root)
        return nullptr;
    Node* const sibling = FirstNotSkipped(node.NextSibling());
    // The parent is already marked, so coming back to it counts as leaving.
    return sibling != nullptr ? sibling : node.Parent();
}

}  // namespace Parsers
