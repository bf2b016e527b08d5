// The dispatcher: which rules a token or a character goes to.
#include "markup/tree/tree_constructor.h"

#include <algorithm>
#include <utility>

#include "markup/dom/markup_text.h"
#include "markup/tree/tag_groups.h"

namespace Parsers {

// The object lives on the heap, so the reference handed to the tokenizer stays good while the
// caller keeps the returned pointer.
std::unique_ptr<TreeConstructor> MakeTreeConstructor(HtmlTokenizer& tokenizer, Document& document) {
    auto constructor = std::make_unique<TreeConstructor>(tokenizer, document);
    tokenizer.SetTreeConstructor(*constructor);
    return constructor;
}

// Members are set up in the order the class declares them, not in the order of this list.
// `adjuster` takes the `arena` member, so `arena` must stay declared before it.
TreeConstructor::TreeConstructor(HtmlTokenizer& tokenizer, Document& document)
    : document(document),
      arena(document.Storage()),
      tokenizer(tokenizer),
      errors(tokenizer.Errors()),
      mode(document.mode),
      adjuster(arena, tokenizer.Names()) {}

void TreeConstructor::ProcessToken(Token& token) {
    // Cleared before the rules run, which may set it afresh. A flag left by an earlier token must
    // not outlast this one.
    skipsLineFeed = false;
    if (token.IsEndTag() && AsTag(token).selfClosing)
        Report(Error::SelfClosingEndTag, token);
    if (token.IsEndTag() && !AsTag(token).Attributes().empty())
        Report(Error::EndTagWithAttributes, token);

    if (UseInsertionModeRules(token))
        ProcessByInsertionMode(token);
    else
        ProcessInForeignContent(token);

    // Tested last because the acknowledgement is made by the rules that have just run.
    if (token.IsStartTag() && AsTag(token).selfClosing && !AsTag(token).selfClosingAcknowledged)
        Report(Error::SelfClosingNotAcknowledged, token);
}

void TreeConstructor::ProcessCharacter(char16_t unit, TextOffset position) {
    // The exchange clears the flag whatever the character is, so at most one line feed goes: of
    // two in a row the second is kept.
    if (std::exchange(skipsLineFeed, false) && unit == u'\n')
        return;
    if (CharactersAreForeign())
        ProcessCharacterInForeignContent(unit);
    else
        ProcessCharacterByInsertionMode(unit, position);
}

void TreeConstructor::ProcessCharacters(std::u16string_view run, TextOffset firstPosition) {
    // The test is repeated for each character, since the rules for one may change the current node
    // and with it the road of the next.
    for (; !run.empty() && !CharactersAreForeign(); run.remove_prefix(1))
        ProcessCharacter(run.front(), firstPosition++);
    if (run.empty())
        return;
    // No character ends foreign content, so the rest goes in at once.
    CurrentNode()->AppendText(arena, run);
    // The bulk road passes by the rules for single characters, so it keeps this flag itself. One
    // unit that is not a space clears it for good; once it is false the run is no longer scanned.
    framesetOk = framesetOk && std::ranges::all_of(run, IsHtmlSpace);
}

// True sends the token to the insertion mode, false to the rules for foreign content. With no
// element open, or at the end of the input, the mode decides.
bool TreeConstructor::UseInsertionModeRules(Token& token) const {
    const Element* const current = CurrentNode();
    if (current == nullptr || current->namespaceNumber == NamespaceNumber::Html ||
        token.type == MarkupTokenType::EndOfFile)
        return true;
    // End tags, comments and DOCTYPEs inside a foreign element stop here, integration point or
    // not. Past this line the token is a start tag.
    if (current->namespaceNumber == NamespaceNumber::None || !token.IsStartTag())
        return false;
    const TagId id = StartTagId(token);
    // A start tag such as p leaves MathML here and goes by the insertion mode; only these two
    // names stay foreign.
    if (IsMathMlTextIntegrationPoint(*current))
        return id != TagId::Mglyph && id != TagId::Malignmark;
    // An svg start tag directly in annotation-xml goes by the insertion mode even where that
    // element is no HTML integration point.
    const bool isAnnotation =
        current->namespaceNumber == NamespaceNumber::MathMl && current->TagId() == TagId::AnnotationXml;
    return (isAnnotation && id == TagId::Svg) || IsHtmlIntegrationPoint(*current);
}

// Unlike the standard's, the text of a MathML text integration point is foreign.
bool TreeConstructor::CharactersAreForeign() const {
    // Null means that nothing is open yet, so the early modes get the character.
    const Element* const current = CurrentNode();
    if (current == nullptr || current->namespaceNumber == NamespaceNumber::Html)
        return false;
    return current->namespaceNumber == NamespaceNumber::None || !IsHtmlIntegrationPoint(*current);
}

// Looks at the mode alone, not at the namespace of the current node. Reprocessed and synthesized
// tokens come straight here, and so never turn to the rules for foreign content by this road.
void TreeConstructor::ProcessByInsertionMode(Token& token) {
    // clang-format off
    switch (insertionMode) {
        case Mode::Initial:            return ProcessInitial(token);
        case Mode::BeforeHtml:         return ProcessBeforeHtml(token);
        case Mode::BeforeHead:         return ProcessBeforeHead(token);
        case Mode::InHead:             return ProcessInHead(token);
        case Mode::InHeadNoscript:     return ProcessInHeadNoscript(token);
        case Mode::AfterHead:          return ProcessAfterHead(token);
        case Mode::InBody:             return ProcessInBody(token);
        case Mode::Text:               return ProcessText(token);
        case Mode::InTable:            return ProcessInTable(token);
        case Mode::InTableText:        return ProcessInTableText(token);
        case Mode::InCaption:          return ProcessInCaption(token);
        case Mode::InColumnGroup:      return ProcessInColumnGroup(token);
        case Mode::InTableBody:        return ProcessInTableBody(token);
        case Mode::InRow:              return ProcessInRow(token);
        case Mode::InCell:             return ProcessInCell(token);
        case Mode::InSelect:           return ProcessInSelect(token);
        case Mode::InSelectInTable:    return ProcessInSelectInTable(token);
        case Mode::AfterBody:          return ProcessAfterBody(token);
        case Mode::InFrameset:         return ProcessInFrameset(token);
        case Mode::AfterFrameset:      return ProcessAfterFrameset(token);
        case Mode::AfterAfterBody:     return ProcessAfterAfterBody(token);
        case Mode::AfterAfterFrameset: return ProcessAfterAfterFrameset(token);
    }
    // clang-format on
}

void TreeConstructor::ProcessCharacterByInsertionMode(char16_t unit, TextOffset position) {
    switch (insertionMode) {
        case Mode::Initial:
        case Mode::BeforeHtml:
        case Mode::BeforeHead:
        case Mode::InHead:
        case Mode::InHeadNoscript:
        case Mode::AfterHead:
            return ProcessCharacterBeforeBody(unit, position);
        case Mode::InBody:
        case Mode::InCaption:
        case Mode::InCell:
            return ProcessCharacterInBody(unit, position);
        case Mode::Text:
            return InsertCharacter(unit);
        case Mode::InTable:
        case Mode::InTableBody:
        case Mode::InRow:
            return StartInTableText(unit);
        case Mode::InTableText:
            // Characters only pile up in this mode. None of them ends it, so what becomes of them
            // waits for a token.
            return pendingTableCharacters.push_back(unit);
        case Mode::InColumnGroup:
            return ProcessCharacterInColumnGroup(unit, position);
        case Mode::InSelect:
        case Mode::InSelectInTable:
            return ProcessCharacterInSelect(unit, position);
        case Mode::AfterBody:
            return ProcessCharacterAfterBody(unit, position, Error::UnexpectedAfterBody);
        case Mode::AfterAfterBody:
            return ProcessCharacterAfterBody(unit, position, Error::UnexpectedAfterAfterBody);
        case Mode::InFrameset:
            return ProcessCharacterWithFrameset(unit, position, Error::UnexpectedInFrameset);
        case Mode::AfterFrameset:
            return ProcessCharacterWithFrameset(unit, position, Error::UnexpectedAfterFrameset);
        case Mode::AfterAfterFrameset:
            return ProcessCharacterWithFrameset(unit, position, Error::UnexpectedAfterAfterFrameset);
    }
}

// The token points at the interned name and does not own it.
TagToken TreeConstructor::MakeTagToken(MarkupTokenType type, TagId id, TextOffset position) {
    return TagToken(type, &tokenizer.Names().Intern(id), position);
}

// False when the tag was ignored.
bool TreeConstructor::ProcessSynthesized(MarkupTokenType type, TagId id, TextOffset position) {
    // The position is that of the token that called for the tag, so an error about an implied tag
    // points at real input. The tag skips ProcessToken, and with it the checks there and the reset
    // of `skipsLineFeed`.
    TagToken tag = MakeTagToken(type, id, position);
    ProcessByInsertionMode(tag);
    return !tag.ignored;
}

bool TreeConstructor::ActAsStartTag(TagId id, TextOffset position) {
    return ProcessSynthesized(MarkupTokenType::StartTag, id, position);
}

bool TreeConstructor::ActAsEndTag(TagId id, TextOffset position) {
    return ProcessSynthesized(MarkupTokenType::EndTag, id, position);
}

// Tag ids take no account of namespaces, so an svg element named tr can lead to a mode whose table is not there, and
// the rules would then hand a token round for ever. No sound road has half this many turns.
void TreeConstructor::Reprocess(Token& token) {
    // The depth counts nested turns of one token: those begun at depths 0 to 23 run, and the next
    // one marks the token as ignored and unwinds.
    constexpr int kMostTurns = 24;
    if (reprocessDepth == kMostTurns) {
        token.ignored = true;
        return;
    }
    ++reprocessDepth;
    ProcessByInsertionMode(token);
    // Each turn gives its count back, so the depth is 0 again once the outermost call returns.
    --reprocessDepth;
}

// The mode is set first because Reprocess picks the rules by it. It stays set even if the limit on
// turns stops the token.
void TreeConstructor::ReprocessIn(Mode newMode, Token& token) {
    insertionMode = newMode;
    Reprocess(token);
}

// The synthesized tag is handled in full before the token gets its turn, so the token meets the
// mode and the open elements that the tag left behind.
void TreeConstructor::ReprocessAfterStartTag(TagId id, Token& token) {
    ReprocessIf(ActAsStartTag(id, token.position), token);
}

void TreeConstructor::ReprocessAfterEndTag(TagId id, Token& token) {
    ReprocessIf(ActAsEndTag(id, token.position), token);
}

// When the tag that was to make way for the token has been ignored, the token would only come to the same rule again.
void TreeConstructor::ReprocessIf(bool wayMade, Token& token) {
    if (wayMade)
        Reprocess(token);
    else
        token.ignored = true;
}

// The mark matters beyond the report: ProcessSynthesized reads it to tell its caller whether an
// implied tag took effect.
void TreeConstructor::Ignore(Error code, Token& token) const {
    Report(code, token);
    token.ignored = true;
}

// Nearly every mode inserts a comment and ignores a DOCTYPE.
bool TreeConstructor::HandlesCommentOrDoctype(Token& token, Node& commentParent, Error doctypeError) {
    // True means that the token is dealt with and the caller must stop. Start tags, end tags and
    // the end of the input come back as false, untouched.
    if (token.type == MarkupTokenType::Comment)
        InsertComment(commentParent, token);
    else if (token.type == MarkupTokenType::Doctype)
        Ignore(doctypeError, token);
    else
        return false;
    return true;
}

void TreeConstructor::ReportUnlessAtRoot(Error code, const Token& endOfFile) const {
    if (!openElements.CurrentIs(TagId::Html))
        Report(code, endOfFile);
}

}  // namespace Parsers
