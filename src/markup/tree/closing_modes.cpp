// The insertion modes behind the body, and those of framesets.
//
// The standard sends noframes from the frameset modes to the in-head rules. Ours do not know it and would send it
// back, so it is ignored like any other tag that has no place here.
#include "markup/dom/markup_text.h"
#include "markup/tree/tag_groups.h"
#include "markup/tree/tree_constructor.h"

namespace Parsers {

void TreeConstructor::ProcessAfterBody(Token& token) {
    if (HandlesCommentOrDoctype(token, openElements[0], Error::DoctypeAfterBody))
        return;
    if (StartTagId(token) == TagId::Html) {
        ProcessInBody(token);
    } else if (EndTagId(token) == TagId::Html) {
        insertionMode = Mode::AfterAfterBody;
    } else if (token.IsTag()) {
        Report(Error::UnexpectedAfterBody, token);
        ReprocessIn(Mode::InBody, token);
    }
}

void TreeConstructor::ProcessInFrameset(Token& token) {
    if (HandlesCommentOrDoctype(token, *CurrentNode(), Error::DoctypeInFrameset))
        return;
    const TagId start = StartTagId(token);
    if (start == TagId::Html) {
        ProcessInBody(token);
    } else if (start == TagId::Frameset) {
        InsertHtmlElement(token);
    } else if (start == TagId::Frame) {
        InsertVoidElement(token);
    } else if (EndTagId(token) == TagId::Frameset) {
        openElements.PopCurrentNode();
        if (!openElements.CurrentIs(TagId::Frameset))
            insertionMode = Mode::AfterFrameset;
    } else if (token.IsTag()) {
        Ignore(Error::UnexpectedInFrameset, token);
    } else {
        ReportUnlessAtRoot(Error::EndInFrameset, token);
    }
}

void TreeConstructor::ProcessAfterFrameset(Token& token) {
    if (HandlesCommentOrDoctype(token, *CurrentNode(), Error::DoctypeAfterFrameset))
        return;
    if (StartTagId(token) == TagId::Html)
        ProcessInBody(token);
    else if (EndTagId(token) == TagId::Html)
        insertionMode = Mode::AfterAfterFrameset;
    else if (token.IsTag())
        Ignore(Error::UnexpectedAfterFrameset, token);
}

void TreeConstructor::ProcessAfterAfterBody(Token& token) {
    if (HandlesAfterDocument(token))
        return;
    Report(Error::UnexpectedAfterAfterBody, token);
    ReprocessIn(Mode::InBody, token);
}

void TreeConstructor::ProcessAfterAfterFrameset(Token& token) {
    if (!HandlesAfterDocument(token))
        Ignore(Error::UnexpectedAfterAfterFrameset, token);
}

// What the two last modes have in common. False for the tags that neither expects.
bool TreeConstructor::HandlesAfterDocument(Token& token) {
    if (StartTagId(token) == TagId::Html)
        ProcessInBody(token);
    else if (token.IsTag())
        return false;
    else
        HandlesCommentOrDoctype(token, document, Error::DoctypeOrIsindexInBody);
    return true;
}

void TreeConstructor::ProcessCharacterAfterBody(char16_t unit, TextOffset position, Error code) {
    if (!IsHtmlSpace(unit)) {
        errors.ReportParseError(code, position);
        insertionMode = Mode::InBody;
    }
    ProcessCharacterInBody(unit, position);
}

void TreeConstructor::ProcessCharacterWithFrameset(char16_t unit, TextOffset position, Error code) {
    if (!IsHtmlSpace(unit))
        errors.ReportParseError(code, position);
    else if (insertionMode == Mode::AfterAfterFrameset)
        ProcessCharacterInBody(unit, position);
    else
        InsertCharacter(unit);
}

}  // namespace Parsers
