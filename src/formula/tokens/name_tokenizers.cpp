/*
 * Reads the names that stand before a '!' and the defined names after it. WorkSheetPrefixTokenizer
 * runs a workbook and then a sheet tokenizer over the same stretch, while NameTokenizer first
 * tries a bare workbook name and then reads its own. A nested tokenizer stops on the mark that
 * ends its name, and the caller moves its own position from there. Workbook searches share the
 * context's searched stretch.
 */
#include "formula/tokens/name_tokenizers.h"

#include <algorithm>

#include "common/ascii.h"

using namespace QuorvaneFilters;

namespace {

/// The closing bracket, and what such a name cannot hold.
bool EndsWorkbookName(char16_t c) {
    return c == u']' || c == u'[' || c == u'\'' || c == u'?' || c == u'*' || c == u':';
}

}  // namespace

void WorkbookNameTokenizer::Consume() {
    if (form == Form::Quoted)
        return ConsumeQuoted();
    const bool isFirst = position == first;
    const char16_t c = ReadCharacter();
    // An '!' ends the name only while no delimiter has been met; a ']' ends it even after one. An
    // empty name is rejected.
    if (c == u']' || (c == u'!' && !isFirst && !hasDelimiter)) {
        closedByBracket = c == u']';
        return isFirst ? Reject() : Accept();
    }
    const bool doubledQuote = c == u'\'' && form == Form::Bracketed && hasDelimiter && PeekCharacter() == u'\'';
    if (doubledQuote) {
        ReadCharacter();
    } else if (EndsWorkbookName(c)) {
        return Reject();
    } else if (form == Form::Bare ? EndsOperand(c) : IsDelimiter(c)) {
        hasDelimiter = true;
        // After a delimiter only a ']' or a character the name cannot hold matters, so the
        // characters between need no reading.
        SkipToPossibleEnd();
    }
    // The stretch ran out before a closing mark, which is an error even if the characters
    // themselves were fine.
    if (AtEnd())
        RejectAt(last);
}

// A lone quote would end the prefix before its sheet.
void WorkbookNameTokenizer::ConsumeQuoted() {
    const bool isFirst = position == first;
    const char16_t c = ReadCharacter();
    if (c == u']') {
        closedByBracket = true;
        return isFirst ? Reject() : Accept();
    }
    if (c == u'\'' && ReadCharacter() != u'\'')
        return Reject();
    if (AtEnd())
        RejectAt(last);
}

void WorkbookNameTokenizer::SkipToPossibleEnd() {
    auto& searched = context.searched;
    // The searched stretch is known to hold no ending character, so a later tokenizer on this
    // context need not scan it again. In a+b+c the search after the first '+' covers indices 2 to
    // 4, and one that starts at 4 jumps straight to 5.
    if (position < searched.first || position > searched.last) {
        searched.first = position;
        while (!AtEnd() && !EndsWorkbookName(PeekCharacter()))
            ++position;
        searched.last = position - 1;
    }
    // The stretch may come from a tokenizer with a later end, so the jump is limited to this one's
    // last.
    position = std::min(searched.last, last) + 1;
}

bool NameTokenizer::StartsName(char16_t c) {
    return IsAsciiLetter(c) || c == u'\\' || c == u'_';
}

void NameTokenizer::Consume() {
    if (state == State::Start) {
        ReadWorkbookPart();
        state = State::Name;
        nameStart = position;
        return StartsName(ReadCharacter()) ? AcceptIfAtEnd() : Reject();
    }
    const char16_t c = ReadCharacter();
    if (StartsName(c) || IsAsciiDigit(c))
        AcceptIfAtEnd();
    else
        FinishAtDelimiter(c);
}

void NameTokenizer::ReadWorkbookPart() {
    // The attempt has its own position. If it fails, or meets a delimiter as in a+b, the name is
    // read from where this tokenizer stood.
    WorkbookNameTokenizer part(context, position, last, WorkbookNameTokenizer::Form::Bare);
    if (!part.Run()) {
        // For a word and a colon, afterColon records the index behind the colon, though no
        // workbook was found.
        if (part.StoppedAtColon())
            afterColon = part.Position();
    } else if (!part.hasDelimiter) {
        workbook = part.Text();
        position = part.Position() + 1;
    }
}

