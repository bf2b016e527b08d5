#include "import/parsers/shared_formulas.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <queue>
#include <utility>

namespace QuorvaneFilters::Import::Parsers {
namespace {

/// The ranges that a sweep down the rows has reached, over the columns that will be asked about. It is a segment
/// tree: node n spans its children 2n and 2n + 1, the leaves are the columns, and a range is entered in the few nodes
/// that together span its columns.
class OpenRanges {
public:
    explicit OpenRanges(std::vector<std::uint32_t> askedColumns) : columns(std::move(askedColumns)) {
        std::ranges::sort(columns);
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        nodes.resize(2 * columns.size());
    }

    void Open(std::size_t number, const CellRange& range) {
        std::size_t begin = LeafFrom(range.first.column);
        for (std::size_t end = LeafFrom(range.last.column + 1); begin < end; begin /= 2, end /= 2) {
            if (begin % 2 != 0)
                nodes[begin++].emplace(number, range.last.row);
            if (end % 2 != 0)
                nodes[--end].emplace(number, range.last.row);
        }
    }

    /// The lowest number among the ranges that hold the position, or SIZE_MAX. Rows must be asked in order.
    std::size_t FirstHolding(CellPosition position) {
        std::size_t first = SIZE_MAX;
        for (std::size_t node = LeafFrom(position.column); node > 0; node /= 2) {
            LowestFirst& entries = nodes[node];
            while (!entries.empty() && entries.top().second < position.row)
                entries.pop();
            if (!entries.empty())
                first = std::min(first, entries.top().first);
        }
        return first;
    }

private:
    using NumberAndLastRow = std::pair<std::size_t, std::uint32_t>;
    using LowestFirst = std::priority_queue<NumberAndLastRow, std::vector<NumberAndLastRow>, std::greater<>>;

    std::size_t LeafFrom(std::uint32_t column) const {
        return columns.size() + (std::ranges::lower_bound(columns, column) - columns.begin());
    }

    std::vector<std::uint32_t> columns;
    std::vector<LowestFirst> nodes;
};

}  // namespace

const HashedString* SharedFormulas::FindSharedFormula(std::uint32_t index, CellPosition position) const {
    const auto master = masters.find(index);
    return master != masters.end() ? master->second.TextFor(position) : nullptr;
}

void SharedFormulas::CancelWaiting(const Cell& cell) {
    if (!waiting.empty() && waiting.back().cell == &cell)
        waiting.pop_back();
}

void SharedFormulas::ResolveWaitingCells() {
    if (waiting.empty())
        return;
    std::ranges::sort(waiting, {}, [](const WaitingCell& cell) { return cell.position.row; });
    std::vector<std::size_t> byFirstRow(ranges.size());
    std::iota(byFirstRow.begin(), byFirstRow.end(), 0);
    std::ranges::sort(byFirstRow, {}, [this](std::size_t number) { return ranges[number].cells.first.row; });

    std::vector<std::uint32_t> columns(waiting.size());
    std::ranges::transform(waiting, columns.begin(), [](const WaitingCell& cell) { return cell.position.column; });
    OpenRanges open(std::move(columns));
    auto next = byFirstRow.begin();
    for (const auto& [cell, position, rangesSoFar] : waiting) {
        for (; next != byFirstRow.end() && ranges[*next].cells.first.row <= position.row; ++next)
            open.Open(*next, ranges[*next].cells);
        if (const std::size_t first = open.FirstHolding(position); first < rangesSoFar)
            cell->formula = ranges[first].formula.TextFor(position);
    }
    waiting.clear();
}

}  // namespace QuorvaneFilters::Import::Parsers
