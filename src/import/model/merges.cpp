#include "import/model/merges.h"

#include <algorithm>

namespace QuorvaneFilters::Import {
namespace {

/// From `row` on, the columns from `begin` up to `end` lie in one range more, or in one less.
struct CoverChange {
    std::uint32_t row;
    std::uint32_t begin;
    std::uint32_t end;
    int step;
};

/// Where the cells that get `flag` begin and end, from the top down.
CountedVector<CoverChange> ChangesOf(MergeFlags flag, std::span<const CellRange> ranges, std::uint32_t columnCount,
                                     MemoryCeiling& memory) {
    CountedVector<CoverChange> changes(memory);
    for (const auto& [first, last] : ranges) {
        const std::uint32_t top = first.row + (flag == kBelowMergeStart ? 1 : 0);
        const std::uint32_t begin = first.column + (flag == kRightOfMergeStart ? 1 : 0);
        const std::uint32_t end = std::min(last.column, columnCount - 1) + (flag == kMergedColumnFollows ? 0 : 1);
        if (top <= last.row && begin < end) {
            changes.push_back({top, begin, end, 1});
            changes.push_back({last.row + 1, begin, end, -1});
        }
    }
    std::ranges::sort(changes, {}, &CoverChange::row);
    return changes;
}

}  // namespace

CountedVector<MergeFlags> MarkMerges(std::span<const CellRange> ranges, std::uint32_t rowCount,
                                     std::uint32_t columnCount, MemoryCeiling& memory) {
    CountedVector<MergeFlags> cells(std::size_t{rowCount} * columnCount, memory);
    if (ranges.empty() || cells.empty())
        return cells;
    for (const MergeFlags flag : {kRightOfMergeStart, kBelowMergeStart, kMergedColumnFollows}) {
        const CountedVector<CoverChange> changes = ChangesOf(flag, ranges, columnCount, memory);
        auto change = changes.begin();
        auto cell = cells.begin();
        // How many more ranges cover each column than the one before it.
        std::vector<int> steps(columnCount + 1);
        for (std::uint32_t row = 0; row < rowCount; ++row) {
            for (; change != changes.end() && change->row == row; ++change) {
                steps[change->begin] += change->step;
                steps[change->end] -= change->step;
            }
            int cover = 0;
            for (std::uint32_t column = 0; column < columnCount; ++column, ++cell) {
                cover += steps[column];
                *cell |= cover > 0 ? flag : MergeFlags{0};
            }
        }
    }
    return cells;
}

}  // namespace QuorvaneFilters::Import