std::u16string_view SheetNameTokenizer::Sheet() const {
    // Position is on the closing mark. In Jan:Mar! the colon is at 3 and the '!' at 7, which gives
    // Jan from 0 to 2 and Mar from 4 to 6.
    return context.Unquote(context.Slice(first, (AfterColon() ? colon : position) - 1), u'\'');
}

std::u16string_view SheetNameTokenizer::LastSheet() const {
    return AfterColon() ? context.Unquote(context.Slice(colon + 1, position - 1), u'\'') : std::u16string_view();
}

void SheetNameTokenizer::Consume() {
    const char16_t c = ReadCharacter();
    if (c == u'?' || c == u'[' || c == u'\\' || c == u']' || c == u'*')
        return Reject();
    switch (state) {
        case State::NameStart:
            return c == u'\'' || c == u':' ? Reject() : TakeNameCharacter(c);
        case State::Plain:
            return ConsumePlain(c);
        case State::NeedsQuotes:
            return ConsumeInQuotes(c);
    }
}

// A doubled quote is one quote of the name, which can then only be read in quotes.
void SheetNameTokenizer::ConsumePlain(char16_t c) {
    if (c == u'\'' && PeekCharacter() == u'\'') {
        ReadCharacter();
        afterDoubledQuote = true;
        return NeedQuotes();
    }
    if (c == u'!' || c == u'\'')
        return AfterColon() && firstNeedsQuotes != secondNeedsQuotes ? Reject() : Accept();
    if (c == u':')
        StartSecondName();
    else
        TakeNameCharacter(c);
}

void SheetNameTokenizer::ConsumeInQuotes(char16_t c) {
    const bool doubledQuote = c == u'\'' && PeekCharacter() == u'\'';
    if (doubledQuote)
        ReadCharacter();
    else if (c == u'!' || c == u'\'')
        Accept();
    else if (c == u'/' || (c == u':' && afterDoubledQuote))
        Reject();
    else if (c == u':')
        StartSecondName();
    afterDoubledQuote = doubledQuote;
}

void SheetNameTokenizer::TakeNameCharacter(char16_t c) {
    specialCharacter = specialCharacter || c == u'/';
    state = State::Plain;
    if (IsDelimiter(c))
        NeedQuotes();
}

void SheetNameTokenizer::NeedQuotes() {
    if (specialCharacter)
        return Reject();
    (AfterColon() ? secondNeedsQuotes : firstNeedsQuotes) = true;
    state = State::NeedsQuotes;
}

void SheetNameTokenizer::StartSecondName() {
    // A span has two ends, so a second colon, as in Jan:Feb:Mar, is rejected.
    if (AfterColon())
        return Reject();
    colon = position - 1;
    state = State::NameStart;
}

void WorkSheetPrefixTokenizer::Consume() {
    const bool quoted = Take(u'\'');
    // The order is that of the text, and each step starts where the last one stopped. The sheet
    // tokenizer stops on either a quote or a '!', so the final two Take calls make sure that an
    // opening quote is closed and that an unquoted prefix has none.
    if ((!Take(u'[') || ReadWorkbook(quoted)) && ReadSheets(quoted) && (!quoted || Take(u'\'')) && Take(u'!'))
        Accept();
    else
        Reject();
}

bool WorkSheetPrefixTokenizer::Take(char16_t c) {
    if (PeekCharacter() != c)
        return false;
    ++position;
    return true;
}

bool WorkSheetPrefixTokenizer::ReadWorkbook(bool quoted) {
    using enum WorkbookNameTokenizer::Form;
    WorkbookNameTokenizer name(context, position, last, quoted ? Quoted : Bracketed);
    // Inside brackets only the ']' may close the name, and outside quotes it cannot contain a
    // delimiter.
    if (!name.Run() || !name.closedByBracket || (name.hasDelimiter && !quoted))
        return false;
    prefix.workbook = name.Text();
    position = name.Position() + 1;
    return true;
}

bool WorkSheetPrefixTokenizer::ReadSheets(bool quoted) {
    SheetNameTokenizer names(context, position, last);
    if (!names.Run() || (quoted ? names.specialCharacter : names.firstNeedsQuotes))
        return false;
    prefix.sheet = names.Sheet();
    prefix.lastSheet = names.LastSheet();
    // Unlike after the workbook, the closing mark is not skipped, because Consume still has to
    // check which one it is.
    position = names.Position();
    return true;
}
