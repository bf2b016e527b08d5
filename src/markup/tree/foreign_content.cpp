// The rules for foreign content: SVG and MathML in Html mode, and everything within the root element in Xml mode.
#include "common/unicode.h"
#include "markup/dom/markup_text.h"
#include "markup/tree/tag_groups.h"
#include "markup/tree/tree_constructor.h"

namespace Parsers {
namespace {

using enum TagId;

constexpr TagSet kMathMlTextElements = {Mi, Mo, Mn, Ms, Mtext};
constexpr TagSet kSvgHtmlContainers = {ForeignObject, Desc, Title};
constexpr TagSet kBreakoutTags =
    kHeadings.With({B,    Big,   Blockquote, Body,   Br,     Center,  Code, Dd,    Div,  Dl, Dt, Em,  Embed,
                    Head, Hr,    I,          Img,    Li,     Listing, Menu, Meta,  Nobr, Ol, P,  Pre, Ruby,
                    S,    Small, Span,       Strong, Strike, Sub,     Sup,  Table, Tt,   U,  Ul, Var});

bool BreaksOut(TagToken& tag) {
    if (tag.TagId() != Font)
        return kBreakoutTags.Contains(tag.TagId());
    return tag.FindAttribute(u"color") != nullptr || tag.FindAttribute(u"face") != nullptr ||
           tag.FindAttribute(u"size") != nullptr;
}

}  // namespace

bool TreeConstructor::IsMathMlTextIntegrationPoint(const Element& element) {
    return element.namespaceNumber == NamespaceNumber::MathMl && kMathMlTextElements.Contains(element.TagId());
}

bool TreeConstructor::IsHtmlIntegrationPoint(const Element& element) {
    if (element.namespaceNumber == NamespaceNumber::Svg)
        return kSvgHtmlContainers.Contains(element.TagId());
    if (element.namespaceNumber != NamespaceNumber::MathMl || element.TagId() != AnnotationXml)
        return false;
    const BasicAttribute* const encoding = element.EncodingAttribute();
    return encoding != nullptr && (LowercaseEquals(encoding->Value(), u"text/html") ||
                                   LowercaseEquals(encoding->Value(), u"application/xhtml+xml"));
}

void TreeConstructor::ProcessInForeignContent(Token& token) {
    if (token.IsStartTag())
        ProcessStartTagInForeignContent(AsTag(token));
    else if (token.IsEndTag())
        ProcessEndTagInForeignContent(AsTag(token));
    else
        HandlesCommentOrDoctype(token, *CurrentNode(), Error::DoctypeInForeignContent);
}

void TreeConstructor::ProcessStartTagInForeignContent(TagToken& tag) {
    if (mode == ParserMode::Xml || !BreaksOut(tag))
        return InsertForeignElement(tag, CurrentNode()->namespaceNumber);

    Report(Error::BreakoutFromForeignContent, tag);
    openElements.PopCurrentNode();
    const auto holdsHtml = [](const Element& element) {
        return element.namespaceNumber == NamespaceNumber::Html || IsMathMlTextIntegrationPoint(element) ||
               IsHtmlIntegrationPoint(element);
    };
    openElements.PopFrom(openElements.FindTopmost(holdsHtml).value_or(0) + 1);
    ProcessByInsertionMode(tag);
}

// The standard's rule for an SVG script end tag comes to the same as this one, since no script is run.
//
// Only the element's name is lower-cased. So in Xml mode an end tag with a capital letter matches nothing here, and is
// left to the in-body rule for any other end tag.
//
// In Xml mode in body, whether an end tag is ignored depends on its name and the stack alone, and ignoring it changes
// neither. So a damaged part's run of stray end tags is answered once, unless parse errors are listened for.
void TreeConstructor::ProcessEndTagInForeignContent(TagToken& tag) {
    const bool mayRepeat = mode == ParserMode::Xml && insertionMode == Mode::InBody && !errors.HasListeners();
    if (mayRepeat && &tag.FullName() == lastIgnoredEndTag.name &&
        openElements.Changes() == lastIgnoredEndTag.stackChanges) {
        tag.ignored = true;
        return;
    }

    const std::u16string_view name = tag.Name();
    if (CurrentNode()->Name() != name)
        Report(Error::EndTagNameDiffersInForeignContent, tag);
    const auto index = openElements.FindTopmostHtmlOrNamed(name);
    if (!index)
        tag.ignored = true;
    else if (openElements[*index].namespaceNumber == NamespaceNumber::Html)
        ProcessByInsertionMode(tag);
    else
        openElements.PopFrom(*index);

    if (mayRepeat && tag.ignored && insertionMode == Mode::InBody)
        lastIgnoredEndTag = {&tag.FullName(), openElements.Changes()};
}

void TreeConstructor::ProcessCharacterInForeignContent(char16_t unit) {
    CurrentNode()->AppendText(arena, unit != 0 ? unit : QuorvaneFilters::kReplacementCharacter);
    if (unit != 0 && !IsHtmlSpace(unit))
        framesetOk = false;
}

}  // namespace Parsers
