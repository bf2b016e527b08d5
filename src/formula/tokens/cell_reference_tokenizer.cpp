/*
 * Reads a reference as a state machine, one character per Consume, except that a sheet prefix is
 * read whole by a nested WorkSheetPrefixTokenizer. The notation selects the A1 or the R1C1
 * methods, and both fill the same fields through BeginPart, Append and Enter. A colon restarts the
 * machine at AddressStart for the second corner. Enter gives the verdict when the stretch runs
 * out, EndAddress when another character follows.
 */
#include "formula/tokens/cell_reference_tokenizer.h"

#include "common/ascii.h"
#include "formula/tokens/name_tokenizers.h"

using namespace QuorvaneFilters;

namespace {

// Row and index numbers cannot begin with 0: in A0 the zero ends the address while its row is
// still missing, so it is rejected. Offsets in brackets are tested with IsAsciiDigit and may be 0.
bool StartsIndex(char16_t c) {
    return IsAsciiDigit(c) && c != u'0';
}

}  // namespace

void CellReferenceTokenizer::Consume() {
    if (state == State::Prefix)
        return ReadPrefix();
    const char16_t c = ReadCharacter();
    if (state == State::AddressStart)
        return IsA1() ? StartA1Address(c) : StartR1C1Address(c);
    return IsA1() ? ConsumeA1(c) : ConsumeR1C1(c);
}

void CellReferenceTokenizer::ReadPrefix() {
    WorkSheetPrefixTokenizer sheets(context, position, last);
    if (!sheets.Run())
        return Reject();
    fields.prefix = sheets.prefix;
    // The nested tokenizer stops on the '!', so the address begins one further on.
    position = sheets.Position() + 1;
    state = State::AddressStart;
}

// The second corner has to begin as the first did: after A1: or A: with a column, after 1: with a
// row. A '$' does not yet show which part follows, so that case is left to the check in
// IsComplete.
void CellReferenceTokenizer::StartA1Address(char16_t c) {
    const bool startsWithColumn = !inSecondAddress || fields.first.column.present;
    const bool startsWithRow = !inSecondAddress || !fields.first.column.present;
    if (c == u'$') {
        Enter(State::AfterFirstDollar);
    } else if (IsAsciiUpper(c) && startsWithColumn) {
        BeginPart(Current().column, false);
        Append(State::ColumnLetters);
    } else if (StartsIndex(c) && startsWithRow) {
        BeginPart(Current().row, false);
        Append(State::RowDigits);
    } else {
        Reject();
    }
}

void CellReferenceTokenizer::ConsumeA1(char16_t c) {
    if (state == State::RowDigits)
        return IsAsciiDigit(c) ? Append(state) : EndAddress(c);
    // Of the states left here, only ColumnLetters does not follow a dollar. For $A$1 the 'A'
    // begins an absolute column, the second '$' enters AfterRowDollar and the '1' begins an
    // absolute row. For A1 the row begins as relative.
    const bool afterDollar = state != State::ColumnLetters;
    if (StartsIndex(c)) {
        BeginPart(Current().row, afterDollar);
        Append(State::RowDigits);
    } else if (IsAsciiUpper(c) && state != State::AfterRowDollar) {
        if (afterDollar)
            BeginPart(Current().column, true);
        Append(State::ColumnLetters);
    } else if (afterDollar) {
        Reject();
    } else if (c == u'$') {
        Enter(State::AfterRowDollar);
    } else {
        EndAddress(c);
    }
}

void CellReferenceTokenizer::StartR1C1Address(char16_t c) {
    const bool isRow = c == u'R';
    // A range keeps the kind of its first corner: after R1: only 'R' may follow, after C1: only
    // 'C'.
    if ((!isRow && c != u'C') || (inSecondAddress && isRow != fields.first.row.present))
        return Reject();
    BeginPart(isRow ? Current().row : Current().column, false);
    Enter(State::AfterLetter);
}

void CellReferenceTokenizer::ConsumeR1C1(char16_t c) {
    switch (state) {
        case State::AfterLetter:
            if (c == u'[')
                return Enter(State::AfterOpeningBracket);
            // A plain index makes the part absolute. A bare letter or an offset leaves it
            // relative, so R[-2]C3 gives the relative row text -2 and the absolute column text 3.
            part->absolute = StartsIndex(c);
            return part->absolute ? Append(State::IndexDigits) : EndR1C1Part(c);
        case State::IndexDigits:
            return IsAsciiDigit(c) ? Append(state) : EndR1C1Part(c);
        case State::AfterOpeningBracket:
            if (c == u'+' || c == u'-')
                return Append(State::AfterOffsetSign);
            [[fallthrough]];
        case State::AfterOffsetSign:
            return IsAsciiDigit(c) ? Append(State::OffsetDigits) : Reject();
        case State::OffsetDigits:
            if (c == u']')
                return Enter(State::AfterClosingBracket);
            return IsAsciiDigit(c) ? Append(state) : Reject();
        default:
            return EndR1C1Part(c);
    }
}

void CellReferenceTokenizer::EndR1C1Part(char16_t c) {
    // The row has to come before the column, since a 'C' continues the address only while no
    // column is present, and an 'R' does not continue it.
    if (c != u'C' || Current().column.present)
        return EndAddress(c);
    BeginPart(Current().column, false);
    Enter(State::AfterLetter);
}

// A colon with a blank after it is left to the operand that follows, which takes it with the blanks around it, as it
// takes any operator; the parser joins the two corners again.
void CellReferenceTokenizer::EndAddress(char16_t c) {
    if (c == u':' && !inSecondAddress && !AtEnd() && !TokenContext::IsBlank(PeekCharacter())) {
        inSecondAddress = true;
        state = State::AddressStart;
    } else if (IsComplete()) {
        FinishAtDelimiter(c);
    } else {
        RejectAt(position - 1);
    }
}

void CellReferenceTokenizer::BeginPart(Part& next, bool absolute) {
    part = &next;
    part->present = true;
    part->absolute = absolute;
}

void CellReferenceTokenizer::Append(State next) {
    const std::size_t length = part->text.size() + 1;
    // The text is a view into the formula that grows by one up to the character just read. This
    // works because the characters of a part are adjacent; brackets and dollars are not appended.
    part->text = {context.text.data() + position - length, length};
    Enter(next);
}

void CellReferenceTokenizer::Enter(State next) {
    state = next;
    if (!AtEnd())
        return;
    // In the other states, such as after a dollar or an opening bracket, the reference is
    // unfinished and is not accepted here.
    const bool mayEnd = state == State::ColumnLetters || state == State::RowDigits || state == State::AfterLetter ||
                        state == State::IndexDigits || state == State::AfterClosingBracket;
    if (mayEnd)
        return IsComplete() ? Accept() : RejectAt(last);
}

bool CellReferenceTokenizer::IsComplete() const {
    const auto& [firstColumn, firstRow] = fields.first;
    if (inSecondAddress)
        return fields.second.HasPartsOf(fields.first);
    // In A1 notation a lone column or row is not a reference, while in R1C1 notation R or C alone
    // is one.
    return !IsA1() || (firstColumn.present && firstRow.present);
}
