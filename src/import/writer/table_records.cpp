/*
 * Settles which line a cell shows on an edge that its neighbour describes too. MakeCellInfo starts
 * from the cell's own format and holds each of its four edges against the facing edge of the
 * adjacent cell. It compares formats, never finished records, so cells can be handled in any
 * order.
 */
#include "import/writer/table_records.h"

namespace QuorvaneFilters::Import {
namespace {

/// A wider line replaces none, or a narrower one of its own colour.
void TakeStrongerLine(CellInfo& record, Edge edge, const PlacedCell& neighbour, Edge facingEdge) {
    if (neighbour.cell->format == nullptr)
        return;
    const CellInfo& other = neighbour.cell->format->cellInfo;
    const std::int16_t width = record.borderWidths[edge];
    // An own red line of 10 gives way to a red one of 20, but not to a blue one of 20. Equal
    // widths keep the cell's own line.
    if (width < other.borderWidths[facingEdge] &&
        (width == 0 || record.borderColors[edge] == other.borderColors[facingEdge])) {
        record.borderWidths[edge] = other.borderWidths[facingEdge];
        record.borderColors[edge] = other.borderColors[facingEdge];
    }
}

}  // namespace

// Edges inside a merge are left alone.
CellInfo MakeCellInfo(const RowWindow& rows, std::size_t column) {
    // The neighbouring rows are indexed with the same column, so they need at least as many cells
    // as this one.
    const std::vector<PlacedCell>& cells = rows.row.cells;
    const PlacedCell& placed = cells[column];
    CellInfo record = placed.cell->format != nullptr ? placed.cell->format->cellInfo : CellInfo{};
    record.rowHeight = rows.row.height;
    if (rows.above != nullptr && (placed.merge & kBelowMergeStart) == 0)
        TakeStrongerLine(record, kTopEdge, rows.above->cells[column], kBottomEdge);
    if (column + 1 < cells.size() && (placed.merge & kMergedColumnFollows) == 0)
        TakeStrongerLine(record, kRightEdge, cells[column + 1], kLeftEdge);
    // The flag of the cell below is asked, because the cell's own says only whether a merge
    // reaches it from above.
    if (rows.below != nullptr && (rows.below->cells[column].merge & kBelowMergeStart) == 0)
        TakeStrongerLine(record, kBottomEdge, rows.below->cells[column], kTopEdge);
    if (column > 0 && (placed.merge & kRightOfMergeStart) == 0)
        TakeStrongerLine(record, kLeftEdge, cells[column - 1], kRightEdge);
    return record;
}

}  // namespace QuorvaneFilters::Import
