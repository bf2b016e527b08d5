// The worksheet's structure, and all that surrounds its cells. The cells are in worksheet_cells.cpp.
#include "import/parsers/worksheet_parser.h"

#include <cmath>
#include <utility>

#include "common/text.h"
#include "common/value_readers.h"
#include "import/dom/attribute_values.h"
#include "import/model/limits.h"
#include "import/parsers/paper_sizes.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

using DOM::AttributeId;
using DOM::ElementId;
using State = WorksheetParserState;

constexpr int kTwipsPerInch = 1440;

std::optional<double> ParsePositive(std::u16string_view text) {
    const std::optional<double> value = ParseDouble(text);
    // An empty optional compares as less than 0 and a NaN compares false, so both end as no value,
    // like zero and negative numbers.
    return value > 0 ? value : std::nullopt;
}

std::optional<double> ParseNotNegative(std::u16string_view text) {
    const std::optional<double> value = ParseDouble(text);
    // Zero passes here, since a page margin may be 0. Missing text and NaN are refused as in
    // ParsePositive.
    return value >= 0 ? value : std::nullopt;
}

/// The index of a column that is counted from 1.
std::optional<std::uint32_t> ParseColumnNumber(std::u16string_view text) {
    // The 0 for unreadable text is below the first column, so it is refused together with zero and
    // negative numbers. "27" gives index 26.
    const std::int32_t number = ParseInt(text).value_or(0);
    return number >= 1 ? std::optional<std::uint32_t>(number - 1) : std::nullopt;
}

// An unknown name gives no value, so ReadPageSetup keeps the orientation that the table has.
std::optional<Orientation> ParseOrientation(std::u16string_view text) {
    if (text == u"default" || text == u"portrait")
        return Orientation::Portrait;
    return text == u"landscape" ? std::optional(Orientation::Landscape) : std::nullopt;
}

const PaperSize* FindPaperSize(std::u16string_view number) {
    const PaperSize* paper = DOM::ItemAt(PaperSizeTable, ParseInt(number));
    // A row of the table without a width stands for a number that has no usable size.
    return paper != nullptr && paper->width > 0 ? paper : nullptr;
}

}  // namespace

// SheetData is not among these states, because each row is a fragment of its own. Only one row at
// a time is gathered, and its cells are converted when it ends.
bool WorksheetParser::IsInFragment() const {
    return state == State::Row || state == State::Cols || state == State::MergeCells || state == State::Hyperlinks;
}

void WorksheetParser::StartElement(DOM::Element& element) {
    // The skipper is asked first, here and in EndElement, so that nothing inside a skipped subtree
    // can change the state.
    if (skipper.SkipsStart())
        return;
    // A foreign child of the worksheet is skipped with its content. Anywhere else it goes to
    // StartUnreadElement, which EndElement pairs with EndUnreadElement.
    if (!element.IsIn(DOM::kSpreadsheetMl)) {
        if (state == State::InWorksheet)
            skipper.Skip(element);
        else
            StartUnreadElement();
    } else if (IsInFragment()) {
        StartFragmentElement(element);
    } else if (state == State::SheetData && element.Id() == ElementId::Row) {
        BeginFragment(element, State::Row);
    } else if (state == State::InWorksheet) {
        StartWorksheetChild(element);
    } else if (state == State::Start && element.Id() == ElementId::Worksheet) {
        state = State::InWorksheet;
    }
}

void WorksheetParser::EndElement(ElementId id, DOM::NamespaceId namespaceId) {
    if (skipper.SkipsEnd())
        return;
    if (!DOM::kSpreadsheetMl.Contains(namespaceId)) {
        EndUnreadElement();
    } else if (IsInFragment()) {
        EndFragmentElement(id);
    } else if (state == State::SheetData && id == ElementId::SheetData) {
        // Back to the worksheet level, so that the elements after the cells, such as merged cells
        // and hyperlinks, are read.
        state = State::InWorksheet;
    } else if (state == State::InWorksheet && id == ElementId::Worksheet) {
        // By now the rows have been read, so the masters and ranges that a waiting cell may need
        // are known. The formulas must be in place before the table is finished.
        sharedFormulas.ResolveWaitingCells();
        table.FinishTable();
        state = State::Done;
    }
}

bool WorksheetParser::IsFragmentEnd(ElementId id) const {
    // These four ids have to match the states in IsInFragment.
    return id == ElementId::Row || id == ElementId::Cols || id == ElementId::MergeCells || id == ElementId::Hyperlinks;
}

// Called with a complete tree. The last branch takes whatever id is left as hyperlinks, so a new
// kind of fragment needs a branch here, besides its state, its start and its place in
// IsFragmentEnd.
void WorksheetParser::ProcessFragment(ElementId id, const DOM::Element& root) {
    if (id == ElementId::Row)
        ProcessRow(root);
    else if (id == ElementId::Cols)
        ProcessColumns(root);
    else if (id == ElementId::MergeCells)
        ProcessMergeCells(root);
    else
        ProcessHyperlinks(root);
}

