/*
 * Reads a doctype one unit at a time into `pendingDoctype`. DoctypeStep advances the stream and
 * calls the handler of the current state, which judges the current unit, stores it or reports an
 * error, and chooses the next state. The public and the system identifier share their handlers,
 * steered by a constant row of states and errors for each. All ways out, at a '>' or at the end of
 * the input, go through EmitDoctype, which returns to the Data state.
 */
#include "markup/dom/markup_text.h"
#include "markup/tokenizer/html_tokenizer.h"

namespace Parsers {

/// The public and the system identifier are read alike, by different states and with different errors.
struct HtmlTokenizer::DoctypeIdStates {
    // Which field of the token DoctypeIdState fills.
    ArenaText DoctypeToken::*id;
    State before, doubleQuoted, singleQuoted, after;
    // The rows below are filled by position, and neighbours here have the same type, so two values
    // in the wrong order would still compile. Keep both rows in the order of these fields.
    Error endAfterKeyword, quoteAfterKeyword, apostropheAfterKeyword, closeAfterKeyword, unexpectedAfterKeyword;
    Error endBefore, closeBefore, unexpectedBefore;
    Error endInside, closeInside, nullInside;

    static const DoctypeIdStates kPublic, kSystem;
};

// clang-format off
constinit const HtmlTokenizer::DoctypeIdStates HtmlTokenizer::DoctypeIdStates::kPublic = {
    &DoctypeToken::publicId,
    State::BeforeDoctypePublicId, State::DoctypePublicIdDoubleQuoted, State::DoctypePublicIdSingleQuoted,
    State::AfterDoctypePublicId,
    Error::EndAfterPublicKeyword, Error::QuoteAfterPublicKeyword, Error::ApostropheAfterPublicKeyword,
    Error::CloseAfterPublicKeyword, Error::UnexpectedAfterPublicKeyword,
    Error::EndBeforePublicId, Error::CloseBeforePublicId, Error::UnexpectedBeforePublicId,
    Error::EndInPublicId, Error::CloseInPublicId, Error::NullInPublicId};

// Also used once a public identifier has been read, as the next quoted text is then the system
// identifier.
constinit const HtmlTokenizer::DoctypeIdStates HtmlTokenizer::DoctypeIdStates::kSystem = {
    &DoctypeToken::systemId,
    State::BeforeDoctypeSystemId, State::DoctypeSystemIdDoubleQuoted, State::DoctypeSystemIdSingleQuoted,
    State::AfterDoctypeSystemId,
    Error::EndAfterSystemKeyword, Error::QuoteAfterSystemKeyword, Error::ApostropheAfterSystemKeyword,
    Error::CloseAfterSystemKeyword, Error::UnexpectedAfterSystemKeyword,
    Error::EndBeforeSystemId, Error::CloseBeforeSystemId, Error::UnexpectedBeforeSystemId,
    Error::EndInSystemId, Error::CloseInSystemId, Error::NullInSystemId};

// Every one of these states reads one unit first.
void HtmlTokenizer::DoctypeStep() {
    // The unit counts as consumed once the handler returns. A handler whose unit belongs to the
    // next state has to use Reconsume.
    stream.Advance();
    switch (state) {
        case State::Doctype:                     return DoctypeState();
        case State::BeforeDoctypeName:           return BeforeDoctypeNameState();
        case State::DoctypeName:                 return DoctypeNameState();
        case State::AfterDoctypeName:            return AfterDoctypeNameState();
        case State::AfterDoctypePublicKeyword:   return AfterDoctypeKeywordState(DoctypeIdStates::kPublic);
        case State::BeforeDoctypePublicId:       return BeforeDoctypeIdState(DoctypeIdStates::kPublic);
        case State::DoctypePublicIdDoubleQuoted: return DoctypeIdState(DoctypeIdStates::kPublic, u'"');
        case State::DoctypePublicIdSingleQuoted: return DoctypeIdState(DoctypeIdStates::kPublic, u'\'');
        case State::AfterDoctypePublicId:        return AfterDoctypePublicIdState();
        case State::BetweenDoctypeIds:           return BetweenDoctypeIdsState();
        case State::AfterDoctypeSystemKeyword:   return AfterDoctypeKeywordState(DoctypeIdStates::kSystem);
        case State::BeforeDoctypeSystemId:       return BeforeDoctypeIdState(DoctypeIdStates::kSystem);
        case State::DoctypeSystemIdDoubleQuoted: return DoctypeIdState(DoctypeIdStates::kSystem, u'"');
        case State::DoctypeSystemIdSingleQuoted: return DoctypeIdState(DoctypeIdStates::kSystem, u'\'');
        case State::AfterDoctypeSystemId:        return AfterDoctypeSystemIdState();
        case State::BogusDoctype:                return BogusDoctypeState();
        default:                                 return;
    }
}
// clang-format on

void HtmlTokenizer::DoctypeState() {
    if (IsHtmlSpace(stream.Current())) {
        SwitchState(State::BeforeDoctypeName);
    } else if (!EndsDoctypeEarly(Error::EndInDoctype)) {
        ReportCurrent(Error::UnexpectedInDoctype);
        // In "<!DOCTYPEhtml>" the missing space is an error, but the 'h' is read again as the
        // first unit of the name.
        Reconsume(State::BeforeDoctypeName);
    }
}

void HtmlTokenizer::BeforeDoctypeNameState() {
    // Further spaces are skipped by staying in this state. At the end of the input the token has
    // already been emitted when the call returns true, so there is nothing left to do.
    if (IsHtmlSpace(stream.Current()) || EndsDoctypeEarly(Error::EndBeforeDoctypeName))
        return;
    // "<!DOCTYPE>" and "<!DOCTYPE >" have no name and force quirks, whereas a '>' behind a name
    // ends the doctype normally.
    if (stream.Current() == u'>')
        return EmitQuirksDoctype(Error::CloseBeforeDoctypeName);
    AppendCurrent(pendingDoctype.name, Error::NullBeforeDoctypeName, true);
    SwitchState(State::DoctypeName);
}

void HtmlTokenizer::DoctypeNameState() {
    if (IsHtmlSpace(stream.Current()))
        SwitchState(State::AfterDoctypeName);
    else if (stream.Current() == u'>')
        EmitDoctype();
    else if (!EndsDoctypeEarly(Error::EndInOrAfterDoctypeName))
        AppendCurrent(pendingDoctype.name, Error::NullInDoctypeName, true);
}

void HtmlTokenizer::AfterDoctypeNameState() {
    if (IsHtmlSpace(stream.Current()) || EndsDoctypeEarly(Error::EndInOrAfterDoctypeName))
        return;
    if (stream.Current() == u'>')
        return EmitDoctype();
    // The first letter is already the current unit, so the comparison includes it and only the
    // rest is consumed: 5 more units for "public". The && consumes nothing when the word differs,
    // which leaves the stream as it was for the try with "system".
    const auto consumesKeyword = [this](std::u16string_view keyword) {
        return LowercaseEquals(stream.PeekFromCurrent(keyword.size()), keyword) &&
               !stream.Consume(keyword.size() - 1).empty();
    };
    if (consumesKeyword(u"public"))
        SwitchState(State::AfterDoctypePublicKeyword);
    else if (consumesKeyword(u"system"))
        SwitchState(State::AfterDoctypeSystemKeyword);
    else
        StartBogusDoctype(Error::UnexpectedAfterDoctypeName);
}

// An identifier may follow the keyword without a space, as in PUBLIC"x". That is reported, but the
// identifier is read all the same. StartsDoctypeId has already switched the state by then, and the
// quotation mark is still the current unit, so it can pick the error.
void HtmlTokenizer::AfterDoctypeKeywordState(const DoctypeIdStates& states) {
    if (IsHtmlSpace(stream.Current()))
        SwitchState(states.before);
    else if (StartsDoctypeId(states))
        Report(stream.Current() == u'"' ? states.quoteAfterKeyword : states.apostropheAfterKeyword);
    else if (stream.Current() == u'>')
        EmitQuirksDoctype(states.closeAfterKeyword);
    else if (!EndsDoctypeEarly(states.endAfterKeyword))
        StartBogusDoctype(states.unexpectedAfterKeyword);
}

void HtmlTokenizer::BeforeDoctypeIdState(const DoctypeIdStates& states) {
    // Spaces keep the state, and a quotation mark changes it inside the call; neither needs more
    // here.
    if (IsHtmlSpace(stream.Current()) || StartsDoctypeId(states))
        return;
    if (stream.Current() == u'>')
        EmitQuirksDoctype(states.closeBefore);
    else if (!EndsDoctypeEarly(states.endBefore))
        StartBogusDoctype(states.unexpectedBefore);
}

// Only the kind of mark that opened the identifier closes it; the other kind is ordinary text. A
// '>' ends the whole doctype even between the marks, so a forgotten mark cannot swallow the
// document behind it. What was read of the identifier stays in the token.
void HtmlTokenizer::DoctypeIdState(const DoctypeIdStates& states, char16_t quote) {
    if (stream.Current() == quote)
        SwitchState(states.after);
    else if (stream.Current() == u'>')
        EmitQuirksDoctype(states.closeInside);
    else if (!EndsDoctypeEarly(states.endInside))
        AppendCurrent(pendingDoctype.*states.id, states.nullInside);
}

// A public identifier alone is enough: a '>' here emits the doctype without forcing quirks. A
// quotation mark straight behind the first identifier begins the system one, with an error for the
// missing space.
void HtmlTokenizer::AfterDoctypePublicIdState() {
    if (IsHtmlSpace(stream.Current()))
        SwitchState(State::BetweenDoctypeIds);
    else if (StartsDoctypeId(DoctypeIdStates::kSystem))
        Report(stream.Current() == u'"' ? Error::QuoteAfterPublicId : Error::ApostropheAfterPublicId);
    else if (stream.Current() == u'>')
        EmitDoctype();
    else if (!EndsDoctypeEarly(Error::EndAfterPublicId))
        StartBogusDoctype(Error::UnexpectedAfterPublicId);
}

// Reached over a space, so a quotation mark is no error here.
void HtmlTokenizer::BetweenDoctypeIdsState() {
    if (IsHtmlSpace(stream.Current()) || StartsDoctypeId(DoctypeIdStates::kSystem))
        return;
    if (stream.Current() == u'>')
        EmitDoctype();
    else if (!EndsDoctypeEarly(Error::EndBetweenIds))
        StartBogusDoctype(Error::UnexpectedBetweenIds);
}

void HtmlTokenizer::AfterDoctypeSystemIdState() {
    if (IsHtmlSpace(stream.Current()) || EndsDoctypeEarly(Error::EndAfterSystemId))
        return;
    if (stream.Current() == u'>')
        return EmitDoctype();
    // Does not go through StartBogusDoctype, because that would force quirks. The identifiers are
    // complete at this point, and what follows them is only reported and skipped.
    ReportCurrent(Error::UnexpectedAfterSystemId);
    SwitchState(State::BogusDoctype);
}

// Units before the '>' are dropped without further errors. Whether quirks are forced was decided
// before this state was entered.
void HtmlTokenizer::BogusDoctypeState() {
    if (stream.AtEnd())
        stream.Unconsume();
    if (stream.AtEnd() || stream.Current() == u'>')
        EmitDoctype();
}

// Used as a condition with an effect: true means that the token is out, with quirks forced, and
// that the caller must leave it alone. The step back afterwards lets the Data state meet the end
// of the input itself.
bool HtmlTokenizer::EndsDoctypeEarly(Error endError) {
    if (!stream.AtEnd())
        return false;
    EmitQuirksDoctype(endError);
    stream.Unconsume();
    return true;
}

// Switches the state but reads nothing. The mark does not get into the identifier, as the next
// step advances past it first.
bool HtmlTokenizer::StartsDoctypeId(const DoctypeIdStates& states) {
    if (stream.Current() != u'"' && stream.Current() != u'\'')
        return false;
    SwitchState(stream.Current() == u'"' ? states.doubleQuoted : states.singleQuoted);
    return true;
}

// The doctype is not emitted yet; that happens when BogusDoctypeState finds its end. The name and
// identifiers read so far are kept.
void HtmlTokenizer::StartBogusDoctype(Error code) {
    ReportCurrent(code);
    pendingDoctype.forceQuirks = true;
    SwitchState(State::BogusDoctype);
}

void HtmlTokenizer::EmitQuirksDoctype(Error code) {
    Report(code);
    pendingDoctype.forceQuirks = true;
    EmitDoctype();
}

void HtmlTokenizer::EmitDoctype() {
    // Comes before the token is handed on, so that a state set while the token is being handled is
    // not overwritten.
    SwitchState(State::Data);
    EmitToken(pendingDoctype);
}

}  // namespace Parsers
