#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/a1_reference.h"
#include "import/model/cell.h"
#include "import/model/column_widths.h"
#include "import/model/limits.h"
#include "import/model/merges.h"
#include "import/model/workbook.h"

namespace QuorvaneFilters::Import {

enum class Orientation : std::uint32_t { Portrait, Landscape };

/// In twips. A4 with margins of 2 cm, unless the sheet says otherwise.
struct PageSetup {
    std::uint32_t paperWidth = 11906;
    std::uint32_t paperHeight = 16838;
    Orientation orientation = Orientation::Portrait;
    std::array<std::uint16_t, kEdgeCount> margins = {1134, 1134, 1134, 1134};

    std::uint32_t Width() const { return orientation == Orientation::Landscape ? paperHeight : paperWidth; }
    std::uint32_t Height() const { return orientation == Orientation::Landscape ? paperWidth : paperHeight; }
};

/// A cell of the finished table, with its place in the row.
struct PlacedCell {
    const Cell* cell;  ///< Never null: a cell that the sheet leaves out is a blank one.
    std::u16string_view hyperlink;
    std::int32_t x;
    std::int32_t width;
    MergeFlags merge;
};

/// A row of the finished table, with a cell for every column.
struct Row {
    std::vector<PlacedCell> cells;
    std::uint16_t height = kAutomaticRowHeight;
};

/// The imported sheet. It reads as a rectangular table, but holds only the rows and cells that the sheet has elements
/// for, so a far corner costs nothing. It is filled in reading order, then finished, then read.
class SheetTable {
public:
    /// The workbook owns the cells and their texts, and must outlive the table.
    explicit SheetTable(Workbook& workbook) : columnWidths(workbook), workbook(workbook) {}

    PageSetup page;
    ColumnWidths columnWidths;
    std::uint16_t defaultRowHeight = 0;  ///< Twips. It counts only as a positive 16-bit number.

    /// Starts the row of that index, or the next one when that does not lie ahead. A height of 0 is the default one.
    void AddRow(std::int64_t index, std::uint16_t customHeight);

    /// Makes the cell at that position the current one. A column that does not lie ahead gives the next column, and a
    /// row that lies behind gives the current row. A row must have been added.
    Cell& SelectCell(std::optional<CellPosition> position);
    CellPosition GetCurrentPosition() const { return {currentCell->column, rows.back().index}; }

    /// These add to the current cell's text, and fail without a current cell. A string must belong to the workbook. A
    /// value is shown in the cell's number format. An escaped text is one that the file writes as ECMA-376's
    /// ST_Xstring, such as a formula's stored string.
    void AppendText(std::u16string_view text);
    void AppendEscapedText(std::u16string_view text);
    void AppendString(const StringItem& string);
    void AppendValue(std::u16string_view valueText);

    /// Both ignore what does not lie within the rows and columns that the table has by now.
    void AddMerge(const CellRange& range);
    void SetHyperlink(CellPosition position, std::u16string_view target);

    /// Drops the empty rows and columns at the end, and settles merges and widths. Fails when too much is left.
    void FinishTable();

    /// Of the finished table; both are 0 when it is empty.
    std::uint32_t RowCount() const { return rowCount; }
    std::uint32_t ColumnCount() const { return columnCount; }
    void ReadRow(std::uint32_t index, Row& row) const;

    /// Appends the cell's text to `text` and replaces `runs` by its font runs, of which there is at least one.
    void FontRuns(const Cell& cell, std::u16string& text, std::vector<FontRun>& runs) const;

private:
    struct StoredRow {
        std::uint32_t index;
        std::uint16_t customHeight = 0;
        Cell* firstCell = nullptr;
    };

    void AppendPiece(const TextPiece& piece, std::size_t length);
    bool Holds(CellPosition position) const;
    void TrimEmptyRowsAndColumns();
    static void LayOut(std::vector<PlacedCell>& cells);

    Workbook& workbook;
    CountedVector<StoredRow> rows{workbook.memory};
    Cell* currentCell = nullptr;
    TextPiece* lastPiece = nullptr;  ///< Of the current cell.
    std::uint32_t untrimmedColumnCount = 0;
    Budget longFormatUnits{kMaxLongFormatUnits};
    CountedVector<CellRange> merges{workbook.memory};
    /// By row and column.
    CountedMap<std::pair<std::uint32_t, std::uint32_t>, std::u16string_view> hyperlinks{workbook.memory};

    std::uint32_t rowCount = 0;
    std::uint32_t columnCount = 0;
    CountedVector<MergeFlags> mergeFlags{workbook.memory};
    std::vector<std::int32_t> widths;
};

}  // namespace QuorvaneFilters::Import
