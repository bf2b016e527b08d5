#pragma once

#include <string_view>

#include "markup/dom/node.h"

namespace Parsers {

class CharacterData : public Node {
public:
    std::u16string_view Data() const { return data.View(); }

protected:
    /// `text` must live as long as the document.
    CharacterData(NodeType type, std::u16string_view text) : Node(type), data(text) {}

private:
    friend Node;
    ArenaText data;
};

class TextNode : public CharacterData {
public:
    explicit TextNode(std::u16string_view text = {}) : CharacterData(NodeType::Text, text) {}
};

class Comment : public CharacterData {
public:
    explicit Comment(std::u16string_view text) : CharacterData(NodeType::Comment, text) {}
};

/// Null unless `node` is a text node.
inline const TextNode* AsText(const Node* node) {
    return node != nullptr && node->Type() == NodeType::Text ? static_cast<const TextNode*>(node) : nullptr;
}

}  // namespace Parsers
