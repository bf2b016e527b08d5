/*
 * Recognizes numbers character by character and the fixed words in a single Consume. The number
 * tokenizer keeps a state between calls, and Enter marks the states in which the stretch may end.
 * The word tokenizers choose a candidate by its leading characters, then read the remaining length
 * at once and compare it. None of them converts a value; only the direction tokenizer stores what
 * it found.
 */
#include "formula/tokens/literal_tokenizers.h"

#include <algorithm>

#include "common/ascii.h"

using namespace QuorvaneFilters;
using ExcelFormulas::Direction;

namespace {

int LengthOf(std::u16string_view word) {
    return static_cast<int>(word.size());
}

}  // namespace

void NumericalConstantTokenizer::Consume() {
    const char16_t c = ReadCharacter();
    switch (state) {
        case State::Start:
            if (IsAsciiDigit(c))
                return Enter(State::Integer);
            if (c != u'.')
                return Reject();
            // Set without Enter, so a stretch that ends on this point is not accepted here. In 1.
            // the point goes through Enter and may be the last character.
            state = State::Fraction;
            return;
        case State::Integer:
        case State::Fraction:
            return ConsumeMantissa(c);
        // In 2E+3 the 'E' and the '+' set the state directly, so neither can end the number; the 3
        // reaches Exponent through Enter.
        case State::AfterE:
            if (c == u'+' || c == u'-') {
                state = State::AfterExponentSign;
                return;
            }
            [[fallthrough]];
        case State::AfterExponentSign:
            return IsAsciiDigit(c) ? Enter(State::Exponent) : Reject();
        case State::Exponent:
            return IsAsciiDigit(c) ? Enter(State::Exponent) : FinishAtDelimiter(c);
    }
}

void NumericalConstantTokenizer::ConsumeMantissa(char16_t c) {
    if (IsAsciiDigit(c))
        Enter(state);
    else if (c == u'.' && state == State::Integer)
        Enter(State::Fraction);
    else if (ToAsciiUpper(c) == u'E')
        state = State::AfterE;
    else
        FinishAtDelimiter(c);
}

void NumericalConstantTokenizer::Enter(State next) {
    state = next;
    AcceptIfAtEnd();
}

void LogicalConstantTokenizer::Consume() {
    const int first = position;
    const char16_t initial = ReadCharacter();
    for (const std::u16string_view word : {ExcelFormulas::kFalseText, ExcelFormulas::kTrueText}) {
        // The two words differ in their first letter, so the first match settles it. A wrong or
        // short rest is blamed on the start of the word, not on the letter that differs.
        if (word.front() == initial)
            return ReadCharacters(LengthOf(word) - 1) == word.substr(1) ? Finish() : RejectAt(first);
    }
    Reject();
}

void ErrorConstantTokenizer::Consume() {
    const int first = position;
    if (ReadCharacter() != u'#')
        return Reject();
    const char16_t initial = ReadCharacter();
    // Several errors begin with #N, so the second character cannot choose among them as it does in
    // the loop below.
    if (initial == u'N') {
        if (ReadLiteralAfterN())
            return Finish();
        if (!AtEnd())
            ReadCharacter();  // For these four, the character after the mismatch is blamed.
        return Reject();
    }
    for (const std::u16string_view literal : ExcelFormulas::ErrorConstantTable) {
        // Two characters are already read: for #REF! the remaining three are compared with EF!.
        if (literal[1] == initial)
            return ReadCharacters(LengthOf(literal) - 2) == literal.substr(2) ? Finish() : RejectAt(first);
    }
    Reject();
}

// The tests on c exclude each other, so at most one rest is read. That matters because reading
// moves position, from which Consume chooses the character to blame. #NULL! goes through U, L and
// then L!, #NUM! through U, M and then !.
bool ErrorConstantTokenizer::ReadLiteralAfterN() {
    const auto follows = [this](std::u16string_view rest) { return ReadCharacters(LengthOf(rest)) == rest; };
    const char16_t c = ReadCharacter();
    if (c != u'U')
        return (c == u'/' && follows(u"A")) || (c == u'A' && follows(u"ME?"));
    const char16_t next = ReadCharacter();
    return (next == u'L' && follows(u"L!")) || (next == u'M' && follows(u"!"));
}

void CellRangeDirectionTokenizer::Consume() {
    const int first = position;
    const char16_t initial = ToAsciiUpper(ReadCharacter());
    for (const Direction candidate : {Direction::Above, Direction::Below, Direction::Left, Direction::Right}) {
        const std::u16string_view word = DirectionWord(candidate);
        if (word.front() != initial)
            continue;
        // Only the text read is folded to upper case; the words from DirectionWord have to be in
        // upper case already.
        if (!std::ranges::equal(ReadCharacters(LengthOf(word) - 1), word.substr(1), {}, ToAsciiUpper<char16_t>))
            return RejectAt(first);
        direction = candidate;
        return Finish();
    }
    Reject();
}
