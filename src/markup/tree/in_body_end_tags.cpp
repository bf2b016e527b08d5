#include <utility>

#include "markup/tree/tag_groups.h"
#include "markup/tree/tree_constructor.h"

namespace Parsers {
namespace {

using enum TagId;

constexpr TagSet kBlockEndTags = kBlocks.With({Button, Listing, Pre});

}  // namespace

// Unlike the standard, html has no rule of its own, and br makes no element.
void TreeConstructor::ProcessEndTagInBody(TagToken& tag) {
    if (mode == ParserMode::Xml)
        return ProcessOtherEndTagInBody(tag);

    const TagId id = tag.TagId();
    if (tag.FullName().category == ElementCategory::Formatting) {
        RunAdoptionAgency(tag);
    } else if (kBlockEndTags.Contains(id)) {
        CloseElementInScope(tag, ScopeKind::Default, Error::BlockNotInScope);
    } else if (kObjects.Contains(id)) {
        if (CloseElementInScope(tag, ScopeKind::Default, Error::ObjectNotInScope))
            activeFormatting.ClearFormattingToLastMarker();
    } else if (id == Body) {
        if (!openElements.HasElementInScope(Body))
            return Ignore(Error::BodyNotInScope, tag);
        insertionMode = Mode::AfterBody;
    } else if (id == Br) {
        Ignore(Error::BrEndTag, tag);
    } else if (id == Dd || id == Dt) {
        CloseElementInScope(tag, ScopeKind::Default, Error::DefinitionNotInScope);
    } else if (id == Li) {
        CloseElementInScope(tag, ScopeKind::ListItem, Error::ListItemNotInScope);
    } else if (id == P) {
        ProcessParagraphEndTag(tag);
    } else if (id == Form) {
        ProcessFormEndTag(tag);
    } else if (kHeadings.Contains(id)) {
        ProcessHeadingEndTag(tag);
    } else {
        ProcessOtherEndTagInBody(tag);
    }
}

// False when the tag was ignored.
bool TreeConstructor::CloseElementInScope(TagToken& tag, ScopeKind scope, Error notInScope) {
    if (!openElements.HasElementInScope(tag.TagId(), scope)) {
        Ignore(notInScope, tag);
        return false;
    }
    CloseElement(tag, Error::EndTagClosesOthers);
    return true;
}

void TreeConstructor::CloseElement(const TagToken& tag, Error notCurrent) {
    openElements.GenerateImpliedEndTags(tag.Name());
    if (!openElements.CurrentIs(tag.TagId()))
        Report(notCurrent, tag);
    openElements.PopUntilPopped(tag.TagId());
}

void TreeConstructor::ProcessParagraphEndTag(TagToken& tag) {
    if (openElements.HasElementInScope(P, ScopeKind::Button))
        return CloseElement(tag, Error::EndTagClosesOthers);
    Report(Error::ParagraphNotInScope, tag);
    ReprocessAfterStartTag(P, tag);
}

void TreeConstructor::ProcessFormEndTag(TagToken& tag) {
    const Element* const form = std::exchange(formElement, nullptr);
    if (form == nullptr || !openElements.HasElementInScope(Form))
        return Ignore(Error::FormNotInScope, tag);
    openElements.GenerateAllImpliedEndTags();
    if (CurrentNode() != form)
        Report(Error::FormNotCurrent, tag);
    openElements.RemoveFromStack(*form);
}

void TreeConstructor::ProcessHeadingEndTag(TagToken& tag) {
    if (!openElements.HasHeadingInScope())
        return Ignore(Error::HeadingNotInScope, tag);
    openElements.GenerateAllImpliedEndTags();
    if (!openElements.CurrentIs(tag.TagId()))
        Report(Error::HeadingNotCurrent, tag);
    openElements.PopUntilHeadingPopped();
}

// Unlike the standard, this compares tag ids, and all unknown names share one. That is what closes the mixed-case
// elements of an XML document, in which the nearest unknown element is the right one.
void TreeConstructor::ProcessOtherEndTagInBody(TagToken& tag) {
    const TagId id = tag.TagId();
    // The walk down from the current node stops at the first element with that tag id or of the special category, and
    // the html element at the bottom is special.
    const std::size_t index = openElements.FindTopmostOfTagOrSpecial(id);
    if (openElements[index].TagId() != id)
        return Ignore(Error::EndTagBlockedBySpecialElement, tag);
    if (index == 0) {
        tag.ignored = true;
        return;
    }
    openElements.GenerateImpliedEndTags(tag.Name());
    if (CurrentNode()->Name() != tag.Name())
        Report(Error::EndTagNameDiffers, tag);
    openElements.PopFrom(index);
}

}  // namespace Parsers
