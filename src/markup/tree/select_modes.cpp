// The insertion modes "in select" and "in select in table".
#include "markup/tree/tag_groups.h"
#include "markup/tree/tree_constructor.h"

namespace Parsers {
namespace {

using enum TagId;

// Tags that close a select standing in a table, both as start tags and as end tags.
constexpr TagSet kEndsSelectInTable = kTableElements.With({Caption, Td, Th});

}  // namespace

void TreeConstructor::ProcessInSelect(Token& token) {
    if (token.IsStartTag())
        ProcessStartTagInSelect(AsTag(token));
    else if (token.IsEndTag())
        ProcessEndTagInSelect(AsTag(token));
    else if (!HandlesCommentOrDoctype(token, *CurrentNode(), Error::DoctypeInSelect))
        ReportUnlessAtRoot(Error::EndInSelect, token);
}

void TreeConstructor::ProcessStartTagInSelect(TagToken& tag) {
    const TagId id = tag.TagId();
    if (id == Html) {
        ProcessInBody(tag);
    } else if (id == Option || id == Optgroup) {
        // An open option is closed before an optgroup, since it lies on top of it. With select,
        // optgroup, option open, a new optgroup start tag closes the option, then the old
        // optgroup, and is then inserted into the select.
        if (openElements.CurrentIs(Option))
            ActAsEndTag(Option, tag.position);
        if (id == Optgroup && openElements.CurrentIs(Optgroup))
            ActAsEndTag(Optgroup, tag.position);
        InsertHtmlElement(tag);
    } else if (id == Select) {
        Report(Error::SelectInSelect, tag);
        // The tag only closes the open select; it is not processed again, so no second select is
        // opened.
        ActAsEndTag(Select, tag.position);
    } else if (id == Input || id == Keygen || id == Textarea) {
        Report(Error::InputInSelect, tag);
        // Here the tag does count after the select is closed: it is handled again in the mode that
        // then applies.
        ReprocessAfterEndTag(Select, tag);
    } else if (id == Script) {
        ProcessInHead(tag);
    } else {
        Ignore(Error::UnexpectedInSelect, tag);
    }
}

void TreeConstructor::ProcessEndTagInSelect(TagToken& tag) {
    const TagId id = tag.TagId();
    if (id == Select) {
        openElements.PopUntilPopped(Select);
        ResetInsertionMode();
        return;
    }
    if (id != Option && id != Optgroup)
        return Ignore(Error::UnexpectedInSelect, tag);
    // Closes an option that lies directly in an optgroup, so that the test below finds the
    // optgroup current. Index size() - 2 exists because the option lies above the html entry.
    if (id == Optgroup && openElements.CurrentIs(Option) && openElements[openElements.size() - 2].TagId() == Optgroup)
        ActAsEndTag(Option, tag.position);
    if (openElements.CurrentIs(id))
        openElements.PopCurrentNode();
    else
        Ignore(id == Option ? Error::OptionNotCurrent : Error::OptgroupNotCurrent, tag);
}

void TreeConstructor::ProcessCharacterInSelect(char16_t unit, TextOffset position) {
    // A null character is reported and dropped.
    if (unit == 0)
        errors.ReportParseError(Error::NullInSelect, position);
    else
        InsertCharacter(unit);
}

void TreeConstructor::ProcessInSelectInTable(Token& token) {
    if (kEndsSelectInTable.Contains(StartTagId(token))) {
        Report(Error::TableStartTagInSelect, token);
        ReprocessAfterEndTag(Select, token);
    } else if (const TagId end = EndTagId(token); kEndsSelectInTable.Contains(end)) {
        Report(Error::TableEndTagInSelect, token);
        // The select is closed only if the element that the end tag names is open in table scope.
        // A td end tag with no open td leaves the select as it is.
        ReprocessIf(openElements.HasElementInScope(end, ScopeKind::Table) && ActAsEndTag(Select, token.position),
                    token);
    } else {
        ProcessInSelect(token);
    }
}

}  // namespace Parsers
