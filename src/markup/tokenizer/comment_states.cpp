// The states behind "<!": comments, bogus comments and CDATA sections.
#include "common/unicode.h"
#include "markup/dom/markup_text.h"
#include "markup/tokenizer/html_tokenizer.h"
#include "markup/tree/tree_constructor.h"

namespace Parsers {
namespace {

constexpr std::u16string_view kCommentOpen = u"--";
constexpr std::u16string_view kDoctypeKeyword = u"doctype";
constexpr std::u16string_view kCdataOpen = u"[CDATA[";
constexpr std::u16string_view kCdataClose = u"]]>";

// Without a constructor or a current node the answer is no, and "<![CDATA[" then becomes a bogus
// comment, just as it does inside an HTML element.
bool AllowsCdata(const TreeConstructor* constructor) {
    const Element* const current = constructor != nullptr ? constructor->CurrentNode() : nullptr;
    return current != nullptr && current->namespaceNumber != NamespaceNumber::Html;
}

}  // namespace

// Peek looks at the units behind the '!' and nothing is consumed until one of the openings
// matches. "--" and "[CDATA[" have to match exactly, the doctype keyword in any case. If none
// does, the '!' is still the current unit for the bogus comment.
void HtmlTokenizer::MarkupDeclarationOpenState() {
    if (stream.Peek(kCommentOpen.size()) == kCommentOpen) {
        stream.Consume(kCommentOpen.size());
        pendingComment = CommentToken(stream.Offset());
        SwitchState(State::CommentStart);
    } else if (LowercaseEquals(stream.Peek(kDoctypeKeyword.size()), kDoctypeKeyword)) {
        stream.Consume(kDoctypeKeyword.size());
        pendingDoctype = DoctypeToken(stream.Offset());
        SwitchState(State::Doctype);
    } else if (stream.Peek(kCdataOpen.size()) == kCdataOpen && AllowsCdata(treeConstructor)) {
        stream.Consume(kCdataOpen.size());
        SwitchState(State::CdataSection);
    } else {
        ReportCurrent(Error::UnknownMarkupDeclaration);
        SwitchState(State::BogusComment);
    }
}

// Unlike the standard's, the text starts with the unit that led here even when that is the '!'. Xml mode drops it,
// which is the end of XML declarations and processing instructions.
void HtmlTokenizer::BogusCommentState() {
    const bool keepsText = mode == ParserMode::Html;
    pendingComment = CommentToken();
    // The current unit is handled before the first Advance, which is how the '!' gets in: "<!x>"
    // gives the comment "!x". The loop stops on the '>' or at the end of the input.
    do {
        if (keepsText && stream.Current() == 0)
            pendingComment.data.Append(arena, QuorvaneFilters::kReplacementCharacter);
        else if (keepsText)
            pendingComment.data.Append(arena, stream.CurrentText());
    } while (stream.Advance() != u'>' && !stream.AtEnd());

    pendingComment.position = stream.Offset();
    if (keepsText)
        EmitComment();
    else
        SwitchState(State::Data);
    // Lets the Data state come upon the end of the input for itself.
    if (stream.AtEnd())
        stream.Unconsume();
}

void HtmlTokenizer::CommentStartState() {
    const char16_t unit = stream.Advance();
    if (unit == u'-') {
        SwitchState(State::CommentStartDash);
    } else if (unit == u'>') {
        // "<!-->" is an empty comment, with an error.
        Report(Error::CloseInCommentStart);
        EmitComment();
    } else if (!EndsCommentEarly(Error::EndInCommentStart)) {
        ContinueComment({}, Error::NullInCommentStart);
    }
}

void HtmlTokenizer::CommentStartDashState() {
    const char16_t unit = stream.Advance();
    if (unit == u'-') {
        SwitchState(State::CommentEnd);
    } else if (unit == u'>') {
        Report(Error::CloseInCommentStartDash);
        EmitComment();
    } else if (!EndsCommentEarly(Error::EndInCommentStartDash)) {
        // The dash that led to this state turns out to be text: "<!---a" starts the comment with
        // "-a".
        ContinueComment(u"-", Error::NullInCommentStartDash);
    }
}

void HtmlTokenizer::CommentState() {
    // Only a '-' or a 0 needs a closer look. Advance gives 0 both for a NUL and at the end of the
    // input, and EndsCommentEarly tells the two apart.
    pendingComment.data.Append(arena, stream.ConsumeWhile([](char16_t unit) { return unit != u'-' && unit != 0; }));
    if (stream.Advance() == u'-')
        SwitchState(State::CommentEndDash);
    else if (!EndsCommentEarly(Error::EndInComment))
        ContinueComment({}, Error::NullInComment);
}

void HtmlTokenizer::CommentEndDashState() {
    if (stream.Advance() == u'-')
        SwitchState(State::CommentEnd);
    else if (!EndsCommentEarly(Error::EndInCommentEndDash))
        ContinueComment(u"-", Error::NullInCommentEndDash);
}

void HtmlTokenizer::CommentEndState() {
    const char16_t unit = stream.Advance();
    if (unit == u'>') {
        EmitComment();
    } else if (unit == u'!') {
        Report(Error::BangInCommentEnd);
        SwitchState(State::CommentEndBang);
    } else if (unit == u'-') {
        Report(Error::DashInCommentEnd);
        // The state does not change, so the last two dashes are always the ones held back:
        // "<!--a--->" gives "a-".
        pendingComment.data.Append(arena, u'-');
    } else if (!EndsCommentEarly(Error::EndInCommentEnd)) {
        // A NUL gets its own error in ContinueComment and would otherwise be reported twice.
        if (unit != 0)
            ReportCurrent(Error::UnexpectedInCommentEnd);
        ContinueComment(u"--", Error::NullInCommentEnd);
    }
}

void HtmlTokenizer::CommentEndBangState() {
    constexpr std::u16string_view kHeldBack = u"--!";
    const char16_t unit = stream.Advance();
    if (unit == u'>') {
        EmitComment();
    } else if (unit == u'-') {
        // The three held-back units are text after all, but the new '-' may begin the real end, so
        // it is held back in its turn. ContinueComment would add it to the text at once.
        pendingComment.data.Append(arena, kHeldBack);
        SwitchState(State::CommentEndDash);
    } else if (!EndsCommentEarly(Error::EndInCommentEndBang)) {
        ContinueComment(kHeldBack, Error::NullInCommentEndBang);
    }
}

// Reads the whole section.
void HtmlTokenizer::CdataSectionState() {
    // Set up front, since each way out of the loop leads to Data.
    SwitchState(State::Data);
    for (;;) {
        EmitRun(stream.ConsumeWhile([](char16_t unit) { return unit != kCdataClose.front() && unit != 0; }));
        if (stream.Peek(kCdataClose.size()) == kCdataClose) {
            stream.Consume(kCdataClose.size());
            return;
        }
        // A ']' that does not begin "]]>" is text, so "a]]b" comes through whole. A 0 is either
        // the end, which is put back for the Data state, or a NUL, which is passed on as a
        // character.
        if (stream.Advance() != 0)
            EmitRun(stream.CurrentText());
        else if (stream.AtEnd())
            return stream.Unconsume();
        else
            EmitCharacter(0);
    }
}

// True means that the comment has been emitted and the caller must not add to it. Dashes held back
// at that point are lost: "<!--a-" gives "a".
bool HtmlTokenizer::EndsCommentEarly(Error endError) {
    if (!stream.AtEnd())
        return false;
    ReconsumeEnd(endError);
    EmitComment();
    return true;
}

// `heldBack` looked like the start of the comment's end, but the current unit shows that it is text.
void HtmlTokenizer::ContinueComment(std::u16string_view heldBack, Error nullError) {
    // Goes in before the current unit to keep the order of the input. It is empty when nothing was
    // held back.
    pendingComment.data.Append(arena, heldBack);
    AppendCurrent(pendingComment.data, nullError);
    SwitchState(State::Comment);
}

void HtmlTokenizer::EmitComment() {
    SwitchState(State::Data);
    EmitToken(pendingComment);
}

}  // namespace Parsers
