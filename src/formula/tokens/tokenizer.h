#pragma once

#include <cstdint>
#include <string_view>

#include "formula/tokens/token.h"

enum class TokenizerResult : std::uint8_t { Running, Accepted, Rejected };

/// A state machine that tries to read one thing at the start of a stretch of the formula. Failing is no exception: it
/// is how the recognisers find out what stands there.
class Tokenizer {
public:
    /// True when it accepts.
    bool Run();

    /// After an acceptance, the index of the last character that was taken.
    int Position() const { return position; }

    /// The blank, the comma and the operator characters, except '/'.
    static constexpr bool IsDelimiter(char16_t c) {
        switch (c) {
            case u' ':
            case u'%':
            case u'&':
            case u'*':
            case u'+':
            case u',':
            case u'-':
            case u':':
            case u'<':
            case u'=':
            case u'>':
            case u'^':
                return true;
            default:
                return false;
        }
    }

    static constexpr bool EndsOperand(char16_t c) { return IsDelimiter(c) || c == u'/'; }

protected:
    Tokenizer(const TokenContext& context, int first, int last) : context(context), position(first), last(last) {}
    ~Tokenizer() = default;

    /// One step. It is only called while there is something to read.
    virtual void Consume() = 0;

    bool AtEnd() const { return position > last; }

    /// 0 past the stretch.
    char16_t PeekCharacter() const { return AtEnd() ? u'\0' : context.text[position]; }
    char16_t ReadCharacter() {
        const char16_t c = PeekCharacter();
        ++position;
        return c;
    }

    /// Empty when fewer are left. Reading moves on by `count` even then.
    std::u16string_view PeekCharacters(int count) const;
    std::u16string_view ReadCharacters(int count);

    /// Accepts with the character that was read last.
    void Accept();
    void AcceptIfAtEnd() {
        if (AtEnd())
            Accept();
    }

    /// Blames the character that was read last, unless the error position is set already.
    void Reject();
    /// Blames that index, whatever the error position was.
    void RejectAt(int index);

    /// For the character just read, which is no part of the token: accepts what came before it if it ends an operand
    /// or is a line break, which only the end of a span may hold.
    void FinishAtDelimiter(char16_t c);
    /// For a token that is complete: accepts it if nothing follows, or what ends an operand.
    void Finish();

    const TokenContext& context;
    int position;  ///< Of the next character to read.
    int last;

private:
    TokenizerResult result = TokenizerResult::Running;
};
