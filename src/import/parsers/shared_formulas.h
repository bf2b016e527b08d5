#pragma once

#include <cstddef>
#include <cstdint>

#include "common/a1_reference.h"
#include "common/memory_ceiling.h"
#include "import/model/cell.h"

namespace QuorvaneFilters::Import::Parsers {

/// A master's formula as the host takes it. In R1C1 notation it is the same text in every cell, but only the cells of
/// its reach: from any other, a relative reference would fall before the first column or row, or beyond the last that
/// can be written.
struct SharedFormula {
    const HashedString* text = nullptr;  ///< Null for a master that was dropped.
    CellRange reach = {{0, 0}, {UINT32_MAX, UINT32_MAX}};

    /// Null where the cell cannot take it.
    const HashedString* TextFor(CellPosition position) const {
        const bool reaches = reach.first.column <= position.column && position.column <= reach.last.column &&
                             reach.first.row <= position.row && position.row <= reach.last.row;
        return reaches ? text : nullptr;
    }
};

/// The formulas that cells take over from a master cell. A cell that finds none keeps its value and no formula, as a
/// master that was dropped does.
class SharedFormulas {
public:
    /// A sheet can hold millions of them, so what they take counts against the ceiling.
    explicit SharedFormulas(MemoryCeiling& memory) : masters(memory), ranges(memory), waiting(memory) {}

    /// A later master replaces an earlier one of the same index, also when it was dropped.
    void AddMaster(std::uint32_t index, const SharedFormula& formula) { masters[index] = formula; }
    /// Null when there is no usable master, or when the cell cannot take its formula.
    const HashedString* FindSharedFormula(std::uint32_t index, CellPosition position) const;

    /// For the cells that do not say whose formula they share: each takes that of the first range so far that holds
    /// its position. Searching the ranges for one cell after another would be quadratic, so the cells wait.
    void AddRange(const CellRange& range, const SharedFormula& formula) { ranges.push_back({range, formula}); }
    void AddWaitingCell(Cell& cell, CellPosition position) { waiting.push_back({&cell, position, ranges.size()}); }
    /// For a cell that has just been given a formula in another way.
    void CancelWaiting(const Cell& cell);
    /// Gives the waiting cells their formulas. One that no range holds, or that cannot take the formula of the range
    /// that does, is left as it is.
    void ResolveWaitingCells();

private:
    struct Range {
        CellRange cells;
        SharedFormula formula;
    };
    struct WaitingCell {
        Cell* cell;
        CellPosition position;
        std::size_t rangesSoFar;
    };

    CountedMap<std::uint32_t, SharedFormula> masters;
    CountedVector<Range> ranges;
    CountedVector<WaitingCell> waiting;
};

}  // namespace QuorvaneFilters::Import::Parsers