void WorksheetParser::StartWorksheetChild(DOM::Element& element) {
    switch (element.Id()) {
        case ElementId::SheetData:
            state = State::SheetData;
            break;
        case ElementId::Cols:
            BeginFragment(element, State::Cols);
            break;
        case ElementId::MergeCells:
            BeginFragment(element, State::MergeCells);
            break;
        case ElementId::Hyperlinks:
            BeginFragment(element, State::Hyperlinks);
            break;
        case ElementId::SheetFormatPr:
            ReadSheetFormat(element);
            break;
        case ElementId::PageMargins:
            ReadPageMargins(element);
            break;
        case ElementId::PageSetup:
            ReadPageSetup(element);
            break;
        default:  // With its content: a custom view, for one, has a page setup of its own.
            skipper.Skip(element);
    }
}

// A missing, unreadable, zero or negative attribute leaves the table's own default in place.
void WorksheetParser::ReadSheetFormat(const DOM::Element& element) {
    if (const auto characters = element.Read(AttributeId::BaseColWidth, ParsePositive))
        table.columnWidths.SetBaseWidth(*characters);
    if (const auto characters = element.Read(AttributeId::DefaultColWidth, ParsePositive))
        table.columnWidths.SetDefaultWidth(*characters);
    // Points become twips: a height of 15 is stored as 300.
    if (const auto points = element.Read(AttributeId::DefaultRowHeight, ParsePositive))
        table.defaultRowHeight = ClampedLength<std::uint16_t>(std::round(*points * kTwipsPerPoint));
}

void WorksheetParser::ReadPageMargins(const DOM::Element& element) {
    constexpr std::pair<AttributeId, Edge> kMargins[] = {{AttributeId::Left, kLeftEdge},
                                                         {AttributeId::Top, kTopEdge},
                                                         {AttributeId::Right, kRightEdge},
                                                         {AttributeId::Bottom, kBottomEdge}};
    // Margins are given in inches, so 0.75 becomes 1080 twips. A missing or negative one leaves
    // that edge of the page as it was.
    for (const auto& [name, edge] : kMargins)
        if (const std::optional<double> inches = element.Read(name, ParseNotNegative))
            table.page.margins[edge] = ClampedLength<std::uint16_t>(std::round(*inches * kTwipsPerInch));
}

void WorksheetParser::ReadPageSetup(const DOM::Element& element) {
    table.page.orientation = element.Read(AttributeId::Orientation, ParseOrientation).value_or(table.page.orientation);
    // Width and height are replaced together or not at all, so an unknown paper number cannot mix
    // two sizes. They are stored as the paper table gives them, whatever the orientation.
    if (const PaperSize* paper = element.Read(AttributeId::PaperSize, FindPaperSize)) {
        table.page.paperWidth = paper->width;
        table.page.paperHeight = paper->height;
    }
}

void WorksheetParser::ProcessColumns(const DOM::Element& cols) {
    for (const DOM::Element& col : cols.ChildElementsByName(ElementId::Col)) {
        const std::optional<std::uint32_t> first = col.Read(AttributeId::Min, ParseColumnNumber);
        const std::optional<std::uint32_t> last = col.Read(AttributeId::Max, ParseColumnNumber);
        // An entry needs both ends of its span. Min 2 and max 4 cover the indexes 1 to 3.
        if (!first || !last)
            continue;
        // A width counts digits of the column's own font, so without any cell format there is only the default.
        const CellFormat* format = DOM::ItemNamedBy(col, AttributeId::Style, workbook.cellFormats);
        // A column without a style, or with one that finds nothing, is measured in the font of the
        // first cell format.
        format = format != nullptr ? format : DOM::ItemAt(workbook.cellFormats, 0);
        const std::optional<double> characters = ParsePositive(col.Text(AttributeId::Width));
        // The default width is taken at this moment, so a sheetFormatPr counts here only if it
        // came before the columns. A column without a usable width is still added, with that
        // default.
        const std::int32_t width =
            characters && format != nullptr
                ? workbook.device.MeasureColumnWidth(*characters, format->font->Face(), format->font->Points())
                : table.columnWidths.DefaultWidth();
        table.columnWidths.Add({*first, *last, width});
    }
}

void WorksheetParser::ProcessMergeCells(const DOM::Element& mergeCells) {
    for (const DOM::Element& merge : mergeCells.ChildElementsByName(ElementId::MergeCell))
        if (const std::optional<CellRange> range = ParseCellRange(merge.Text(AttributeId::Ref)))
            table.AddMerge(*range);
}

void WorksheetParser::ProcessHyperlinks(const DOM::Element& hyperlinks) {
    for (const DOM::Element& hyperlink : hyperlinks.ChildElementsByName(ElementId::Hyperlink))
        ReadHyperlink(hyperlink);
}

// The link goes to the first cell of its range. Links to places inside the workbook mean nothing to the host.
void WorksheetParser::ReadHyperlink(const DOM::Element& hyperlink) {
    // "B2:D5" splits into B2 and D5, and the front one is the cell that gets the link. A single
    // "C7" is its own front.
    StringSplitter corners{.delimiters = u":"};
    SplitString(corners, hyperlink.Text(AttributeId::Ref));
    // The id is looked up in the namespace of office relationships, so a plain id attribute is not
    // taken for it.
    const RelationshipEntry* link = relationships.Find(hyperlink.Text(AttributeId::Id, DOM::kOfficeRelationships));
    // An empty reference has no front token to read, so that is tested before the link is set.
    if (!corners.tokens.empty() && link != nullptr && link->mode == TargetMode::External && !link->target.empty())
        table.SetHyperlink(ParseCellReference(corners.tokens.front()), link->target);
}

}  // namespace QuorvaneFilters::Import::Parsers
