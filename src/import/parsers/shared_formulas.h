#pragma once

#include <cstddef>
#include <cstdint>

#include "common/a1_reference.h"
#include "common/memory_ceiling.h"
#include "import/model/cell.h"

namespace QuorvaneFilters::Import::Parsers {

/// The formulas that cells take over from a master cell. In R1C1 notation they are the same text in every cell.
class SharedFormulas {
public:
    /// A sheet can hold millions of them, so what they take counts against the ceiling.
    explicit SharedFormulas(MemoryCeiling& memory) : masters(memory), ranges(memory), waiting(memory) {}

    /// A later master replaces an earlier one of the same index, also when its formula is null: one that was dropped.
    void AddMaster(std::uint32_t index, const HashedString* formula) { masters[index] = formula; }
    /// Null when there is no usable master.
    const HashedString* FindSharedFormula(std::uint32_t index) const;

    /// For the cells that do not say whose formula they share: each takes that of the first range so far that holds
    /// its position. Searching the ranges for one cell after another would be quadratic, so the cells wait.
    void AddRange(const CellRange& range, const HashedString* formula) { ranges.push_back({range, formula}); }
    void AddWaitingCell(Cell& cell, CellPosition position) { waiting.push_back({&cell, position, ranges.size()}); }
    /// For a cell that has just been given a formula in another way.
    void CancelWaiting(const Cell& cell);
    /// Gives the waiting cells their formulas. One that no range holds is left as it is.
    void ResolveWaitingCells();

private:
    struct Range {
        CellRange cells;
        const HashedString* formula;
    };
    struct WaitingCell {
        Cell* cell;
        CellPosition position;
        std::size_t rangesSoFar;
    };

    CountedMap<std::uint32_t, const HashedString*> masters;
    CountedVector<Range> ranges;
    CountedVector<WaitingCell> waiting;
};

}  // namespace QuorvaneFilters::Import::Parsers
