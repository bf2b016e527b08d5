/*
 * Runs the state machine that the tokenizers share: Run feeds Consume until one of the finishing
 * methods sets the result. While it runs, `position` is one past the last character read, and an
 * acceptance moves it back onto the last character taken.
 */
#include "formula/tokens/tokenizer.h"

#include <algorithm>

bool Tokenizer::Run() {
    while (result == TokenizerResult::Running && !AtEnd())
        Consume();
    // The stretch ended in the middle of a token.
    if (result == TokenizerResult::Running)
        Reject();
    return result == TokenizerResult::Accepted;
}

std::u16string_view Tokenizer::PeekCharacters(int count) const {
    return count <= last - position + 1 ? context.text.substr(position, count) : std::u16string_view();
}

std::u16string_view Tokenizer::ReadCharacters(int count) {
    const std::u16string_view characters = PeekCharacters(count);
    position += count;
    return characters;
}

void Tokenizer::Accept() {
    --position;
    result = TokenizerResult::Accepted;
}

// A word that was cut short has been read past its stretch, and maybe past the text.
void Tokenizer::Reject() {
    context.SetErrorPositionIfUnset(std::min(position, static_cast<int>(context.text.size())) - 1);
    result = TokenizerResult::Rejected;
}

void Tokenizer::RejectAt(int index) {
    context.SetErrorPosition(index);
    result = TokenizerResult::Rejected;
}

void Tokenizer::FinishAtDelimiter(char16_t c) {
    if (!EndsOperand(c) && !TokenContext::IsLineBreak(c))
        return Reject();
    // One step back gives up the delimiter, and Accept makes the other: after A1+ has been read, 3
    // becomes 1.
    --position;
    Accept();
}

void Tokenizer::Finish() {
    if (AtEnd())
        Accept();
    else
        FinishAtDelimiter(ReadCharacter());
}
