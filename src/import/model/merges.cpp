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
std::vector<CoverChange> ChangesOf(MergeFlags flag, std::span<const CellRange> ranges, std::uint32_t columnCount) {
    std::vector<CoverChange> changes;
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

std::vector<MergeFlags> MarkMerges(std::span<const CellRange> ranges, std::uint32_t rowCount,
                                   std::uint32_t columnCount) {
    std::vector<MergeFlags> cells(std::size_t{rowCount} * columnCount);
    if (ranges.empty() || cells.empty())
        return cells;
    for (const MergeFlags flag : {kRightOfMergeStart, kBelowMergeStart, kMergedColumnFollows}) {
        const std::vector<CoverChange> changes = ChangesOf(flag, ranges, columnCount);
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
