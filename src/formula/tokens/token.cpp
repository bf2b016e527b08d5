/*
 * Builds the tokens of a formula, each of which finds its own operators while it is constructed.
 * From the token's own text one scan runs backwards over blanks and prefix operators, and another
 * runs forwards over percent signs; together they set firstIndex and lastIndex, by which the
 * caller sees what is covered. A binary operator thus belongs to the operand on its right. The
 * text of a token is a view of the formula or of a copy in the arena, so both must outlive the
 * token.
 */
#include "formula/tokens/token.h"

#include <algorithm>

#include "common/operator_table.h"
#include "formula/tokens/tokenizer.h"

using namespace QuorvaneFilters;

namespace {

constexpr auto kNotFound = std::u16string_view::npos;

/// A character that the backward scan takes as an operator before an operand: '%' ends the operand before it.
bool IsPrefixOperator(char16_t c) {
    return c != u' ' && c != u'%' && c != u',' && Tokenizer::EndsOperand(c);
}

std::u16string_view WithLeadingZero(Arena& arena, std::u16string_view number) {
    if (!number.starts_with(u'.'))
        return number;
    // The view cannot grow in place, so the arena gets a copy: .5 takes three units and becomes
    // 0.5.
    const std::span units = arena.MakeArray<char16_t>(number.size() + 1);
    units[0] = u'0';
    number.copy(&units[1], number.size());
    return {units.data(), units.size()};
}

}  // namespace

int TokenContext::BeforeBlanks(int index) const {
    while (index >= 0 && IsBlank(text[index]))
        --index;
    return index;
}

std::u16string_view TokenContext::Unquote(std::u16string_view quoted, char16_t quote) const {
    if (quoted.find(quote) == kNotFound)
        return quoted;
    const std::span units = arena.MakeArray<char16_t>(quoted.size());
    std::size_t length = 0;
    // A quote moves the index by two, which relies on quotes coming in pairs: a""b has four units
    // and gives the three of a"b. The result is never longer than the input, so the buffer
    // suffices.
    for (std::size_t i = 0; i < quoted.size(); i += quoted[i] == quote ? 2 : 1)
        units[length++] = quoted[i];
    return {units.data(), length};
}

void Expression::CollectOperators(const TokenContext& context, int end, Blanks blanks) {
    firstIndex = CollectPrefixOperators(context, position - 1, blanks);
    // Back in the order of the text, the binary operator comes first: for B1 in A1+-B1 the scan
    // finds minus, then plus. TakeSecondCorner relies on this order.
    std::ranges::reverse(prefixOperators);
    lastIndex = CollectPostfixOperators(context, end + 1);
}

// Scans backwards, and so finds the operators from right to left.
int Expression::CollectPrefixOperators(const TokenContext& context, int index, Blanks blanks) {
    const int nextToOperand = index;
    for (; index >= 0; --index) {
        const char16_t c = context.text[index];
        if (c == u',') {
            followsComma = true;
            return index;
        }
        if (c == u' ')
            continue;
        if (TokenContext::IsLineBreak(c)) {
            // The blanks go with the operand where an operator stands after them or before them, or where the span
            // begins. Between two operands a line break is no intersection, and no further blanks are taken.
            const int before = context.BeforeBlanks(index);
            // Stopping here leaves the line break outside firstIndex. The operand then does not
            // reach the start of its gap, and RecognizeOperand refuses it.
            if (prefixOperators.Empty() && !context.OpensSpan(before) && !IsPrefixOperator(context.text[before]))
                break;
            // The loop's decrement lands on `before`, so the character there is judged next.
            index = before + 1;
            continue;
        }
        if (!IsPrefixOperator(c))
            break;
        const int end = index;
        // The scan meets the second character of a two-character operator first. In A1>=5 it
        // stands on the equals sign at 3, finds the pair in the operator table and steps to 2;
        // otherwise two operators would be recorded.
        if (index > 0 && (c == u'=' || c == u'>') && FindOperator(context.Slice(index - 1, end)) != nullptr)
            --index;
        prefixOperators.Append(context.arena, {index, context.Slice(index, end)});
    }
    // Where a span begins, no operand stands before the blanks for them to intersect with.
    if (blanks == Blanks::Intersection && !context.OpensSpan(index) && index < nextToOperand && prefixOperators.Empty())
        prefixOperators.Append(context.arena, {index, OperatorOf(OperatorId::Intersection).symbol});
    return index + 1;
}

