// The states that read tags and their attributes. Nearly all the time of a parse is spent here.
#include <algorithm>
#include <utility>

#include "common/ascii.h"
#include "common/result_codes.h"
#include "markup/dom/markup_text.h"
#include "markup/tokenizer/html_tokenizer.h"

namespace Parsers {
namespace {

using QuorvaneFilters::IsAsciiDigit;
using QuorvaneFilters::IsAsciiLetter;
using QuorvaneFilters::IsAsciiUpper;

/// Units that a tag or attribute name takes as they are. Any other goes through the state's full rule.
auto IsPlainNameUnit(bool foldsCase) {
    return [foldsCase](char16_t unit) { return unit > u'>' ? !(foldsCase && IsAsciiUpper(unit)) : IsAsciiDigit(unit); };
}

/// Units that are out of place in an attribute's name or unquoted value, but taken all the same.
bool IsOddInName(char16_t unit) {
    return unit == u'"' || unit == u'\'' || unit == u'<' || unit == u'=';
}

bool IsOddInValue(char16_t unit) {
    return IsOddInName(unit) || unit == u'`';
}

}  // namespace

void HtmlTokenizer::TagOpenState() {
    const char16_t unit = stream.Advance();
    if (IsAsciiLetter(unit)) {
        StartTagName();
    } else if (unit == u'/') {
        pendingTag.Start(MarkupTokenType::EndTag, stream.Offset());
        SwitchState(State::EndTagOpen);
        EndTagOpenState();
    } else if (unit == u'!') {
        SwitchState(State::MarkupDeclarationOpen);
    } else if (unit == u'?') {
        Report(Error::QuestionMarkInTagOpen);
        SwitchState(State::BogusComment);
    } else {
        ReportCurrent(Error::UnexpectedInTagOpen);
        EmitCharacter(u'<');
        Reconsume(State::Data);
    }
}

void HtmlTokenizer::EndTagOpenState() {
    const char16_t unit = stream.Advance();
    if (IsAsciiLetter(unit)) {
        StartTagName();
    } else if (unit == u'>') {
        Report(Error::EmptyEndTag);
        SwitchState(State::Data);
    } else if (stream.AtEnd()) {
        ReconsumeEnd(Error::EndInEndTagOpen);
        EmitCharacters(u"</");
    } else {
        ReportCurrent(Error::UnexpectedInEndTagOpen);
        SwitchState(State::BogusComment);
    }
}

// A ':' is kept here and in attribute names: the name pool splits the finished name.
void HtmlTokenizer::TagNameState() {
    pendingTagName.Append(arena, stream.ConsumeWhile(IsPlainNameUnit(FoldsCase())));
    if (EndsTagPart(stream.Advance()))
        return;
    if (stream.AtEnd())
        ReconsumeEnd(Error::EndInTagName);
    else
        AppendCurrent(pendingTagName, Error::NullInTagName, FoldsCase());
}

void HtmlTokenizer::BeforeAttributeNameState() {
    if (EndsTagPart(stream.Advance()))
        return;
    if (stream.AtEnd())
        ReconsumeEnd(Error::EndBeforeOrInAttributeName);
    else
        StartAttribute(Error::NullBeforeAttributeName, Error::UnexpectedBeforeAttributeName);
}

void HtmlTokenizer::AttributeNameState() {
    currentAttribute.written.Append(arena, stream.ConsumeWhile(IsPlainNameUnit(FoldsCase())));
    const char16_t unit = stream.Advance();
    if (unit == u'=' || IsHtmlSpace(unit)) {
        FinishAttribute();
        SwitchState(unit == u'=' ? State::BeforeAttributeValue : State::AfterAttributeName);
    } else if (unit == u'/' || unit == u'>') {
        FinishAttribute();
        EndsTagPart(unit);
    } else if (stream.AtEnd()) {
        FinishAttribute();
        ReconsumeEnd(Error::EndBeforeOrInAttributeName);
    } else {
        if (IsOddInName(unit) || (unit == u':' && mode == ParserMode::Html))
            ReportCurrent(Error::UnexpectedInAttributeName);
        AppendCurrent(currentAttribute.written, Error::NullInAttributeName, FoldsCase());
    }
}

void HtmlTokenizer::AfterAttributeNameState() {
    const char16_t unit = stream.Advance();
    if (IsHtmlSpace(unit) || EndsTagPart(unit))
        return;
    if (unit == u'=')
        SwitchState(State::BeforeAttributeValue);
    else if (stream.AtEnd())
        ReconsumeEnd(Error::EndAfterAttributeName);
    else
        StartAttribute(Error::NullAfterAttributeName, Error::UnexpectedAfterAttributeName);
}

void HtmlTokenizer::BeforeAttributeValueState() {
    const char16_t unit = stream.Advance();
    if (unit == u'"') {
        SwitchState(State::AttributeValueDoubleQuoted);
    } else if (unit == u'\'') {
        SwitchState(State::AttributeValueSingleQuoted);
    } else if (unit == u'&') {
        Reconsume(State::AttributeValueUnquoted);
    } else if (unit == u'>') {
        Report(Error::MissingAttributeValue);
        EmitTag();
    } else if (stream.AtEnd()) {
        ReconsumeEnd(Error::EndBeforeAttributeValue);
    } else if (!IsHtmlSpace(unit)) {
        if (IsOddInValue(unit))
            Report(Error::UnexpectedBeforeAttributeValue);
        AppendCurrent(currentAttribute.value, Error::NullBeforeAttributeValue);
        SwitchState(State::AttributeValueUnquoted);
    }
}

void HtmlTokenizer::AttributeValueQuotedState(char16_t quote) {
    const auto isPlain = [quote](char16_t unit) {
        return unit > u'\'' || (unit != quote && unit != u'&' && unit != 0);
    };
    currentAttribute.value.Append(arena, stream.ConsumeWhile(isPlain));
    const char16_t unit = stream.Advance();
    if (unit == quote) {
        SwitchState(State::AfterAttributeValueQuoted);
    } else if (unit == u'&') {
        additionalAllowedCharacter = quote;
        SwitchState(State::CharacterReferenceInAttributeValue);
    } else if (stream.AtEnd()) {
        ReconsumeEnd(Error::EndInQuotedValue);
    } else {
        AppendCurrent(currentAttribute.value, Error::NullInQuotedValue);
    }
}

void HtmlTokenizer::AttributeValueUnquotedState() {
    const char16_t unit = stream.Advance();
    if (IsHtmlSpace(unit) || unit == u'>') {
        EndsTagPart(unit);
    } else if (unit == u'&') {
        additionalAllowedCharacter = u'>';
        SwitchState(State::CharacterReferenceInAttributeValue);
    } else if (stream.AtEnd()) {
        ReconsumeEnd(Error::EndInUnquotedValue);
    } else {
        if (IsOddInValue(unit))
            ReportCurrent(Error::UnexpectedInUnquotedValue);
        AppendCurrent(currentAttribute.value, Error::NullInUnquotedValue);
    }
}

void HtmlTokenizer::AfterAttributeValueQuotedState() {
    if (EndsTagPart(stream.Advance()))
        return;
    if (stream.AtEnd())
        return ReconsumeEnd(Error::EndAfterQuotedValue);
    ReportCurrent(Error::UnexpectedAfterQuotedValue);
    Reconsume(State::BeforeAttributeName);
}

void HtmlTokenizer::SelfClosingStartTagState() {
    if (stream.Advance() == u'>') {
        pendingTag.selfClosing = true;
        EmitTag();
    } else if (stream.AtEnd()) {
        ReconsumeEnd(Error::EndInSelfClosingTag);
    } else {
        ReportCurrent(Error::UnexpectedInSelfClosingTag);
        Reconsume(State::BeforeAttributeName);
    }
}

// What white space, '/' and '>' do behind a tag's name or an attribute. False for any other unit.
bool HtmlTokenizer::EndsTagPart(char16_t unit) {
    if (unit == u'>')
        EmitTag();
    else if (IsHtmlSpace(unit))
        SwitchState(State::BeforeAttributeName);
    else if (unit == u'/')
        SwitchState(State::SelfClosingStartTag);
    else
        return false;
    return true;
}

// The letter is input, so the next step would read the rest of the name: it is taken at once.
void HtmlTokenizer::StartTagName() {
    StartName(FoldsCase());
    SwitchState(State::TagName);
    TagNameState();
}

void HtmlTokenizer::StartName(bool lowerCase) {
    pendingTagName = {};
    AppendCurrent(pendingTagName, Error::NullInTagName, lowerCase);
}

void HtmlTokenizer::StartAttribute(Error nullError, Error unexpectedError) {
    StoreAttribute();
    if (IsOddInName(stream.Current()))
        ReportCurrent(unexpectedError);
    currentAttribute.written = currentAttribute.value = {};
    currentAttribute.position = stream.Offset();
    AppendCurrent(currentAttribute.written, nullError, FoldsCase());
    SwitchState(State::AttributeName);
}

void HtmlTokenizer::FinishAttribute() {
    const MarkupName& name = names.Intern(currentAttribute.written.View());
    if (!name.qualified.empty())
        currentAttribute.name = &name;
}

void HtmlTokenizer::StoreAttribute() {
    const MarkupName* name = std::exchange(currentAttribute.name, nullptr);
    if (name == nullptr)
        return;
    const std::size_t count = pendingTag.Attributes().size();
    if (count == TagToken::kMaxAttributes)
        Fail(QuorvaneFilters::FilterResult::Failed);
    if (count == pendingTag.Room())
        GrowPendingTag();
    pendingTag.AddAttribute(BasicAttribute(*name, currentAttribute.value.View()), currentAttribute.position);
}

// The lists double, and each growth is charged before it is allocated, with the old room still held while it is
// copied. The charge is kept from tag to tag, as the room is.
void HtmlTokenizer::GrowPendingTag() {
    constexpr std::size_t kFirstRoom = 16;
    const std::size_t room = std::min(std::max(2 * pendingTag.Room(), kFirstRoom), TagToken::kMaxAttributes);
    pendingTagCharge = QuorvaneFilters::MemoryCharge(ceiling, TagToken::BytesFor(room));
    pendingTag.Reserve(room);
}

// The standard drops a repeated attribute as soon as its name is read. Here the tag drops them all when it is complete,
// and they are reported then, which changes only when the reports come: before the rest of the tag's errors or after.
void HtmlTokenizer::EmitTag() {
    StoreAttribute();
    for (const auto& [attribute, position] : pendingTag.Complete())
        errors.ReportTextError(Error::DuplicateAttribute, attribute.QualifiedName(), position);
    pendingTag.SetName(names.Intern(pendingTagName.View()));
    if (pendingTag.IsStartTag())
        lastStartTag = &pendingTag.FullName();
    SwitchState(State::Data);
    EmitToken(pendingTag);
}

}  // namespace Parsers
