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

std::optional<double> PositiveNumber(const DOM::Element& element, AttributeId name) {
    const std::optional<double> value = ParseDouble(element.Text(name));
    return value > 0 ? value : std::nullopt;
}

}  // namespace

bool WorksheetParser::IsInFragment() const {
    return state == State::Row || state == State::Cols || state == State::MergeCells || state == State::Hyperlinks;
}

void WorksheetParser::StartElement(DOM::Element& element) {
    if (skipper.SkipsStart())
        return;
    if (!element.IsIn(DOM::kSpreadsheetMl)) {
        if (state == State::InWorksheet)
            skipper.Skip(element);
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
    if (skipper.SkipsEnd() || !DOM::kSpreadsheetMl.Contains(namespaceId))
        return;
    if (IsInFragment()) {
        EndFragmentElement(id);
    } else if (state == State::SheetData && id == ElementId::SheetData) {
        state = State::InWorksheet;
    } else if (state == State::InWorksheet && id == ElementId::Worksheet) {
        sharedFormulas.ResolveWaitingCells();
        table.FinishTable();
        state = State::Done;
    }
}

bool WorksheetParser::IsFragmentEnd(ElementId id) const {
    return id == ElementId::Row || id == ElementId::Cols || id == ElementId::MergeCells || id == ElementId::Hyperlinks;
}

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

void WorksheetParser::ReadSheetFormat(const DOM::Element& element) {
    if (const auto characters = PositiveNumber(element, AttributeId::BaseColWidth))
        table.columnWidths.SetBaseWidth(*characters);
    if (const auto characters = PositiveNumber(element, AttributeId::DefaultColWidth))
        table.columnWidths.SetDefaultWidth(*characters);
    if (const auto points = PositiveNumber(element, AttributeId::DefaultRowHeight))
        table.defaultRowHeight = ClampedLength<std::int16_t>(std::round(*points * kTwipsPerPoint));
}

void WorksheetParser::ReadPageMargins(const DOM::Element& element) {
    constexpr std::pair<AttributeId, Edge> kMargins[] = {{AttributeId::Left, kLeftEdge},
                                                         {AttributeId::Top, kTopEdge},
                                                         {AttributeId::Right, kRightEdge},
                                                         {AttributeId::Bottom, kBottomEdge}};
    for (const auto& [name, edge] : kMargins)
        if (const std::optional<double> inches = ParseDouble(element.Text(name)); inches >= 0)
            table.page.margins[edge] = ClampedLength<std::uint16_t>(std::round(*inches * kTwipsPerInch));
}

void WorksheetParser::ReadPageSetup(const DOM::Element& element) {
    const std::u16string_view orientation = element.Text(AttributeId::Orientation);
    if (orientation == u"default" || orientation == u"portrait")
        table.page.orientation = Orientation::Portrait;
    else if (orientation == u"landscape")
        table.page.orientation = Orientation::Landscape;

    const PaperSize* paper = DOM::ItemAt(PaperSizeTable, ParseInt(element.Text(AttributeId::PaperSize)));
    if (paper != nullptr && paper->width > 0) {
        table.page.paperWidth = paper->width;
        table.page.paperHeight = paper->height;
    }
}

void WorksheetParser::ProcessColumns(const DOM::Element& cols) {
    for (const DOM::Element& col : cols.ChildElementsByName(ElementId::Col)) {
        const std::int32_t first = ParseInt(col.Text(AttributeId::Min)).value_or(0);
        const std::int32_t last = ParseInt(col.Text(AttributeId::Max)).value_or(0);
        if (first < 1 || last < 1)
            continue;
        // A width counts digits of the column's own font, so without any cell format there is only the default.
        const CellFormat* format = DOM::ItemAt(workbook.cellFormats, ParseInt(col.Text(AttributeId::Style)));
        format = format != nullptr ? format : DOM::ItemAt(workbook.cellFormats, 0);
        const std::optional<double> characters = PositiveNumber(col, AttributeId::Width);
        const std::int32_t width =
            characters && format != nullptr
                ? workbook.device.MeasureColumnWidth(*characters, format->font->Face(), format->font->Points())
                : table.columnWidths.DefaultWidth();
        table.columnWidths.Add({static_cast<std::uint32_t>(first - 1), static_cast<std::uint32_t>(last - 1), width});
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
    StringSplitter corners{.delimiters = u":"};
    SplitString(corners, hyperlink.Text(AttributeId::Ref));
    const RelationshipEntry* link = relationships.Find(hyperlink.Text(AttributeId::Id, DOM::kOfficeRelationships));
    if (!corners.tokens.empty() && link != nullptr && link->mode == TargetMode::External && !link->target.empty())
        table.SetHyperlink(ParseCellReference(corners.tokens.front()), link->target);
}

}  // namespace QuorvaneFilters::Import::Parsers
