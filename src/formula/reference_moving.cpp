// Rows and columns, and absolute and relative parts, all go one way: find the line that a corner named before the edit,
// find where that line is afterwards, and shift the corner by what it takes to name it from the formula's new place.
#include "formula/reference_moving.h"

#include <algorithm>

#include "formula/tree/cell_reference.h"

namespace QuorvaneFilters::ExcelFormulas {
namespace {

/// Picks the row, or the column, out of everything that has both. A "line" is the one or the other.
struct Axis {
    std::uint32_t CellPosition::*line;
    AddressPart Address::*part;
    std::int64_t CellOffset::*distance;
    bool (CellReference::*isRelative)() const;
};

constexpr Axis kRows = {&CellPosition::row, &Address::row, &CellOffset::rows, &CellReference::IsRowRelative};
constexpr Axis kColumns = {&CellPosition::column, &Address::column, &CellOffset::columns,
                           &CellReference::IsColumnRelative};

constexpr TableSize kUnknownTable = {.columns = kNoColumnLimit, .rows = 0};

class ReferenceMover {
public:
    ReferenceMover(const Axis& axis, const CellPosition& cell, const CellRange& band, std::uint32_t columnCount,
                   TableEdit edit)
        : axis(axis),
          cell(cell),
          columnCount(columnCount),
          edit(edit),
          first(band.first.*axis.line),
          last(band.last.*axis.line) {
        oldOrigin = newOrigin = cell.*axis.line;
        if (oldOrigin > last)
            (edit == TableEdit::Insertion ? oldOrigin : newOrigin) -= Count();
    }

    bool BandIsSound() const { return first <= last && (cell.*axis.line < first || cell.*axis.line > last); }

    /// Marks the reference invalid instead when all its cells are deleted.
    void Move(CellReference& reference) const;

private:
    enum class Edge { Low, High };

    std::int64_t Count() const { return last - first + 1; }
    std::int64_t OldLine(const SingleCellRef& corner) const { return (corner.address.*axis.part).IndexFrom(oldOrigin); }
    std::int64_t NewLine(std::int64_t line, Edge edge) const;
    bool MoveCorner(SingleCellRef& corner, Edge edge) const;

    const Axis& axis;
    CellPosition cell;
    std::uint32_t columnCount;
    TableEdit edit;
    std::int64_t first;
    std::int64_t last;
    std::int64_t oldOrigin;  ///< The formula's line before the edit.
    std::int64_t newOrigin;
};

void ReferenceMover::Move(CellReference& reference) const {
    if (edit == TableEdit::Deletion || (reference.*axis.isRelative)()) {
        // An address may lie beyond the table's last column, but RIGHT ends there.
        CellRange bounds = reference.Bounds(cell, kUnknownTable);
        if (IsDirectionWord(reference, Direction::Right))
            bounds.last.column = columnCount - 1;
        reference.invalid =
            edit == TableEdit::Deletion && bounds.first.*axis.line >= first && bounds.last.*axis.line <= last;
    }
    if (reference.invalid)
        return;
    if (reference.referenceKind == ReferenceKind::Single) {
        MoveCorner(static_cast<SingleCellRef&>(reference), Edge::Low);
        return;
    }
    auto& range = static_cast<RangeCellRef&>(reference);
    if (!range.first.address.IsCell() || !range.second.address.IsCell())
        return;
    // With one corner absolute and the other relative, either may be the lower.
    const bool inOrder = OldLine(range.first) <= OldLine(range.second);
    if (MoveCorner(range.first, inOrder ? Edge::Low : Edge::High))
        MoveCorner(range.second, inOrder ? Edge::High : Edge::Low);
}

// The edge of a range that is deleted retreats to the nearest line of the range that survives.
std::int64_t ReferenceMover::NewLine(std::int64_t line, Edge edge) const {
    if (line < first)
        return line;
    if (edit == TableEdit::Insertion)
        return line + Count();
    return std::max(line - Count(), edge == Edge::Low ? first : first - 1);
}

// False for a corner that named no cell: it cannot be shifted, and stays as it is.
bool ReferenceMover::MoveCorner(SingleCellRef& corner, Edge edge) const {
    if (!corner.address.IsCell())
        return false;
    const AddressPart& part = corner.address.*axis.part;
    CellOffset offset;
    offset.*axis.distance = NewLine(OldLine(corner), edge) - part.IndexFrom(newOrigin);
    return corner.Shift(offset, cell, part.absolute);
}

const Axis* AxisOf(const CellRange& band, std::uint32_t columnCount) {
    if (band.first.column == 0 && band.last.column == columnCount - 1)
        return &kRows;
    return band.first.row == 0 ? &kColumns : nullptr;
}

}  // namespace

FormulaResultCode UpdateReferencesForInsertDelete(Formula& formula, const CellPosition& cell, const CellRange& band,
                                                  std::uint32_t columnCount, TableEdit edit) {
    const Axis* axis = AxisOf(band, columnCount);
    if (axis == nullptr)
        return FormulaResultCode::Failed;
    const ReferenceMover mover(*axis, cell, band, columnCount, edit);
    if (!mover.BandIsSound())
        return FormulaResultCode::Failed;
    FormulaResultCode status = FormulaResultCode::Ok;
    for (CellReference* reference : formula.CollectReferences()) {
        if (reference->IsOnOtherSheet())
            continue;
        mover.Move(*reference);
        if (reference->invalid)
            status = FormulaResultCode::InvalidReference;
    }
    return status;
}

}  // namespace QuorvaneFilters::ExcelFormulas
