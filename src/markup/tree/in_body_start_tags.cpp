// The insertion mode "in body", but for its end tags.
#include "common/ascii.h"
#include "markup/dom/markup_text.h"
#include "markup/tree/tag_groups.h"
#include "markup/tree/tree_constructor.h"

namespace Parsers {
namespace {

using enum TagId;

constexpr TagSet kMayStayOpen = kTableSections.With({Body, Dd, Dt, Html, Li, P, Td, Th, Tr});
constexpr TagSet kMisplacedInBody = kTableParts.With({Frame, Head});
constexpr TagSet kClosesParagraph =
    kBlocks.With({P, H1, H2, H3, H4, H5, H6, Li, Dd, Dt, Form, Hr, Listing, Pre, Plaintext});
constexpr TagSet kVoidPhrasing = {Area, Br, Embed, Img, Input, Keygen, Wbr};
constexpr TagSet kListItemWrappers = {Address, Div, P};

bool IsTableMode(InsertionMode mode) {
    return mode == InsertionMode::InTable || mode == InsertionMode::InCaption || mode == InsertionMode::InTableBody ||
           mode == InsertionMode::InRow || mode == InsertionMode::InCell;
}

}  // namespace

void TreeConstructor::ProcessInBody(Token& token, Foster foster) {
    if (token.IsStartTag())
        return ProcessStartTagInBody(AsTag(token), foster);
    if (token.IsEndTag())
        return ProcessEndTagInBody(AsTag(token));
    if (HandlesCommentOrDoctype(token, *CurrentNode(), Error::DoctypeOrIsindexInBody))
        return;
    if (openElements.FindTopmost([](const Element& element) { return !kMayStayOpen.Contains(element.TagId()); }))
        Report(Error::UnclosedElementAtEnd, token);
}

void TreeConstructor::ProcessCharacterInBody(char16_t unit, TextOffset position, Foster foster) {
    if (unit == 0)
        return errors.ReportParseError(Error::NullInBody, position);
    ReconstructActiveFormattingElements(foster);
    // Text never goes straight into a table, whichever rule sent it here.
    InsertCharacter(unit, openElements.IsCurrentNodeTableElement() ? Foster::Yes : Foster::No);
    if (!QuorvaneFilters::IsAsciiSpace(unit))
        framesetOk = false;
}

void TreeConstructor::ProcessStartTagInBody(TagToken& tag, Foster foster) {
    if (mode == ParserMode::Xml) {
        InsertHtmlElement(tag);
        PopIfSelfClosing(tag);
    } else if (tag.FullName().category == ElementCategory::Formatting) {
        ProcessFormattingStartTag(tag, foster);
    } else if (!HandlesDocumentStartTag(tag) && !HandlesBlockStartTag(tag, foster) &&
               !HandlesRawTextStartTag(tag, foster) && !HandlesUnformattedStartTag(tag, foster)) {
        ProcessPhrasingStartTag(tag, foster);
    }
}

// The tags that belong somewhere else than in the body.
bool TreeConstructor::HandlesDocumentStartTag(TagToken& tag) {
    const TagId id = tag.TagId();
    if (kHeadContent.Contains(id) || id == Command) {
        ProcessInHead(tag);
    } else if (id == Html) {
        Report(Error::HtmlInBody, tag);
        AddMissingAttributes(tag, openElements[0]);
    } else if (id == Body) {
        Report(Error::BodyInBody, tag);
        tag.ignored = openElements.size() < 2 || openElements[1].TagId() != Body;
        if (!tag.ignored) {
            framesetOk = false;
            AddMissingAttributes(tag, openElements[1]);
        }
    } else if (kMisplacedInBody.Contains(id)) {
        Ignore(Error::MisplacedStartTagInBody, tag);
    } else if (id == Frameset) {
        tag.ignored = true;  // The standard lets it replace an empty body.
    } else if (id == Isindex) {
        Ignore(Error::DoctypeOrIsindexInBody, tag);  // The standard expands it into a form.
    } else {
        return false;
    }
    return true;
}

bool TreeConstructor::HandlesBlockStartTag(TagToken& tag, Foster foster) {
    const TagId id = tag.TagId();
    if (!kClosesParagraph.Contains(id) && id != Table)
        return false;
    if (id == Form && formElement != nullptr) {
        Ignore(Error::NestedForm, tag);
        return true;
    }
    if (id == Li || id == Dd || id == Dt)
        CloseListItem(tag);
    if (id != Table || document.quirksMode != QuirksMode::Quirks)
        CloseParagraph(tag);
    if (kHeadings.Contains(id) && kHeadings.Contains(CurrentNode()->TagId())) {
        Report(Error::NestedHeading, tag);
        openElements.PopCurrentNode();
    }

    if (id == Hr)
        InsertVoidElement(tag, foster);
    else
        InsertHtmlElement(tag, foster);

    skipsLineFeed = id == Listing || id == Pre;
    if (skipsLineFeed || id == Hr || id == Table)
        framesetOk = false;
    if (id == Form)
        formElement = CurrentNode();
    else if (id == Plaintext)
        tokenizer.SwitchState(HtmlTokenizerState::PlainText);
    else if (id == Table)
        insertionMode = Mode::InTable;
    return true;
}

bool TreeConstructor::HandlesRawTextStartTag(TagToken& tag, Foster foster) {
    const TagId id = tag.TagId();
    if (id != Iframe && id != Noembed && id != Textarea && id != Xmp)
        return false;
    if (id == Xmp) {
        CloseParagraph(tag);
        ReconstructActiveFormattingElements(foster);
    }
    if (id != Noembed)
        framesetOk = false;
    skipsLineFeed = id == Textarea;
    ParseRawTextElement(tag, id == Textarea ? HtmlTokenizerState::Rcdata : HtmlTokenizerState::RawText, foster);
    return true;
}

// The remaining tags that do not reopen the formatting elements.
bool TreeConstructor::HandlesUnformattedStartTag(TagToken& tag, Foster foster) {
    const TagId id = tag.TagId();
    if (id == Param || id == Source || id == Track) {
        InsertVoidElement(tag, foster);
    } else if (id == Rp || id == Rt) {
        if (openElements.HasElementInScope(Ruby)) {
            openElements.GenerateAllImpliedEndTags();
            if (!openElements.CurrentIs(Ruby)) {
                Report(Error::MisplacedRubyText, tag);
                openElements.PopUntilPopped(Ruby);  // The standard only reports it.
            }
        }
        InsertHtmlElement(tag, foster);
    } else if (id == Button && openElements.HasElementInScope(Button)) {
        Report(Error::NestedButton, tag);
        ReprocessAfterEndTag(Button, tag);
    } else if (id == Image) {
        Report(Error::ImageTag, tag);
        tag.SetName(tokenizer.Names().Intern(Img));
        ProcessPhrasingStartTag(tag, foster);
    } else {
        return false;
    }
    return true;
}

void TreeConstructor::ProcessFormattingStartTag(TagToken& tag, Foster foster) {
    TagToken endTag = MakeTagToken(MarkupTokenType::EndTag, tag.TagId(), tag.position);
    if (const Element* anchor = tag.TagId() == A ? activeFormatting.FindFormattingElement(A) : nullptr) {
        Report(Error::NestedAnchor, tag);
        RunAdoptionAgency(endTag);
        activeFormatting.RemoveFormattingElement(*anchor);
        openElements.RemoveFromStack(*anchor);
    }
    ReconstructActiveFormattingElements(foster);
    if (tag.TagId() == Nobr && openElements.HasElementInScope(Nobr)) {
        Report(Error::NestedNobr, tag);
        RunAdoptionAgency(endTag);
        ReconstructActiveFormattingElements(foster);
    }
    activeFormatting.PushFormattingElement(InsertHtmlElement(tag, foster));
}

void TreeConstructor::ProcessPhrasingStartTag(TagToken& tag, Foster foster) {
    const TagId id = tag.TagId();
    if ((id == Optgroup || id == Option) && openElements.CurrentIs(Option))
        ActAsEndTag(Option, tag.position);
    ReconstructActiveFormattingElements(foster);

    if (id == Math || id == Svg)
        InsertForeignElement(tag, id == Math ? NamespaceNumber::MathMl : NamespaceNumber::Svg, foster);
    else if (kVoidPhrasing.Contains(id))
        InsertVoidElement(tag, foster);
    else
        InsertHtmlElement(tag, foster);

    if (kObjects.Contains(id))
        activeFormatting.PushMarker();
    else if (id == Select)
        insertionMode = IsTableMode(insertionMode) ? Mode::InSelectInTable : Mode::InSelect;
    if (kObjects.Contains(id) || id == Select || id == Button || (kVoidPhrasing.Contains(id) && !IsHiddenInput(tag)))
        framesetOk = false;
}

void TreeConstructor::CloseParagraph(const Token& cause) {
    if (openElements.HasElementInScope(P, ScopeKind::Button))
        ActAsEndTag(P, cause.position);
}

// An li ends the open li, and a dd or dt the open dd or dt, unless another block stands in between.
void TreeConstructor::CloseListItem(const TagToken& tag) {
    framesetOk = false;
    const auto index = openElements.FindTopmost([](const Element& element) {
        return element.Category() == ElementCategory::Special && !kListItemWrappers.Contains(element.TagId());
    });
    const TagId open = openElements[index.value_or(0)].TagId();
    if (tag.TagId() == Li ? open == Li : open == Dd || open == Dt)
        ActAsEndTag(open, tag.position);
}

bool TreeConstructor::IsHiddenInput(TagToken& tag) {
    const BasicAttribute* const type = tag.TagId() == Input ? tag.FindAttribute(u"type") : nullptr;
    return type != nullptr && LowercaseEquals(type->Value(), u"hidden");
}

}  // namespace Parsers
