/*
 * Runs a state machine over the text and hands what it finds to the receivers. Run repeats Step,
 * which picks the method for the current state; that method reads from the stream and sets the
 * state for the next step, through SwitchState or, to have a unit read twice, Reconsume. Ordinary
 * text goes out in runs, other units one by one. Errors are reported at the offset of the current
 * unit.
 */
#include "markup/tokenizer/html_tokenizer.h"

#include "common/ascii.h"
#include "common/unicode.h"

namespace Parsers {

// `errors` keeps a reference to `stream`; this holds because both are members of one object that
// is not copied.
HtmlTokenizer::HtmlTokenizer(std::u16string_view text, ParserMode mode, Arena& arena, ParseErrorListeners listeners,
                             QuorvaneFilters::MemoryCeiling* ceiling)
    : stream(text),
      mode(mode),
      arena(arena),
      errors(std::move(listeners), stream),
      ceiling(ceiling),
      names(arena, mode) {}

void HtmlTokenizer::Run() {
    // HasInput stays true while the current unit is not 0, even with nothing left to read. An
    // RCDATA text that ends in '<' thus gets one more step, which emits the '<' and gives the end
    // back, and another, which emits the end-of-file token.
    while (stream.HasInput())
        Step();
}

inline void HtmlTokenizer::Step() {
    // clang-format off
    switch (state) {
        case State::Data:                               return DataState();
        case State::CharacterReferenceInData:           return CharacterReferenceInTextState(State::Data);
        case State::CharacterReferenceInRcdata:         return CharacterReferenceInTextState(State::Rcdata);
        case State::TagOpen:                            return TagOpenState();
        case State::EndTagOpen:                         return EndTagOpenState();
        case State::TagName:                            return TagNameState();
        case State::BeforeAttributeName:                return BeforeAttributeNameState();
        case State::AttributeName:                      return AttributeNameState();
        case State::AfterAttributeName:                 return AfterAttributeNameState();
        case State::BeforeAttributeValue:               return BeforeAttributeValueState();
        case State::AttributeValueDoubleQuoted:         return AttributeValueQuotedState(u'"');
        case State::AttributeValueSingleQuoted:         return AttributeValueQuotedState(u'\'');
        case State::AttributeValueUnquoted:             return AttributeValueUnquotedState();
        case State::CharacterReferenceInAttributeValue: return CharacterReferenceInAttributeValueState();
        case State::AfterAttributeValueQuoted:          return AfterAttributeValueQuotedState();
        case State::SelfClosingStartTag:                return SelfClosingStartTagState();
        case State::BogusComment:                       return BogusCommentState();
        case State::MarkupDeclarationOpen:              return MarkupDeclarationOpenState();
        case State::CommentStart:                       return CommentStartState();
        case State::CommentStartDash:                   return CommentStartDashState();
        case State::Comment:                            return CommentState();
        case State::CommentEndDash:                     return CommentEndDashState();
        case State::CommentEnd:                         return CommentEndState();
        case State::CommentEndBang:                     return CommentEndBangState();
        case State::CdataSection:                       return CdataSectionState();
        // What the cases above leave over is told apart by the order of the enum, so raw text
        // states must stand before State::Doctype.
        default:                                        return state < State::Doctype ? RawTextStep() : DoctypeStep();
    }
    // clang-format on
}

void HtmlTokenizer::DataState() {
    EmitRun(stream.ConsumeWhile([](char16_t unit) { return unit != u'<' && unit != u'&' && unit != 0; }));
    const char16_t unit = stream.Advance();
    if (unit == u'<') {
        pendingTag.Start(MarkupTokenType::StartTag, stream.Offset());
        SwitchState(State::TagOpen);
        // The '<' is input, so the next step would be this one.
        TagOpenState();
    } else if (unit == u'&') {
        SwitchState(State::CharacterReferenceInData);
    } else if (stream.AtEnd()) {
        // A U+0000 that is the last unit also ends up here, so it is neither reported nor emitted.
        EmitEndOfFile();
    } else {
        // Unlike in the raw text states, U+0000 goes out unchanged.
        Report(Error::NullInData);
        EmitCharacter(unit);
    }
}

// The position is that of the current unit, also for characters that were held back: a late "</"
// carries the offset of the unit that showed it to be text.
void HtmlTokenizer::EmitCharacter(char16_t unit) {
    for (TokenReceiver* receiver : receivers)
        receiver->ProcessCharacter(unit, stream.Offset());
}

void HtmlTokenizer::EmitCharacters(std::u16string_view text) {
    for (const char16_t unit : text)
        EmitCharacter(unit);
}

// `run` ends with the current unit.
void HtmlTokenizer::EmitRun(std::u16string_view run) {
    // The run is empty whenever a state starts right at a special unit.
    if (run.empty())
        return;
    // Offsets count from 1. For "abc" at the start of the text the current offset is 3, and the
    // run begins at 3 - 3 + 1 = 1.
    for (TokenReceiver* receiver : receivers)
        receiver->ProcessCharacters(run, static_cast<TextOffset>(stream.Offset() - run.size() + 1));
}

void HtmlTokenizer::EmitEndOfFile() {
    EndOfFileToken token;
    EmitToken(token);
}

void HtmlTokenizer::Report(Error code) const {
    errors.ReportParseError(code, stream.Offset());
}

void HtmlTokenizer::ReportCurrent(Error code) const {
    errors.ReportCharacterError(code, stream.Current(), stream.Offset());
}

// At the end of the input this also keeps Run going for one more step.
void HtmlTokenizer::Reconsume(State newState) {
    stream.Unconsume();
    SwitchState(newState);
}

// For a text that ends inside a construct: the data state reads the end again and emits the
// end-of-file token.
void HtmlTokenizer::ReconsumeEnd(Error code) {
    Report(code);
    Reconsume(State::Data);
}

// Takes the units whose stored form differs from the text, so that AppendCurrent can add the
// others as views: 'A' becomes 'a' here.
void HtmlTokenizer::AppendCurrentChanged(ArenaText& text, Error nullError) {
    if (stream.Current() != 0)
        return text.Append(arena, QuorvaneFilters::ToAsciiLower(stream.Current()));
    Report(nullError);
    text.Append(arena, QuorvaneFilters::kReplacementCharacter);
}

}  // namespace Parsers
