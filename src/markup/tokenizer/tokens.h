// A token is valid only while a receiver is processing it: the tokenizer uses it again for the next one. The texts and
// names that it points at live as long as the arena and the input.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/arena_text.h"
#include "markup/dom/basic_attribute.h"
#include "markup/tokenizer/input_stream.h"

namespace Parsers {

enum class MarkupTokenType : std::uint32_t { EndOfFile = 1, StartTag = 2, EndTag = 3, Doctype = 4, Comment = 5 };

struct Token {
    explicit Token(MarkupTokenType type, TextOffset position = 0) : type(type), position(position) {}

    bool IsStartTag() const { return type == MarkupTokenType::StartTag; }
    bool IsEndTag() const { return type == MarkupTokenType::EndTag; }
    bool IsTag() const { return IsStartTag() || IsEndTag(); }

    MarkupTokenType type;
    TextOffset position;
    bool ignored = false;  ///< Tree construction has dropped it.
};

struct EndOfFileToken : Token {
    EndOfFileToken() : Token(MarkupTokenType::EndOfFile) {}
};

struct CommentToken : Token {
    explicit CommentToken(TextOffset position = 0) : Token(MarkupTokenType::Comment, position) {}

    ArenaText data;
};

struct DoctypeToken : Token {
    explicit DoctypeToken(TextOffset position = 0) : Token(MarkupTokenType::Doctype, position) {}

    ArenaText name, publicId, systemId;  ///< A missing one is empty.
    bool forceQuirks = false;
};

class TagToken : public Token {
public:
    /// Without a name it is only good for being started.
    explicit TagToken(MarkupTokenType type, const MarkupName* name = nullptr, TextOffset position = 0)
        : Token(type, position), name(name) {}

    /// Makes it a new tag without attributes, keeping its memory.
    void Start(MarkupTokenType newType, TextOffset newPosition) {
        static_cast<Token&>(*this) = Token(newType, newPosition);
        selfClosing = selfClosingAcknowledged = false;
        attributes.clear();
        attributesSorted = true;
    }

    void SetName(const MarkupName& newName) { name = &newName; }
    const MarkupName& FullName() const { return *name; }
    /// The local name.
    std::u16string_view Name() const { return name->local; }
    std::u16string_view Prefix() const { return name->prefix; }
    Parsers::TagId TagId() const { return name->tagId; }

    /// In key order.
    std::span<const BasicAttribute> Attributes() {
        if (!attributesSorted)
            SortAttributes();
        return attributes;
    }
    const BasicAttribute* FindAttribute(std::u16string_view key) {
        return SortsLast(key) ? nullptr : SearchAttribute(key);
    }

    /// The key must be new.
    void AddAttribute(const BasicAttribute& attribute) {
        attributesSorted = SortsLast(attribute.Key());
        attributes.push_back(attribute);
        if (!attributesSorted)
            MergeLastAttribute();
    }

    /// Gives the attribute of that key, which must exist, another name. It replaces any that has the new key.
    void RenameAttribute(std::u16string_view key, const MarkupName& newName);

    bool selfClosing = false;
    bool selfClosingAcknowledged = false;

private:
    bool SortsLast(std::u16string_view key) const {
        return attributesSorted && (attributes.empty() || attributes.back().Key() < key);
    }
    const BasicAttribute* SearchAttribute(std::u16string_view key);
    void MergeLastAttribute();
    void SortAttributes();

    bool attributesSorted = true;
    const MarkupName* name;
    std::vector<BasicAttribute> attributes;  ///< In runs: see attribute_runs.h.
};

/// What the tokenizer feeds. Characters are not tokens.
class TokenReceiver {
public:
    virtual void ProcessCharacter(char16_t unit, TextOffset position) = 0;
    /// The same as ProcessCharacter for each unit of a piece of the input that is not empty and holds no U+0000.
    virtual void ProcessCharacters(std::u16string_view run, TextOffset firstPosition) = 0;
    virtual void ProcessToken(Token& token) = 0;

protected:
    ~TokenReceiver() = default;
};

}  // namespace Parsers
