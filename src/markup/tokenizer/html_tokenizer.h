#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ascii.h"
#include "common/memory_ceiling.h"
#include "common/non_copyable.h"
#include "markup/dom/markup_name.h"
#include "markup/parser_mode.h"
#include "markup/tokenizer/error_reporter.h"
#include "markup/tokenizer/input_stream.h"
#include "markup/tokenizer/tokenizer_state.h"
#include "markup/tokenizer/tokens.h"

namespace Parsers {

class TreeConstructor;

/// The tokenizer of the HTML standard, for one text. A state takes the ordinary units before it at once, and then
/// applies its rule to the unit that ends them.
class HtmlTokenizer : QuorvaneFilters::NonCopyable {
public:
    /// The texts of tokens are views of `text`, or lie in `arena` where they differ from it. The lists of the tag
    /// being read count against the ceiling, if there is one.
    HtmlTokenizer(std::u16string_view text, ParserMode mode, Arena& arena, ParseErrorListeners listeners,
                  QuorvaneFilters::MemoryCeiling* ceiling = nullptr);

    /// Receivers are fed in the order in which they were added, and must outlive the last step.
    void AddReceiver(TokenReceiver& receiver) { receivers.push_back(&receiver); }

    /// A CDATA section is one only where this constructor's current node is not an HTML element.
    void SetTreeConstructor(const TreeConstructor& constructor) { treeConstructor = &constructor; }

    /// Steps until the end-of-file token has been emitted. An empty text gives no token at all. Fails with
    /// FilterResult::Failed when a tag has more than TagToken::kMaxAttributes attributes, or when its lists would pass
    /// the ceiling.
    void Run();

    /// Returns the old state.
    HtmlTokenizerState SwitchState(HtmlTokenizerState newState) {
        return previousState = std::exchange(state, newState);
    }

    const ErrorReporter& Errors() const { return errors; }
    NamePool& Names() { return names; }

private:
    using State = HtmlTokenizerState;
    using Error = ParseErrorCode;

    /// The attribute being read. It joins the tag when the next one starts or the tag ends.
    struct PendingAttribute {
        ArenaText written;
        ArenaText value;
        TextOffset position = 0;
        const MarkupName* name = nullptr;  ///< Null until the name is complete, and for an attribute that is dropped.
    };

    struct RawTextStates;
    struct EscapedStates;
    struct DoctypeIdStates;

    // html_tokenizer.cpp
    void Step();
    void DataState();
    void EmitToken(Token& token) {
        for (TokenReceiver* receiver : receivers)
            receiver->ProcessToken(token);
    }
    void EmitCharacter(char16_t unit);
    void EmitCharacters(std::u16string_view text);
    void EmitRun(std::u16string_view run);
    void EmitEndOfFile();
    void Report(Error code) const;
    void ReportCurrent(Error code) const;
    void Reconsume(State newState);
    void ReconsumeEnd(Error code);
    /// U+0000 is reported, and gives U+FFFD.
    void AppendCurrent(ArenaText& text, Error nullError, bool lowerCase = false) {
        const char16_t unit = stream.Current();
        if (unit != 0 && !(lowerCase && QuorvaneFilters::IsAsciiUpper(unit)))
            text.Append(arena, stream.CurrentText());
        else
            AppendCurrentChanged(text, nullError);
    }
    void AppendCurrentChanged(ArenaText& text, Error nullError);
    bool FoldsCase() const { return mode == ParserMode::Html; }

    // tag_states.cpp
    void TagOpenState();
    void EndTagOpenState();
    void TagNameState();
    void BeforeAttributeNameState();
    void AttributeNameState();
    void AfterAttributeNameState();
    void BeforeAttributeValueState();
    void AttributeValueQuotedState(char16_t quote);
    void AttributeValueUnquotedState();
    void AfterAttributeValueQuotedState();
    void SelfClosingStartTagState();
    bool EndsTagPart(char16_t unit);
    void StartTagName();
    void StartName(bool lowerCase);
    void StartAttribute(Error nullError, Error unexpectedError);
    void FinishAttribute();
    void StoreAttribute();
    void GrowPendingTag();
    void EmitTag();

    // character_references.cpp
    void CharacterReferenceInTextState(State textState);
    void CharacterReferenceInAttributeValueState();
    std::u16string_view ConsumeCharacterReference();
    char32_t ConsumeNumericReference();
    std::u16string_view ConsumeNamedReference();

    // raw_text_states.cpp
    void RawTextStep();
    void TextState(Error nullError, State lessThanSign);
    void LessThanSignState(const RawTextStates& states);
    void RawEndTagOpenState(const RawTextStates& states);
    void RawEndTagNameState(const RawTextStates& states);
    void ScriptEscapeStartState(State afterDash);
    void ScriptEscapedState(const EscapedStates& states, int dashes);
    void ScriptDoubleEscapedLessThanSignState();
    void ScriptDoubleEscapeBoundaryState(State afterScript, State otherwise);

    // comment_states.cpp
    void MarkupDeclarationOpenState();
    void BogusCommentState();
    void CommentStartState();
    void CommentStartDashState();
    void CommentState();
    void CommentEndDashState();
    void CommentEndState();
    void CommentEndBangState();
    void CdataSectionState();
    bool EndsCommentEarly(Error endError);
    void ContinueComment(std::u16string_view heldBack, Error nullError);
    void EmitComment();

    // doctype_states.cpp
    void DoctypeStep();
    void DoctypeState();
    void BeforeDoctypeNameState();
    void DoctypeNameState();
    void AfterDoctypeNameState();
    void AfterDoctypeKeywordState(const DoctypeIdStates& states);
    void BeforeDoctypeIdState(const DoctypeIdStates& states);
    void DoctypeIdState(const DoctypeIdStates& states, char16_t quote);
    void AfterDoctypePublicIdState();
    void BetweenDoctypeIdsState();
    void AfterDoctypeSystemIdState();
    void BogusDoctypeState();
    bool EndsDoctypeEarly(Error endError);
    bool StartsDoctypeId(const DoctypeIdStates& states);
    void StartBogusDoctype(Error code);
    void EmitQuirksDoctype(Error code);
    void EmitDoctype();

    InputStream stream;
    State state = State::Data;
    State previousState = State::None;
    ParserMode mode;
    Arena& arena;
    ErrorReporter errors;
    std::vector<TokenReceiver*> receivers;
    const TreeConstructor* treeConstructor = nullptr;

    TagToken pendingTag{MarkupTokenType::StartTag};
    QuorvaneFilters::MemoryCeiling* ceiling;
    QuorvaneFilters::MemoryCharge pendingTagCharge;  ///< For the room of its lists.
    ArenaText pendingTagName;                        ///< With its prefix.
    PendingAttribute currentAttribute;
    const MarkupName* lastStartTag = nullptr;
    CommentToken pendingComment;
    DoctypeToken pendingDoctype;
    std::u16string temporaryBuffer;
    char16_t additionalAllowedCharacter = 0;
    std::array<char16_t, 2> numericReference{};  ///< The units of the last one.
    NamePool names;
};

}  // namespace Parsers
