// The states for the content of elements that hold text only: RCDATA, RAWTEXT, script data and PLAINTEXT.
#include "common/ascii.h"
#include "common/unicode.h"
#include "markup/dom/markup_text.h"
#include "markup/tokenizer/html_tokenizer.h"

namespace Parsers {

using QuorvaneFilters::IsAsciiLetter;
using QuorvaneFilters::kReplacementCharacter;
using QuorvaneFilters::ToAsciiLower;

/// One kind of text, and the states that look for the end tag in it.
struct HtmlTokenizer::RawTextStates {
    // `text` is also the state to go back to when no end tag is found, and tells LessThanSignState
    // which kind of text it is in.
    State text, endTagOpen, endTagName;
    bool isScript;  ///< The end tag's name is lower-cased in Xml mode too.
};

/// Script data behind "<!--" (escaped), or behind "<script" within that (double escaped). The arrays go by the number
/// of dashes just read.
struct HtmlTokenizer::EscapedStates {
    // Index 2 means two dashes or more. The errors go by the dashes before the unit in question.
    State afterDashes[3];
    Error endErrors[3];
    Error nullErrors[3];
    State lessThanSign;
};

// Pairs each state with a shared method and the table that makes it fit, so one set of methods
// serves RCDATA, RAWTEXT and script data.
void HtmlTokenizer::RawTextStep() {
    using enum HtmlTokenizerState;
    using enum ParseErrorCode;
    static constexpr RawTextStates kRcdata = {Rcdata, RcdataEndTagOpen, RcdataEndTagName, false};
    static constexpr RawTextStates kRawText = {RawText, RawTextEndTagOpen, RawTextEndTagName, false};
    static constexpr RawTextStates kScript = {ScriptData, ScriptDataEndTagOpen, ScriptDataEndTagName, true};
    // Differs from kScript in its states alone, so a failed end tag leads back to the escaped text
    // and not out of it.
    static constexpr RawTextStates kEscapedScript = {ScriptDataEscaped, ScriptDataEscapedEndTagOpen,
                                                     ScriptDataEscapedEndTagName, true};
    static constexpr EscapedStates kEscaped = {
        {ScriptDataEscaped, ScriptDataEscapedDash, ScriptDataEscapedDashDash},
        {EndInScriptEscaped, EndInScriptEscapedDash, EndInScriptEscapedDashDash},
        {NullInScriptEscaped, NullInScriptEscapedDash, NullInScriptEscapedDashDash},
        ScriptDataEscapedLessThanSign};
    static constexpr EscapedStates kDoubleEscaped = {
        {ScriptDataDoubleEscaped, ScriptDataDoubleEscapedDash, ScriptDataDoubleEscapedDashDash},
        {EndInScriptDoubleEscaped, EndInScriptDoubleEscapedDash, EndInScriptDoubleEscapedDashDash},
        {NullInScriptDoubleEscaped, NullInScriptDoubleEscapedDash, NullInScriptDoubleEscapedDashDash},
        ScriptDataDoubleEscapedLessThanSign};

    // clang-format off
    switch (state) {
        case Rcdata:                              return TextState(NullInRcdata, RcdataLessThanSign);
        case RawText:                             return TextState(NullInRawText, RawTextLessThanSign);
        case ScriptData:                          return TextState(NullInScriptData, ScriptDataLessThanSign);
        // With None a '<' begins nothing, so no end tag is looked for and the text runs to the end
        // of the input.
        case PlainText:                           return TextState(NullInPlainText, None);
        case RcdataLessThanSign:                  return LessThanSignState(kRcdata);
        case RcdataEndTagOpen:                    return RawEndTagOpenState(kRcdata);
        case RcdataEndTagName:                    return RawEndTagNameState(kRcdata);
        case RawTextLessThanSign:                 return LessThanSignState(kRawText);
        case RawTextEndTagOpen:                   return RawEndTagOpenState(kRawText);
        case RawTextEndTagName:                   return RawEndTagNameState(kRawText);
        case ScriptDataLessThanSign:              return LessThanSignState(kScript);
        case ScriptDataEndTagOpen:                return RawEndTagOpenState(kScript);
        case ScriptDataEndTagName:                return RawEndTagNameState(kScript);
        // These two read the dashes of "<!--". The second leads straight to the state for two
        // dashes, so in "<!-->" the '>' already ends the escape.
        case ScriptDataEscapeStart:               return ScriptEscapeStartState(ScriptDataEscapeStartDash);
        case ScriptDataEscapeStartDash:           return ScriptEscapeStartState(ScriptDataEscapedDashDash);
        case ScriptDataEscaped:                   return ScriptEscapedState(kEscaped, 0);
        case ScriptDataEscapedDash:               return ScriptEscapedState(kEscaped, 1);
        case ScriptDataEscapedDashDash:           return ScriptEscapedState(kEscaped, 2);
        case ScriptDataEscapedLessThanSign:       return LessThanSignState(kEscapedScript);
        case ScriptDataEscapedEndTagOpen:         return RawEndTagOpenState(kEscapedScript);
        case ScriptDataEscapedEndTagName:         return RawEndTagNameState(kEscapedScript);
        case ScriptDataDoubleEscaped:             return ScriptEscapedState(kDoubleEscaped, 0);
        case ScriptDataDoubleEscapedDash:         return ScriptEscapedState(kDoubleEscaped, 1);
        case ScriptDataDoubleEscapedDashDash:     return ScriptEscapedState(kDoubleEscaped, 2);
        case ScriptDataDoubleEscapedLessThanSign: return ScriptDoubleEscapedLessThanSignState();
        // The start and the end of the double escape differ only in that their two targets are
        // swapped.
        case ScriptDataDoubleEscapeStart:
            return ScriptDoubleEscapeBoundaryState(ScriptDataDoubleEscaped, ScriptDataEscaped);
        case ScriptDataDoubleEscapeEnd:
            return ScriptDoubleEscapeBoundaryState(ScriptDataEscaped, ScriptDataDoubleEscaped);
        default:                                  return;
    }
    // clang-format on
}

// Works like DataState, except that '<' and '&' are special only in some kinds of text.
void HtmlTokenizer::TextState(Error nullError, State lessThanSign) {
    EmitRun(stream.ConsumeWhile([](char16_t unit) { return unit != u'<' && unit != u'&' && unit != 0; }));
    const char16_t unit = stream.Advance();
    if (unit == u'<' && lessThanSign != State::None) {
        // The '<' is not emitted yet; the next state does that unless a '/' follows.
        SwitchState(lessThanSign);
    } else if (unit == u'&' && state == State::Rcdata) {
        SwitchState(State::CharacterReferenceInRcdata);
    } else if (stream.AtEnd()) {
        // Tested before U+0000, because Advance returns 0 for both.
        EmitEndOfFile();
    } else if (unit == 0) {
        Report(nullError);
        EmitCharacter(kReplacementCharacter);
    } else {
        // An '&' outside RCDATA, or a '<' in PLAINTEXT, is ordinary text.
        EmitRun(stream.CurrentText());
    }
}

void HtmlTokenizer::LessThanSignState(const RawTextStates& states) {
    const char16_t unit = stream.Advance();
    if (unit == u'/') {
        // The buffer will collect the name as written, in case it has to go out as text after all.
        temporaryBuffer.clear();
        pendingTag.Start(MarkupTokenType::EndTag, stream.Offset());
        SwitchState(states.endTagOpen);
        return;
    }
    // Without a '/' this cannot be an end tag, so the '<' is text in each of the cases below.
    EmitCharacter(u'<');
    // Only plain script data asks for the '!', so a second "<!--" within the escape changes
    // nothing.
    if (unit == u'!' && states.text == State::ScriptData) {
        EmitCharacter(unit);
        SwitchState(State::ScriptDataEscapeStart);
    } else if (IsAsciiLetter(unit) && states.text == State::ScriptDataEscaped) {
        // The next state goes on from the second letter, so the first must be stored and emitted
        // here. For "<Script" the buffer grows from "s" to "script".
        temporaryBuffer.assign(1, ToAsciiLower(unit));
        EmitCharacter(unit);
        SwitchState(State::ScriptDataDoubleEscapeStart);
    } else {
        // The unit may be special itself, like the second '<' in "<<", so the text state has to
        // read it.
        Reconsume(states.text);
    }
}

void HtmlTokenizer::RawEndTagOpenState(const RawTextStates& states) {
    if (const char16_t unit = stream.Advance(); IsAsciiLetter(unit)) {
        StartName(FoldsCase() || states.isScript);
        // Keeps the written case, which the name may lose: "</TITLE" must come out unchanged if it
        // proves to be text.
        temporaryBuffer += unit;
        SwitchState(states.endTagName);
    } else {
        EmitCharacters(u"</");
        Reconsume(states.text);
    }
}

// Collects letters until another unit ends the name. The end tag counts only if its name is that
// of the last start tag and EndsTagPart accepts the unit. Otherwise all since the '<' becomes
// text: within a title, "</b>" gives "</", then "b", and the '>' is read again.
void HtmlTokenizer::RawEndTagNameState(const RawTextStates& states) {
    const char16_t unit = stream.Advance();
    if (IsAsciiLetter(unit)) {
        AppendCurrent(pendingTagName, Error::NullInTagName, FoldsCase() || states.isScript);
        temporaryBuffer += unit;
        return;
    }
    const bool isAppropriate = lastStartTag != nullptr && lastStartTag->local == pendingTagName.View();
    // The name is tested first, because a unit that EndsTagPart accepts is dealt with there and
    // nothing is emitted for it here.
    if (isAppropriate && EndsTagPart(unit))
        return;
    EmitCharacters(u"</");
    EmitCharacters(temporaryBuffer);
    Reconsume(states.text);
}

// What came before has been emitted already, so a unit other than '-' only needs to be given back.
void HtmlTokenizer::ScriptEscapeStartState(State afterDash) {
    if (stream.Advance() != u'-')
        return Reconsume(State::ScriptData);
    EmitCharacter(u'-');
    SwitchState(afterDash);
}

// Serves six states, chosen by table and number of dashes. In "--->" the count goes 1, 2, 2, and
// the '>' then leads back to script data. Any other unit but '<' sets it to 0.
void HtmlTokenizer::ScriptEscapedState(const EscapedStates& states, int dashes) {
    constexpr int kClosingDashes = 2;
    const char16_t unit = stream.Advance();
    if (stream.AtEnd())
        return ReconsumeEnd(states.endErrors[dashes]);
    if (unit == u'<')
        SwitchState(states.lessThanSign);
    else if (unit == u'>' && dashes == kClosingDashes)
        SwitchState(State::ScriptData);
    else
        SwitchState(states.afterDashes[unit == u'-' ? std::min(dashes + 1, kClosingDashes) : 0]);

    // `dashes` still describes the state before the switch, so the error names the place where
    // U+0000 stood, while `state` below is already the new one.
    if (unit == 0)
        Report(states.nullErrors[dashes]);
    // That '<' is held back, because it may begin the end tag.
    if (state != State::ScriptDataEscapedLessThanSign)
        EmitCharacter(unit != 0 ? unit : kReplacementCharacter);
}

// The '<' was emitted when it was read, so only the '/' is left to send.
void HtmlTokenizer::ScriptDoubleEscapedLessThanSignState() {
    if (stream.Advance() != u'/')
        return Reconsume(State::ScriptDataDoubleEscaped);
    // The buffer may still hold the "script" that began the double escape; if it stayed, "</>"
    // would end that escape.
    temporaryBuffer.clear();
    EmitCharacter(u'/');
    SwitchState(State::ScriptDataDoubleEscapeEnd);
}

// The double escape start and end states: a tag named script toggles the double escape.
void HtmlTokenizer::ScriptDoubleEscapeBoundaryState(State afterScript, State otherwise) {
    // The whole name is compared, in lower case: "<SCRIPT>" counts and "<scripts>" does not.
    const char16_t unit = stream.Advance();
    if (IsHtmlSpace(unit) || unit == u'/' || unit == u'>')
        SwitchState(temporaryBuffer == u"script" ? afterScript : otherwise);
    else if (IsAsciiLetter(unit))
        temporaryBuffer += ToAsciiLower(unit);
    else
        return Reconsume(otherwise);
    // A unit that was given back does not get here, since the text state will emit it; otherwise
    // it would appear twice.
    EmitCharacter(unit);
}

}  // namespace Parsers
