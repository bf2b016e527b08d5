// The insertion modes from "in table" to "in cell". The scope checks that only a fragment could fail are left out.
#include <algorithm>
#include <utility>

#include "markup/dom/markup_text.h"
#include "markup/tree/tag_groups.h"
#include "markup/tree/tree_constructor.h"

namespace Parsers {
namespace {

using enum TagId;

/// End tags that a table mode ignores, unless it has a rule for them.
constexpr TagSet kStrayEndTags = kTableParts.With({Body, Html});
/// Start tags of the children of a table.
constexpr TagSet kTableChildren = kTableSections.With({Caption, Col, Colgroup});

}  // namespace

void TreeConstructor::ProcessInTable(Token& token) {
    if (HandlesCommentOrDoctype(token, *CurrentNode(), Error::DoctypeInTable))
        return;
    if (token.IsStartTag()) {
        ProcessStartTagInTable(AsTag(token));
    } else if (token.type == MarkupTokenType::EndOfFile) {
        ReportUnlessAtRoot(Error::EndInTable, token);
    } else if (EndTagId(token) == Table) {
        openElements.PopUntilPopped(Table);
        ResetInsertionMode();
    } else if (kStrayEndTags.Contains(EndTagId(token))) {
        token.ignored = true;
    } else {
        ProcessAnythingElseInTable(token);
    }
}

void TreeConstructor::ProcessStartTagInTable(TagToken& tag) {
    const TagId id = tag.TagId();
    if (id == Col) {
        // A col needs a colgroup around it, so one is opened first and the col is then handled in
        // the column group mode.
        ReprocessAfterStartTag(Colgroup, tag);
    } else if (kTableChildren.Contains(id)) {
        // Whatever is open above the table is popped first, so that the new element becomes a
        // child of the table.
        openElements.ClearStackBackToTableContext();
        // The marker separates the formatting elements of the caption from those outside;
        // ProcessInCaption clears back to it when the caption ends.
        if (id == Caption)
            activeFormatting.PushMarker();
        InsertHtmlElement(tag);
        // Col was dealt with above, so what remains besides Caption and Colgroup is a table
        // section.
        insertionMode = id == Caption ? Mode::InCaption : id == Colgroup ? Mode::InColumnGroup : Mode::InTableBody;
    } else if (kTableCells.Contains(id) || id == Tr) {
        // The missing levels are added one mode at a time. A td directly in a table opens a tbody
        // here, then a tr in ProcessInTableBody, and is itself inserted by ProcessInRow.
        ReprocessAfterStartTag(Tbody, tag);
    } else if (id == Table) {
        Report(Error::TableInTable, tag);
        // Tables do not nest directly: the open one is closed, and the new one is handled in the
        // mode that follows.
        ReprocessAfterEndTag(Table, tag);
    } else if (id == Style || id == Script) {
        ProcessInHead(tag);
    } else if (IsHiddenInput(tag)) {
        Report(Error::HiddenInputInTable, tag);
        InsertHtmlElement(tag);
        openElements.PopCurrentNode();
    } else if (id == Form) {
        Report(Error::FormInTable, tag);
        // While formElement is set, a further form is ignored. Otherwise the form is popped at
        // once, so later content does not go inside it, though formElement still refers to it.
        tag.ignored = formElement != nullptr;
        if (!tag.ignored) {
            formElement = &InsertHtmlElement(tag);
            openElements.PopCurrentNode();
        }
    } else {
        ProcessAnythingElseInTable(tag);
    }
}

void TreeConstructor::ProcessAnythingElseInTable(Token& token) {
    Report(Error::FosterParented, token);
    ProcessInBody(token, Foster::Yes);
}

// Starts a new run of characters, replacing the previous one, and remembers the table mode to
// which ProcessInTableText returns.
void TreeConstructor::StartInTableText(char16_t unit) {
    pendingTableCharacters.assign(1, unit);
    originalInsertionMode = std::exchange(insertionMode, Mode::InTableText);
}

void TreeConstructor::ProcessInTableText(Token& token) {
    // The run is judged as a whole, which is why it is buffered. One unit that is not a space
    // sends the spaces around it to the foster parent too: a space, x and a space give three
    // errors and three fostered characters.
    const bool isBlank = std::ranges::all_of(pendingTableCharacters, IsHtmlSpace);
    for (const char16_t unit : pendingTableCharacters) {
        if (isBlank) {
            InsertCharacter(unit);
        } else {
            errors.ReportParseError(Error::FosterParented, token.position);
            ProcessCharacterInBody(unit, token.position, Foster::Yes);
        }
    }
    // The token that ended the run has not been handled yet, so it goes to the mode that was in
    // force before the run.
    ReprocessIn(originalInsertionMode, token);
}

void TreeConstructor::ProcessInCaption(Token& token) {
    const TagId end = EndTagId(token);
    if (end == Caption) {
        CloseElement(AsTag(token), Error::CaptionNotCurrent);
        activeFormatting.ClearFormattingToLastMarker();
        insertionMode = Mode::InTable;
    } else if (kTableParts.Contains(StartTagId(token)) || end == Table) {
        // Closes the caption first, then lets the table mode handle the token.
        ReprocessAfterEndTag(Caption, token);
    } else if (kStrayEndTags.Contains(end)) {
        Ignore(Error::EndTagInCaption, token);
    } else {
        ProcessInBody(token);
    }
}

void TreeConstructor::ProcessInColumnGroup(Token& token) {
    if (HandlesCommentOrDoctype(token, *CurrentNode(), Error::UnexpectedInColumnGroup))
        return;
    if (StartTagId(token) == Html) {
        ProcessInBody(token);
    } else if (StartTagId(token) == Col) {
        InsertVoidElement(token);
    } else if (EndTagId(token) == Colgroup) {
        // Relies on the colgroup being the current node, as no search is made for it.
        openElements.PopCurrentNode();
        insertionMode = Mode::InTable;
    } else if (EndTagId(token) == Col) {
        Ignore(Error::UnexpectedInColumnGroup, token);
    } else {
        ProcessAnythingElseInColumnGroup(token);
    }
}

void TreeConstructor::ProcessAnythingElseInColumnGroup(Token& token) {
    ReprocessAfterEndTag(Colgroup, token);
}

void TreeConstructor::ProcessCharacterInColumnGroup(char16_t unit, TextOffset position) {
    if (IsHtmlSpace(unit))
        return InsertCharacter(unit);
    // Closing the colgroup changes the insertion mode, so the call below hands the same unit to
    // the new mode.
    ActAsEndTag(Colgroup, position);
    ProcessCharacterByInsertionMode(unit, position);
}

void TreeConstructor::ProcessInTableBody(Token& token) {
    const TagId start = StartTagId(token);
    const TagId end = EndTagId(token);
    if (start == Tr) {
        openElements.ClearStackBackToTableBodyContext();
        InsertHtmlElement(token);
        insertionMode = Mode::InRow;
    } else if (kTableCells.Contains(start)) {
        Report(Error::CellWithoutRow, token);
        ReprocessAfterStartTag(Tr, token);
    } else if (kTableChildren.Contains(start) || end == Table) {
        openElements.ClearStackBackToTableBodyContext();
        // After the clearing, the current node is the open section, so its tag id tells which one
        // to close. A caption start tag in a tbody closes the tbody and is then handled in the
        // table mode.
        ReprocessAfterEndTag(CurrentNode()->TagId(), token);
    } else if (kTableSections.Contains(end)) {
        // The end tag must name the section that is open; one for another kind of section is
        // ignored and pops nothing.
        if (!openElements.HasElementInScope(end, ScopeKind::Table))
            return Ignore(Error::SectionNotInScope, token);
        openElements.ClearStackBackToTableBodyContext();
        openElements.PopCurrentNode();
        insertionMode = Mode::InTable;
    } else if (kStrayEndTags.Contains(end)) {
        Ignore(Error::EndTagInTableBody, token);
    } else {
        ProcessInTable(token);
    }
}

void TreeConstructor::ProcessInRow(Token& token) {
    const TagId start = StartTagId(token);
    const TagId end = EndTagId(token);
    if (kTableCells.Contains(start)) {
        openElements.ClearStackBackToTableRowContext();
        InsertHtmlElement(token);
        insertionMode = Mode::InCell;
        // Pairs with the clearing in ProcessInCell, so that formatting begun in one cell does not
        // carry over into the next.
        activeFormatting.PushMarker();
    } else if (kTableParts.Contains(start) || end == Table) {
        // Each mode closes its own level and passes the token on. A table end tag in a row closes
        // the row here, the section in ProcessInTableBody and the table in ProcessInTable.
        ReprocessAfterEndTag(Tr, token);
    } else if (end == Tr) {
        openElements.ClearStackBackToTableRowContext();
        openElements.PopCurrentNode();
        insertionMode = Mode::InTableBody;
    } else if (kTableSections.Contains(end)) {
        // Checked before the row is closed, so an end tag for a section that is not open leaves
        // the row intact.
        if (!openElements.HasElementInScope(end, ScopeKind::Table))
            return Ignore(Error::SectionNotInScopeInRow, token);
        ReprocessAfterEndTag(Tr, token);
    } else if (kStrayEndTags.Contains(end)) {
        Ignore(Error::EndTagInRow, token);
    } else {
        ProcessInTable(token);
    }
}

void TreeConstructor::ProcessInCell(Token& token) {
    const TagId end = EndTagId(token);
    if (kTableCells.Contains(end)) {
        if (!openElements.HasElementInScope(end, ScopeKind::Table))
            return Ignore(Error::CellNotCurrent, token);
        CloseElement(AsTag(token), Error::CellNotCurrent);
        activeFormatting.ClearFormattingToLastMarker();
        insertionMode = Mode::InRow;
    } else if (kTableElements.Contains(end) && !openElements.HasElementInScope(end, ScopeKind::Table)) {
        // Must come before the next branch, which closes the cell for the same end tags and may
        // therefore assume that their element is in scope.
        Ignore(Error::TablePartNotInScopeInCell, token);
    } else if (kTableElements.Contains(end) || kTableParts.Contains(StartTagId(token))) {
        // Closes the cell and hands the token on only when there was a cell to close.
        ReprocessIf(CloseCell(token.position), token);
    } else if (kStrayEndTags.Contains(end)) {
        Ignore(Error::EndTagInCell, token);
    } else {
        ProcessInBody(token);
    }
}

// False when there is no cell to close.
bool TreeConstructor::CloseCell(TextOffset position) {
    // The open cell is a td or a th, so if no td is in table scope, th is tried.
    return ActAsEndTag(openElements.HasElementInScope(Td, ScopeKind::Table) ? Td : Th, position);
}

}  // namespace Parsers
