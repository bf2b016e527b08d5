// The insertion modes from "initial" to "after head", and "text".
#include "common/ascii.h"
#include "markup/tree/doctype_rules.h"
#include "markup/tree/tag_groups.h"
#include "markup/tree/tree_constructor.h"

namespace Parsers {
namespace {

using enum TagId;

/// The end tags that these modes treat like content, which brings the missing elements about.
constexpr TagSet kEndTagsAfterHead = {Body, Html, Br};
constexpr TagSet kEndTagsBeforeBody = kEndTagsAfterHead.With({Head});

constexpr TagSet kVoidHeadContent = {Base, Basefont, Bgsound, Command, Link, Meta};
constexpr TagSet kNoscriptContent = {Basefont, Bgsound, Link, Meta, Style};

bool IsEndTagOtherThan(const TagSet& ids, Token& token) {
    return token.IsEndTag() && !ids.Contains(EndTagId(token));
}

}  // namespace

void TreeConstructor::ProcessInitial(Token& token) {
    if (token.type == MarkupTokenType::Doctype) {
        ProcessDoctypeInInitial(static_cast<DoctypeToken&>(token));
    } else if (token.type == MarkupTokenType::Comment) {
        InsertComment(document, token);
    } else if (mode == ParserMode::Xml) {
        InsertImpliedHtmlElement();
        InsertImpliedBody(token);
    } else {
        document.quirksMode = QuirksMode::Quirks;
        ReprocessIn(Mode::BeforeHtml, token);
    }
}

void TreeConstructor::ProcessDoctypeInInitial(const DoctypeToken& doctype) {
    if (!IsConformingDoctype(doctype))
        Report(Error::NonConformingDoctype, doctype);
    document.AppendChild(
        arena, *arena.Make<DocumentType>(doctype.name.View(), doctype.publicId.View(), doctype.systemId.View()));
    if (SetsQuirksMode(doctype))
        document.quirksMode = QuirksMode::Quirks;
    insertionMode = Mode::BeforeHtml;
}

void TreeConstructor::ProcessBeforeHtml(Token& token) {
    if (HandlesCommentOrDoctype(token, document, Error::DoctypeBeforeHtml))
        return;
    if (StartTagId(token) == Html) {
        OpenHtmlElement(CreateElementForToken(AsTag(token), NamespaceNumber::Html));
    } else if (IsEndTagOtherThan(kEndTagsBeforeBody, token)) {
        Ignore(Error::EndTagBeforeHtml, token);
    } else {
        InsertImpliedHtmlElement();
        Reprocess(token);
    }
}

void TreeConstructor::ProcessBeforeHead(Token& token) {
    if (HandlesCommentOrDoctype(token, *CurrentNode(), Error::DoctypeBeforeHead))
        return;
    if (StartTagId(token) == Head) {
        InsertHtmlElement(token);
        insertionMode = Mode::InHead;
    } else if (StartTagId(token) == Html) {
        ProcessInBody(token);
    } else if (IsEndTagOtherThan(kEndTagsBeforeBody, token)) {
        Ignore(Error::EndTagBeforeHead, token);
    } else {
        InsertImpliedHead(token);
    }
}

// Unlike the standard, noframes is an ordinary element here and everywhere else, and what these rules insert is never
// foster-parented.
void TreeConstructor::ProcessInHead(Token& token) {
    if (HandlesCommentOrDoctype(token, *CurrentNode(), Error::DoctypeInHead))
        return;
    const TagId start = StartTagId(token);
    if (kVoidHeadContent.Contains(start)) {
        InsertVoidElement(token);
    } else if (start == Head) {
        Ignore(Error::HeadInHead, token);
    } else if (start == Html) {
        ProcessInBody(token);
    } else if (start == Noscript) {
        InsertHtmlElement(token);
        insertionMode = Mode::InHeadNoscript;
    } else if (start == Script) {
        InsertScriptElementInHead(token);
    } else if (start == Style || start == Title) {
        ParseRawTextElement(token, start == Style ? HtmlTokenizerState::RawText : HtmlTokenizerState::Rcdata);
    } else if (EndTagId(token) == Head) {
        openElements.PopCurrentNode();
        insertionMode = Mode::AfterHead;
    } else if (IsEndTagOtherThan(kEndTagsBeforeBody, token)) {
        Ignore(Error::EndTagInHead, token);
    } else {
        CloseHeadAndReprocess(token);
    }
}

// Unlike the standard, a comment ends the noscript element.
void TreeConstructor::ProcessInHeadNoscript(Token& token) {
    const TagId start = StartTagId(token);
    if (token.type == MarkupTokenType::Doctype) {
        Ignore(Error::DoctypeInHeadNoscript, token);
    } else if (start == Html) {
        ProcessInBody(token);
    } else if (EndTagId(token) == Noscript) {
        openElements.PopCurrentNode();
        insertionMode = Mode::InHead;
    } else if (kNoscriptContent.Contains(start)) {
        ProcessInHead(token);
    } else if (start == Head || start == Noscript || IsEndTagOtherThan({Br}, token)) {
        Ignore(Error::UnexpectedInHeadNoscript, token);
    } else {
        Report(Error::UnexpectedInHeadNoscript, token);
        ReprocessAfterEndTag(Noscript, token);
    }
}

// Unlike the standard, frameset has no rule of its own: it brings the body about, and is ignored there.
void TreeConstructor::ProcessAfterHead(Token& token) {
    if (HandlesCommentOrDoctype(token, *CurrentNode(), Error::DoctypeAfterHead))
        return;
    const TagId start = StartTagId(token);
    if (start == Body) {
        InsertHtmlElement(token);
        framesetOk = false;
        insertionMode = Mode::InBody;
    } else if (start == Html) {
        ProcessInBody(token);
    } else if (kHeadContent.Contains(start)) {
        Report(Error::HeadContentAfterHead, token);
        openElements.PushOpenElement(*headElement);
        ProcessInHead(token);
        openElements.RemoveFromStack(*headElement);
    } else if (start == Head) {
        Ignore(Error::HeadAfterHead, token);
    } else if (IsEndTagOtherThan(kEndTagsAfterHead, token)) {
        Ignore(Error::EndTagAfterHead, token);
    } else {
        InsertImpliedBody(token);
    }
}

void TreeConstructor::ProcessText(Token& token) {
    if (token.type == MarkupTokenType::EndOfFile) {
        Report(Error::EndInText, token);
        openElements.PopCurrentNode();
        ReprocessIn(originalInsertionMode, token);
    } else if (token.IsEndTag()) {
        openElements.PopCurrentNode();
        insertionMode = originalInsertionMode;
    }
}

// Unlike the standard, these modes count the vertical tab as white space.
void TreeConstructor::ProcessCharacterBeforeBody(char16_t unit, TextOffset position) {
    if (QuorvaneFilters::IsAsciiSpace(unit)) {
        if (insertionMode >= Mode::InHead)
            InsertCharacter(unit);
        return;
    }
    // Each step leads to a later mode, and the last to the body.
    if (insertionMode == Mode::Initial) {
        document.quirksMode = QuirksMode::Quirks;
        insertionMode = Mode::BeforeHtml;
    }
    if (insertionMode == Mode::BeforeHtml)
        InsertImpliedHtmlElement();
    if (insertionMode == Mode::BeforeHead)
        ActAsStartTag(Head, position);
    if (insertionMode == Mode::InHeadNoscript) {
        errors.ReportParseError(Error::UnexpectedInHeadNoscript, position);
        ActAsEndTag(Noscript, position);
    }
    if (insertionMode == Mode::InHead)
        ActAsEndTag(Head, position);
    ActAsStartTag(Body, position);
    framesetOk = true;
    ProcessCharacterInBody(unit, position);
}

void TreeConstructor::OpenHtmlElement(Element& html) {
    document.AppendChild(arena, html);
    openElements.PushOpenElement(html);
    insertionMode = Mode::BeforeHead;
}

// It is an HTML element in Xml mode too, which is what brings unmatched end tags to the insertion modes.
void TreeConstructor::InsertImpliedHtmlElement() {
    OpenHtmlElement(*arena.Make<Element>(SourceTag{tokenizer.Names().Intern(Html)}));
}

void TreeConstructor::InsertImpliedHead(Token& token) {
    ReprocessAfterStartTag(Head, token);
}

void TreeConstructor::InsertImpliedBody(Token& token) {
    ActAsStartTag(Body, token.position);
    framesetOk = true;
    Reprocess(token);
}

void TreeConstructor::CloseHeadAndReprocess(Token& token) {
    ReprocessAfterEndTag(Head, token);
}

void TreeConstructor::InsertScriptElementInHead(Token& tag) {
    ParseRawTextElement(tag, HtmlTokenizerState::ScriptData);
}

}  // namespace Parsers
