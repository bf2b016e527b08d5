/*
 * Collects a sheet's rows, cells, texts, merges and links while it is parsed, then settles the
 * table's size and hands it out row by row. A row has to be added before a cell is selected, and a
 * cell selected before text is appended, as the text joins the current cell's chain of pieces.
 * FinishTable ends the collecting and computes the counts, merge flags and widths that ReadRow
 * relies on. Rows and cells are kept in ascending order, which the row search and the cell lists
 * need. Cells and pieces lie in the workbook's arena.
 */
#include "import/model/sheet_table.h"

#include <algorithm>

#include "numformat/services.h"

namespace QuorvaneFilters::Import {
namespace {

// Shared by all positions without an element, so a placed cell's pointer is never null.
constexpr Cell kBlankCell;

/// Where the sheet asks to go, if that lies beyond `next`.
std::uint32_t Advance(std::int64_t next, std::int64_t wanted) {
    // A position that is missing, repeated or too early falls to the next free one: with `next` at
    // 5, a wanted 3 gives 5 and a wanted 9 gives 9. Indices therefore strictly increase.
    const std::int64_t index = std::max(next, wanted);
    RequireAtMost(index, kNoIndex - 1);
    return static_cast<std::uint32_t>(index);
}

// Works within the text's own buffer, then cuts it to the length that CopyDisplayText reports.
std::u16string DisplayedValue(std::u16string text) {
    text.resize(CopyDisplayText(text, text.data()));
    return text;
}

}  // namespace

void SheetTable::AddRow(std::int64_t index, std::uint16_t customHeight) {
    rows.push_back({Advance(rows.empty() ? 0 : rows.back().index + std::int64_t{1}, index), customHeight});
    // The next cell starts this row's list, and text that arrives before it fails in AppendPiece.
    currentCell = nullptr;
}

Cell& SheetTable::SelectCell(std::optional<CellPosition> position) {
    const CellPosition wanted = position.value_or(CellPosition{});
    Cell& cell = *workbook.arena.Make<Cell>();
    cell.column = Advance(currentCell != nullptr ? currentCell->column + std::int64_t{1} : 0, wanted.column);
    // Only a later row is opened; a cell that names an earlier one stays in the last row.
    if (wanted.row > rows.back().index)
        AddRow(wanted.row, 0);
    (currentCell != nullptr ? currentCell->next : rows.back().firstCell) = &cell;
    currentCell = &cell;
    // Makes the next piece start the new cell's chain instead of extending the previous cell's.
    lastPiece = nullptr;
    untrimmedColumnCount = std::max(untrimmedColumnCount, cell.column + 1);
    return cell;
}

void SheetTable::AppendText(std::u16string_view text) {
    const std::u16string_view kept = workbook.KeepDisplayText(text);
    AppendPiece({kept}, kept.size());
}

void SheetTable::AppendEscapedText(std::u16string_view text) {
    const std::u16string_view kept = workbook.KeepEscapedDisplayText(text);
    AppendPiece({kept}, kept.size());
}

// Keeps only the string's address, so the item has to stay in place as long as the table is used.
void SheetTable::AppendString(const StringItem& string) {
    AppendPiece({&string}, string.length);
}

// Formats the value at once to learn its length. A result under 256 units is stored as text; a
// longer one is dropped, and FontRuns formats the short source text again. The length recorded
// here is that of the display text which FontRuns will produce.
void SheetTable::AppendValue(std::u16string_view valueText) {
    const std::u16string_view code = currentCell != nullptr ? currentCell->NumberFormatCode() : u"";
    if (code.size() >= kLongText)
        longFormatUnits.Spend(code.size());
    const std::u16string text = FormatCellValue(valueText, code, workbook.dateSystem);
    if (text.size() < kLongText)
        AppendText(text);
    else
        AppendPiece({UnformattedValue{workbook.arena.Copy(valueText)}}, DisplayedValue(text).size());
}

void SheetTable::AppendPiece(const TextPiece& piece, std::size_t length) {
    if (currentCell == nullptr)
        Fail(FilterResult::Failed);
    // An empty piece leaves the cell without text, so it does not keep its row or column from
    // being trimmed.
    if (length == 0)
        return;
    TextPiece*& link = lastPiece != nullptr ? lastPiece->next : currentCell->text;
    link = workbook.arena.Make<TextPiece>(piece);
    lastPiece = link;
    currentCell->textLength =
        static_cast<std::uint16_t>(std::min<std::size_t>(currentCell->textLength + length, UINT16_MAX));
}

// Judges by the rows and columns collected so far, so merges and links have to be added after the
// cells.
bool SheetTable::Holds(CellPosition position) const {
    return !rows.empty() && position.row <= rows.back().index && position.column < untrimmedColumnCount;
}

void SheetTable::AddMerge(const CellRange& range) {
    const auto& [first, last] = range;
    // Checking the last corner is enough, because the first may not lie beyond it. Ranges of one
    // cell, reversed ones and those that end outside are dropped silently.
    if (Holds(last) && first.row <= last.row && first.column <= last.column && first != last)
        merges.push_back(range);
}

void SheetTable::SetHyperlink(CellPosition position, std::u16string_view target) {
    if (Holds(position))
        hyperlinks[{position.row, position.column}] = target;
}

// The size is trimmed first and checked before the flags and widths are allocated from it. The
// product is taken in 64 bits so that it cannot wrap.
void SheetTable::FinishTable() {
    currentCell = nullptr;
    TrimEmptyRowsAndColumns();
    RequireAtMost(std::uint64_t{rowCount} * columnCount, kMaxTableCells);
    RequireAtMost(columnCount, kMaxHostCount);
    mergeFlags = MarkMerges(merges, rowCount, columnCount, workbook.memory);
    widths = columnWidths.Resolve(columnCount);
}

// A merge keeps its rows, but only a text or a formula keeps a column.
void SheetTable::TrimEmptyRowsAndColumns() {
    for (const StoredRow& row : rows) {
        for (const Cell* cell = row.firstCell; cell != nullptr; cell = cell->next) {
            if (cell->text != nullptr || cell->formula != nullptr) {
                // Rows ascend, so the last assignment is the largest. Texts at row 1, column 4 and
                // at row 3, column 0 give 4 rows and 5 columns; a merge down to row 6 then makes
                // it 7 rows.
                rowCount = row.index + 1;
                columnCount = std::max(columnCount, cell->column + 1);
            }
        }
    }
    // Without any text or formula the table stays empty, whatever merges it has.
    if (columnCount == 0)
        return;
    for (const CellRange& merge : merges)
        rowCount = std::max(rowCount, merge.last.row + 1);
}

// Needs FinishTable and an index below rowCount. Each cell is overwritten in full, so the caller
// can pass the same Row again.
void SheetTable::ReadRow(std::uint32_t index, Row& row) const {
    row.cells.resize(columnCount);
    const MergeFlags* flags = &mergeFlags[std::size_t{index} * columnCount];
    for (std::uint32_t column = 0; column < columnCount; ++column)
        row.cells[column] = {&kBlankCell, {}, 0, widths[column], flags[column]};
    LayOut(row.cells);

    row.height = defaultRowHeight > 0 && defaultRowHeight <= INT16_MAX ? defaultRowHeight : kAutomaticRowHeight;
    if (const StoredRow* stored = FindSortedRow(rows, index, &StoredRow::index)) {
        row.height = stored->customHeight != 0 ? stored->customHeight : row.height;
        // Cells are in column order, so the first one past the trimmed table ends the loop.
        for (const Cell* cell = stored->firstCell; cell != nullptr && cell->column < columnCount; cell = cell->next)
            row.cells[cell->column].cell = cell;
    }
    // The keys sort by row, then column, so these bounds enclose just this row's links within the
    // kept columns.
    const auto end = hyperlinks.lower_bound({index, columnCount});
    for (auto link = hyperlinks.lower_bound({index, 0}); link != end; ++link)
        row.cells[link->first.second].hyperlink = link->second;
}

// The cell that opens a merge grows over all of it; the others keep their own place and width.
void SheetTable::LayOut(std::vector<PlacedCell>& cells) {
    // With widths 10, 20 and 30 and the first two merged, x runs 0, 10, 30; the opener becomes 30
    // wide and the second cell keeps its 20. In a merge's lower rows no cell opens, so none grows.
    std::int32_t x = 0;
    PlacedCell* opener = nullptr;
    for (PlacedCell& cell : cells) {
        cell.x = x;
        x = AddWidths(x, cell.width);
        if (opener != nullptr)
            opener->width = AddWidths(opener->width, cell.width);
        if ((cell.merge & kMergedColumnFollows) == 0)
            opener = nullptr;
        else if (opener == nullptr && (cell.merge & kBelowMergeStart) == 0)
            opener = &cell;
    }
}

// Clears the runs but appends to the text, so the run lengths cover only what this call adds.
void SheetTable::FontRuns(const Cell& cell, std::u16string& text, std::vector<FontRun>& runs) const {
    const bool hasOwnFont = cell.format != nullptr && cell.format->apply.font;
    const QVLogFont* cellFont = hasOwnFont ? cell.format->font : &workbook.DefaultLogFont();
    const auto addFontRun = [&](std::u16string_view more, const QVLogFont* font) {
        text += more;
        // Neighbouring pieces join into one run when their font pointers are equal.
        if (runs.empty() || runs.back().font != font)
            runs.push_back({font, 0});
        runs.back().length += more.size();
    };
    runs.clear();
    for (const TextPiece* piece = cell.text; piece != nullptr; piece = piece->next) {
        if (const auto* plain = std::get_if<std::u16string_view>(&piece->content)) {
            addFontRun(*plain, cellFont);
        } else if (const auto* value = std::get_if<UnformattedValue>(&piece->content)) {
            addFontRun(DisplayedValue(FormatCellValue(value->text, cell.NumberFormatCode(), workbook.dateSystem)),
                       cellFont);
        } else {
            for (const RichTextRun& run : std::get<const StringItem*>(piece->content)->runs)
                addFontRun(run.text, run.font != nullptr ? run.font : cellFont);
        }
    }
    // A cell without text still gets one run, of length 0, which carries its font.
    if (runs.empty())
        addFontRun(u"", cellFont);
}

}  // namespace QuorvaneFilters::Import