int Expression::CollectPostfixOperators(const TokenContext& context, int index) {
    for (; index < std::ssize(context.text) && context.text[index] == u'%'; ++index)
        postfixOperators.Append(context.arena, PostfixOperator(index));
    // Without a percent sign this is the token's own end again. For 5%% it is 2.
    return index - 1;
}

ExpressionConcatenation::ExpressionConcatenation(const TokenContext& context, int spanStart, int spanEnd)
    : ExpressionConcatenation(FormulaTokenType::ExpressionConcatenation, spanStart, spanStart, spanEnd) {
    blank = context.HoldsOnlyBlanks(spanStart, spanEnd);
    if (blank) {
        // An omitted argument takes in the '(' or ',' before it, as one that is written takes in its comma.
        firstIndex = spanStart - 1;
        // An empty span ends one before its start, so in F(,1) the omitted argument has 1 as both
        // indexes and covers just the bracket.
        lastIndex = spanEnd;
    } else {
        CollectOperators(context, spanEnd, Blanks::Intersection);
    }
}

ParenthesisPair::ParenthesisPair(const TokenContext& context, int open, int close)
    : ParenthesisPair(FormulaTokenType::ParenthesisPair, open, open, close) {
    CollectOperators(context, close, Blanks::Intersection);
}

// The protected base constructors only store their values, so the operators are collected once,
// from the start of the name and not from the bracket.
FunctionExpression::FunctionExpression(const TokenContext& context, int nameStart, int open, int close)
    : ParenthesisPair(FormulaTokenType::FunctionExpression, nameStart, open, close),
      functionName(context.Slice(nameStart, open - 1)) {
    CollectOperators(context, close, Blanks::Dropped);
}

CellReference::CellReference(const TokenContext& context, int start, int end, const Fields& fields)
    : Expression(FormulaTokenType::CellReference, start), fields(fields) {
    CollectOperators(context, end, Blanks::Intersection);
}

bool CellReference::TakeSecondCorner(const CellReference& next) {
    const auto isAddress = [](const Fields& reference) {
        return reference.direction == ExcelFormulas::Direction::None && !reference.second.HasParts();
    };
    // Exactly one operator may stand between the corners: in A1:-B1 the second has two, and the
    // references stay apart.
    const bool joinedByRange = !next.followsComma && next.prefixOperators.size() == 1 &&
                               next.prefixOperators[0].text == OperatorOf(OperatorId::Range).symbol;
    if (!isAddress(fields) || !isAddress(next.fields) || !postfixOperators.Empty() || !joinedByRange ||
        next.fields.prefix.IsGiven() || !next.fields.first.HasPartsOf(fields.first))
        return false;
    fields.second = next.fields.first;
    // The percent signs after the second corner now apply to the range, as in A1 : B1%.
    postfixOperators = next.postfixOperators;
    lastIndex = next.lastIndex;
    return true;
}

Constant::Constant(FormulaTokenType type, const TokenContext& context, int start, int end, std::u16string_view text)
    : Expression(type, start), text(text) {
    CollectOperators(context, end, Blanks::Dropped);
}

NumericalConstant::NumericalConstant(const TokenContext& context, int start, int end)
    : Constant(FormulaTokenType::NumericalConstant, context, start, end,
               WithLeadingZero(context.arena, context.Slice(start, end))) {}
