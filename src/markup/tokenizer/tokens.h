// A token is valid only while a receiver is processing it: the tokenizer uses it again for the next one. The texts and
// names that it points at live as long as the arena and the input.
#pragma once

#include <cstddef>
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
    /// Applications write a few dozen attributes on a tag. Past a million the tokenizer fails, before a forged tag's
    /// names and values take the time and most of the memory that a parse may have.
    static constexpr std::size_t kMaxAttributes = std::size_t{1} << 20;

    /// An attribute that was dropped because one before it in the text has its key.
    struct RepeatedAttribute {
        BasicAttribute attribute;
        TextOffset position;
    };

    /// Without a name it is only good for being started.
    explicit TagToken(MarkupTokenType type, const MarkupName* name = nullptr, TextOffset position = 0)
        : Token(type, position), name(name) {}

    /// Makes it a new tag without attributes, keeping its memory.
    void Start(MarkupTokenType newType, TextOffset newPosition) {
        static_cast<Token&>(*this) = Token(newType, newPosition);
        selfClosing = selfClosingAcknowledged = false;
        attributes.clear();
        positions.clear();
        attributesInOrder = true;
    }

    void SetName(const MarkupName& newName) { name = &newName; }
    const MarkupName& FullName() const { return *name; }
    /// The local name.
    std::u16string_view Name() const { return name->local; }
    std::u16string_view Prefix() const { return name->prefix; }
    Parsers::TagId TagId() const { return name->tagId; }

    /// In key order once the tag is complete; before, in the order of the text.
    std::span<const BasicAttribute> Attributes() const { return attributes; }
    /// Once the tag is complete.
    const BasicAttribute* FindAttribute(std::u16string_view key) const;

    /// Keys may repeat until the tag is complete.
    void AddAttribute(const BasicAttribute& attribute, TextOffset position) {
        attributesInOrder = attributesInOrder && (attributes.empty() || attributes.back().Key() < attribute.Key());
        attributes.push_back(attribute);
        positions.push_back(position);
    }

    /// Puts the attributes into key order and drops each whose key an earlier one in the text has. Sorting once costs
    /// less than keeping them sorted as they come, and far less than searching them for each new one.
    /// Returns those dropped, in the order of the text; the result is valid until the next call.
    std::span<const RepeatedAttribute> Complete() {
        return attributesInOrder ? std::span<const RepeatedAttribute>() : Sort();
    }

    /// Gives the attribute of that key, which must exist, another name. It replaces any that has the new key.
    void RenameAttribute(std::u16string_view key, const MarkupName& newName);

    /// Makes room in every list for `count` attributes, so that neither adding as many nor completing the tag
    /// allocates. The room stays from tag to tag.
    void Reserve(std::size_t count);
    /// How many attributes there is room for in every list.
    std::size_t Room() const { return room; }
    /// What the lists take with room for `count` attributes: completing a tag may fill each of them.
    static constexpr std::size_t BytesFor(std::size_t count) {
        return count *
               (2 * sizeof(BasicAttribute) + sizeof(TextOffset) + sizeof(KeyedIndex) + sizeof(RepeatedAttribute));
    }

    bool selfClosing = false;
    bool selfClosingAcknowledged = false;

private:
    std::span<const RepeatedAttribute> Sort();

    const MarkupName* name;
    std::vector<BasicAttribute> attributes;
    std::vector<TextOffset> positions;  ///< Of the attributes' names, until the tag is complete.
    bool attributesInOrder = true;      ///< Each key is greater than the one before: none repeats.
    struct KeyedIndex {
        std::u16string_view key;
        std::uint32_t index;
    };
    // For completing a tag, kept from tag to tag for their memory.
    std::vector<KeyedIndex> order;
    std::vector<BasicAttribute> sorted;
    std::vector<RepeatedAttribute> repeated;
    std::size_t room = 0;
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
