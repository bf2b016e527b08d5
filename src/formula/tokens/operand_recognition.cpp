/*
 * Fills the stretches of a span that its ready children leave uncovered, by trying one tokenizer
 * after another on them. FillOperandGaps walks the span from left to right, RecognizeOperand skips
 * the operators at the front of a gap, and RecognizeAt picks the trials by the first character
 * left. A tokenizer that accepts gives the end of the text, and the token built from it in the
 * arena collects the operators around itself. The token's firstIndex and lastIndex then tell how
 * much of the gap it covers. The trials share the error position of the context.
 */
#include "formula/tokens/operand_recognition.h"

#include "common/ascii.h"
#include "formula/tokens/literal_tokenizers.h"
#include "formula/tokens/name_tokenizers.h"

using namespace QuorvaneFilters;

namespace {

using Start = CellReferenceTokenizer::Start;

template <typename Literal, typename LiteralTokenizer>
Expression* RecognizeLiteral(const TokenContext& context, int start, int end) {
    LiteralTokenizer tokenizer(context, start, end);
    return tokenizer.Run() ? context.arena.Make<Literal>(context, start, tokenizer.Position()) : nullptr;
}

// A digit from 1 to 9 passes in A1 notation too, so 12 is tried as an address first and as a
// number when that fails.
bool StartsAddress(char16_t c, ExcelFormulas::ReferenceStyle notation) {
    if (notation == ExcelFormulas::ReferenceStyle::R1C1)
        return c == u'R' || c == u'C';
    return IsAsciiUpper(c) || c == u'$' || (IsAsciiDigit(c) && c != u'0');
}

/// First:Last!A1. Mostly the colon is the range operator, so this trial leaves no error position behind.
Expression* RecognizeSheetRange(const TokenContext& context, int start, int lastSheetStart, int end) {
    std::uint32_t unreported = 0;
    // The copy shares the text and the arena, so a token made through it outlives this call, while
    // its error position is a local that ends here. A token must therefore not keep a reference to
    // the context it was built with.
    const TokenContext quiet = {context.text, context.notation, context.arena, unreported};
    WorkbookNameTokenizer lastSheet(quiet, lastSheetStart, end, WorkbookNameTokenizer::Form::Bare);
    if (!lastSheet.Run() || lastSheet.hasDelimiter)
        return nullptr;
    return RecognizeCellReference(quiet, start, end, Start::Prefix);
}

Expression* RecognizeAt(const TokenContext& context, int start, int end) {
    const char16_t c = context.text[start];
    if (c == u'[' || c == u'\'')
        return RecognizeCellReference(context, start, end, Start::Prefix);
    if (StartsAddress(c, context.notation)) {
        if (Expression* reference = RecognizeCellReference(context, start, end, Start::Address))
            return reference;
    }
    if (IsAsciiDigit(c) || c == u'.')
        return RecognizeLiteral<NumericalConstant, NumericalConstantTokenizer>(context, start, end);
    if (c == u'#')
        return RecognizeLiteral<ErrorConstant, ErrorConstantTokenizer>(context, start, end);
    if (c == u'F' || c == u'T') {
        if (Expression* logical = RecognizeLiteral<LogicalConstant, LogicalConstantTokenizer>(context, start, end))
            return logical;
    }
    return NameTokenizer::StartsName(c) ? RecognizeName(context, start, end) : nullptr;
}

/// Whether the operand is the second corner of the reference before it, which then takes it.
bool JoinsRange(const ArenaVector<Expression*>& filled, const Expression& operand) {
    if (filled.Empty() || operand.Type() != FormulaTokenType::CellReference)
        return false;
    Expression& before = *filled[filled.size() - 1];
    return before.Type() == FormulaTokenType::CellReference &&
           static_cast<CellReference&>(before).TakeSecondCorner(static_cast<const CellReference&>(operand));
}

}  // namespace

// Only the first character that is neither an operator nor a line break needs a trial: an operand further on would not
// reach back over it. The trials that failed before one succeeded leave no error position behind.
Expression* RecognizeOperand(const TokenContext& context, int gapStart, int gapEnd) {
    const std::uint32_t errorPosition = context.errorPosition;
    int start = gapStart;
    while (start <= gapEnd &&
           (Tokenizer::EndsOperand(context.text[start]) || TokenContext::IsLineBreak(context.text[start])))
        ++start;
    Expression* operand = start <= gapEnd ? RecognizeAt(context, start, gapEnd) : nullptr;
    // An operand must reach back to the start of the gap, or a character would be dropped unread.
    // In %A1 the scan back from A1 stops at the percent sign, so firstIndex is 1 where gapStart is
    // 0, and the operand is refused.
    if (operand == nullptr || operand->firstIndex > gapStart)
        return nullptr;
    context.errorPosition = errorPosition;
    return operand;
}

Expression* RecognizeCellReference(const TokenContext& context, int start, int end, Start startState) {
    CellReferenceTokenizer tokenizer(context, start, end, startState);
    if (!tokenizer.Run())
        return nullptr;
    return context.arena.Make<CellReference>(context, start, tokenizer.Position(), tokenizer.fields);
}

Expression* RecognizeName(const TokenContext& context, int start, int end) {
    // The name trial runs first even where a reference wins, because it also finds the colon and
    // the workbook that decide which trials follow. Its own answer counts last.
    NameTokenizer name(context, start, end);
    const bool isName = name.Run();
    if (name.afterColon) {
        if (Expression* reference = RecognizeSheetRange(context, start, *name.afterColon, end))
            return reference;
    }
    CellRangeDirectionTokenizer word(context, start, end);
    if (word.Run()) {
        return context.arena.Make<CellReference>(context, start, word.Position(),
                                                 CellReference::Fields{.direction = word.direction});
    }
    if (!name.workbook.empty()) {
        if (Expression* reference = RecognizeCellReference(context, start, end, Start::Prefix))
            return reference;
    }
    return isName ? context.arena.Make<NameToken>(context, start, name.Position(), name.Text(), name.Prefix())
                  : nullptr;
}

bool ExpressionConcatenation::FillOperandGaps(const TokenContext& context) {
    ArenaVector<Expression*> filled;
    // The first index that no token covers yet. In A1+B1 the first operand ends at 1, so the next
    // gap starts at 2, and B1 takes in the plus sign, which makes its firstIndex 2 as well.
    int gapStart = spanStart;
    const auto take = [&](Expression* token) {
        filled.Append(context.arena, token);
        gapStart = token->lastIndex + 1;
    };
    const auto fillUpTo = [&](int gapEnd) {
        while (gapStart <= gapEnd) {
            // The blanks after the last operand of a span, or of an argument that a comma ends.
            if (context.ClosesSpan(gapEnd + 1) && context.HoldsOnlyBlanks(gapStart, gapEnd))
                return true;
            Expression* operand = RecognizeOperand(context, gapStart, gapEnd);
            if (operand == nullptr) {
                context.SetErrorPosition(gapStart);
                return false;
            }
            // A second corner is not appended, since the reference before it now holds it, but its
            // text counts as covered.
            if (JoinsRange(filled, *operand))
                gapStart = operand->lastIndex + 1;
            else
                take(operand);
        }
        return true;
    };
    for (Expression* child : children) {
        if (!fillUpTo(child->firstIndex - 1))
            return false;
        take(child);
    }
    if (!fillUpTo(spanEnd))
        return false;
    // The list is replaced only after the whole span has been read, so a failure keeps the old
    // one.
    children = filled;
    return true;
}
