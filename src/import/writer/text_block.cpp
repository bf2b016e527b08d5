// How rows become the lists of a chunk. write_chunk.cpp lays those out.
#include "import/writer/text_block.h"

#include "import/model/limits.h"

namespace QuorvaneFilters::Import {
namespace {

constexpr char16_t kParagraphMark = u'\n';

/// Left tabs, every 2 cm.
constexpr auto DefaultTabStops = [] {
    // In twips, about 567 to the centimetre: the stops stand at 1134, 2268, 3402 and so on.
    constexpr std::uint16_t kTabDistance = 1134;
    decltype(QVParagraph::tabStops) stops;
    for (std::size_t i = 0; i < stops.size(); ++i)
        stops[i].position = static_cast<std::uint16_t>((i + 1) * kTabDistance);
    return stops;
}();

ParagraphAlignment GeneralAlignment(CellValueType type) {
    if (type == CellValueType::Boolean)
        return ParagraphAlignment::Center;
    const bool isNumber = type == CellValueType::Date || type == CellValueType::Number;
    return isNumber ? ParagraphAlignment::Right : ParagraphAlignment::Left;
}

// The format's alignment counts only if its apply flag is set. A date whose format says Center
// without that flag is treated as General and goes to the right.
ParagraphAlignment AlignmentOf(const Cell& cell) {
    const bool isAligned = cell.format != nullptr && cell.format->apply.alignment;
    switch (isAligned ? cell.format->horizontalAlignment : HorizontalAlignment::General) {
        case HorizontalAlignment::Center:
        case HorizontalAlignment::CenterContinuous:
            return ParagraphAlignment::Center;
        case HorizontalAlignment::Distributed:
        case HorizontalAlignment::Justify:
            return ParagraphAlignment::Justified;
        case HorizontalAlignment::Right:
            return ParagraphAlignment::Right;
        case HorizontalAlignment::Fill:
        case HorizontalAlignment::Left:
            return ParagraphAlignment::Left;
        case HorizontalAlignment::General:
            break;
    }
    return GeneralAlignment(cell.valueType);
}

// ScriptFlags has Superscript before Subscript and the names of VerticalPosition run the other way
// round, so a plain cast would swap the two.
ScriptFlags ScriptOf(const QVLogFont& font) {
    if (font.verticalPosition == VerticalPosition::Baseline)
        return ScriptFlags::Baseline;
    return font.verticalPosition == VerticalPosition::Subscript ? ScriptFlags::Subscript : ScriptFlags::Superscript;
}

}  // namespace

// Indexes count from 1 within a chunk, so anything left over from the last block would shift those
// of the next.
void TextBlock::Clear() {
    text.clear();
    fontBlocks.clear();
    logFonts.Clear();
    paragraphBlocks.clear();
    paragraphFormats.Clear();
    tableRecords.Clear();
    strings.Clear();
    fields.clear();
}

// Fills the lists for one block of rows, with one position and one attribute record per cell in
// the same order. The writers are taken by value, so the caller's own do not advance. The block
// needs at least one row, since the closing paragraph copies its format from the one before.
void TextBlock::AssignFormatRecords(RowSpan rows, ByteWriter positions, ByteWriter attributes) {
    Clear();
    // Added before any cell's strings, so its place in the list does not depend on the cells.
    AddHashedString(defaultFontName);
    // A ring of rows, so that each is read once though it serves as below, current and above in
    // turn. With three slots, reading row 6 overwrites row 3 while rows 4 and 5 are still needed.
    const auto row = [this](std::size_t i) { return &nearbyRows[i % nearbyRows.size()]; };
    table.ReadRow(rows.first, *row(0));
    for (std::uint32_t i = 0; i < rows.count; ++i) {
        // The row after the last belongs to another chunk, so it is neither read nor offered as a
        // neighbour.
        const bool isLast = i + 1 == rows.count;
        if (!isLast)
            table.ReadRow(rows.first + i + 1, *row(i + 1));
        AddRow({i > 0 ? row(i - 1) : nullptr, *row(i), isLast ? nullptr : row(i + 1)}, positions, attributes);
    }
    // The host wants an empty paragraph after the table. The block's first cell is never merged away, so there is
    // a format to give it.
    const std::uint16_t end = HostCount(text.size() + 1);
    // Nothing is appended to the text for it: after 40 units the paragraph runs from 41 to 41.
    paragraphBlocks.push_back({paragraphBlocks.back().formatIndex, end, end});
}

void TextBlock::AddRow(const RowWindow& rows, ByteWriter& positions, ByteWriter& attributes) {
    for (std::size_t column = 0; column < rows.row.cells.size(); ++column) {
        const PlacedCell& placed = rows.row.cells[column];
        // Taken before the cell's text is appended, whereas the paragraph mark's position is taken
        // after it. With 10 units so far, a cell "abc" begins at 11 and has its mark at 14. A
        // merged-away cell appends nothing and gets 11 and 10.
        const std::uint16_t first = HostCount(text.size() + 1);
        attributes.Put(IsMergedAway(placed.merge) ? CellAttributeRecord{} : AssignCellFormatRecords(placed));
        positions.Put(CellPositionRecord{.first = first,
                                         .paragraphMark = HostCount(text.size()),
                                         .x = placed.x,
                                         .width = placed.width,
                                         .tableRecordIndex = HostCount(tableRecords.Add(MakeCellInfo(rows, column))),
                                         .mergeFlags = placed.merge});
    }
}

CellAttributeRecord TextBlock::AssignCellFormatRecords(const PlacedCell& placed) {
    const Cell& cell = *placed.cell;
    if (!placed.hyperlink.empty())
        fields.push_back({placed.hyperlink});
    // The field was just appended, so the list's size is its index counted from 1; 0 stands for no
    // field.
    const std::uint16_t fieldIndex = placed.hyperlink.empty() ? 0 : HostCount(fields.size());

    const std::size_t start = text.size() + 1;
    // Has to append the cell's text and leave in `runs` only this cell's runs, at least one even
    // for an empty cell, as runs.back() and runs.front() are used below.
    table.FontRuns(cell, text, runs);
    text += kParagraphMark;
    // The mark joins the last run, so the font blocks cover the text without a gap. If "abc"
    // starts at 11 in runs of 2 and 1, the blocks start at 11 and 13, each with length 2.
    ++runs.back().length;
    std::size_t runStart = start;
    for (const FontRun& run : runs) {
        AddFontBlock(run, runStart, fieldIndex);
        runStart += run.length;
    }
    // Comes after the mark is appended, because the paragraph's last position is the text's size
    // at this point.
    AddPgBlock(cell, start);

    const NumberFormat* numberFormat = cell.FindNumberFormat();
    return {.formulaIndex = AddHashedString(cell.formula),
            .numberFormatIndex = AddHashedString(numberFormat != nullptr ? numberFormat->hostCode : nullptr),
            .isNumeric = IsNumeric(cell.valueType)};
}

void TextBlock::AddFontBlock(const FontRun& run, std::size_t start, std::uint16_t fieldIndex) {
    QVFontBlock& block = fontBlocks.emplace_back();
    block.head.fontIndex = HostCount(logFonts.Add(run.font));
    block.head.start = HostCount(start);
    block.head.length = HostCount(run.length);
    block.head.textColor = run.font->color;
    block.extra.script = ScriptOf(*run.font);
    // Every run of a linked cell, its mark included, names the same field; otherwise the defaults
    // stay, which mean none.
    if (fieldIndex != 0) {
        block.head.fieldIndex = fieldIndex;
        block.head.flags = kRunBelongsToField;
        block.head.fieldMarker = 1;
    }
}

// The paragraph runs from `start` to the end of the text, and its first font decides its direction.
void TextBlock::AddPgBlock(const Cell& cell, std::size_t start) {
    BigPar format = {cell.format != nullptr ? cell.format->paragraph : QVParagraph{}};
    // The alignment is combined by OR, so the format's paragraph must come with those bits clear:
    // Right over Center would read as Justified. A centred right-to-left paragraph adds 0x8000 and
    // 0x0100, together 0x8100.
    format.head.flags |= static_cast<std::uint16_t>(AlignmentOf(cell));
    if (runs.front().font->characterSet == CharacterSet::RightToLeft)
        format.head.flags |= kRightToLeftParagraph;
    // An unset first stop stands for the whole list, which is then replaced as a whole.
    if (format.head.tabStops.front().position == kUnsetTabPosition)
        format.head.tabStops = DefaultTabStops;
    paragraphBlocks.push_back({AddBigPar(format), HostCount(start), HostCount(text.size())});
}

std::uint16_t TextBlock::AddBigPar(const BigPar& format) {
    return HostCount(paragraphFormats.Add(format));
}

// A cell without a formula or number format passes null here and gets index 0, which adds nothing
// to the list.
std::uint16_t TextBlock::AddHashedString(const HashedString* string) {
    return string != nullptr ? HostCount(strings.Add(string)) : 0;
}

}  // namespace QuorvaneFilters::Import
