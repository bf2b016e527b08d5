#pragma once

#include "markup/dom/document.h"

namespace Parsers {

/// Walks a tree in document order. It owns nothing, and it marks the nodes as visited, so a tree can be walked once.
///
///     for (XmlDocumentReader reader(*document); const auto step = reader.Next();)
///         ...
class XmlDocumentReader {
public:
    struct Step {
        Node* node = nullptr;  ///< Null from the end of the walk on.
        bool leaving = false;

        explicit operator bool() const { return node != nullptr; }
    };

    explicit XmlDocumentReader(Node& root) : root(&root), next(&root) {}

    /// Each node is entered and later left, except that text, comments, childless self-closing elements and the root
    /// are only entered.
    Step Next();

private:
    Node* Behind(const Node& node) const;

    Node* root;
    Node* next;
};

}  // namespace Parsers
