#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/a1_reference.h"
#include "common/memory_ceiling.h"

namespace QuorvaneFilters::Import {

/// A cell's place in a merged range, as the bits that the host reads.
using MergeFlags = std::uint8_t;
inline constexpr MergeFlags kRightOfMergeStart = 1;
inline constexpr MergeFlags kBelowMergeStart = 2;
inline constexpr MergeFlags kMergedColumnFollows = 4;

/// Such a cell has no paragraph of its own.
constexpr bool IsMergedAway(MergeFlags flags) {
    return (flags & (kRightOfMergeStart | kBelowMergeStart)) != 0;
}

/// The flags of every cell of a table, row by row. The ranges have their corners in order, end within its rows and
/// are cut off at its last column. Where they overlap their flags add up, at no extra cost. The flags, and what it
/// takes to find them, count against the ceiling.
CountedVector<MergeFlags> MarkMerges(std::span<const CellRange> ranges, std::uint32_t rowCount,
                                     std::uint32_t columnCount, MemoryCeiling& memory);

}  // namespace QuorvaneFilters::Import
