/*
 * Walks the text between the braces one character per Consume and cuts it at each separator. The
 * stretch since the previous separator goes to RecognizeArrayElement, which picks a literal by its
 * first character. Elements gather in row, finished rows in rows, and the closing brace turns them
 * into the token. Constants and lists take their memory from the context's arena.
 */
#include "formula/tokens/array_tokenizer.h"

#include <utility>

#include "common/ascii.h"
#include "formula/tokens/literal_tokenizers.h"

using namespace QuorvaneFilters;

namespace {

/// For a text that starts with a quote.
bool IsOneString(std::u16string_view text) {
    // In "a""b" the inner pair is stepped over and the last quote meets the end, so it is one
    // string. In "a"b" the second quote is followed by a letter, so it is not.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] != u'"')
            continue;
        if (++i == text.size())
            return true;
        if (text[i] != u'"')
            return false;
    }
    return false;
}

template <typename Literal, typename LiteralTokenizer>
Constant* ReadWhole(const TokenContext& context, int start, int end) {
    // A literal tokenizer may accept at a delimiter before the end, as with 1+2, so its position
    // is compared too.
    LiteralTokenizer tokenizer(context, start, end);
    return tokenizer.Run() && tokenizer.Position() == end ? context.arena.Make<Literal>(context, start, end) : nullptr;
}

}  // namespace

void ArrayTokenizer::Consume() {
    const char16_t c = ReadCharacter();
    if (c != u',' && c != u';' && c != u'}')
        return;
    // The separator is at position - 1, so the element ends at position - 2. In {1,23} the comma
    // at index 2 yields 1 to 1, and the brace at index 5 yields 3 to 4.
    Constant* element = RecognizeArrayElement(std::exchange(elementStart, position), position - 2);
    if (element == nullptr) {
        position = open + 1;  // Unless the element's own tokenizer has blamed a character, the brace is blamed.
        return Reject();
    }
    row.Append(context.arena, element);
    if (c != u',')
        rows.Append(context.arena, std::exchange(row, {}));
    if (c == u'}') {
        token = context.arena.Make<ArrayConstant>(context, open, position - 1, rows);
        Accept();
    }
}

// The separator after the element keeps every index here within the text, also for an empty element.
Constant* ArrayTokenizer::RecognizeArrayElement(int start, int end) const {
    switch (context.text[start]) {
        case u'"':
            return IsOneString(context.Slice(start, end)) ? context.arena.Make<StringConstant>(context, start, end)
                                                          : nullptr;
        case u'#':
            return ReadWhole<ErrorConstant, ErrorConstantTokenizer>(context, start, end);
        case u'F':
        case u'T':
            return ReadWhole<LogicalConstant, LogicalConstantTokenizer>(context, start, end);
        default:
            break;
    }
    while (context.text[start] == u'-')
        ++start;
    if (!IsAsciiDigit(context.text[start]) && context.text[start] != u'.')
        return nullptr;
    return ReadWhole<NumericalConstant, NumericalConstantTokenizer>(context, start, end);
}
