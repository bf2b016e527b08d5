// How tags and elements keep their attributes: in one array that is cut into runs, one for each bit of its size and
// the longest first, each in key order. Adding to it merges runs as a binary counter carries, so neither adding nor
// finding slows down much as it grows, in whatever order the keys come. A sorted array is such an array too.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>
#include <string_view>

#include "markup/dom/basic_attribute.h"

namespace Parsers {

/// The attribute for whose key `compare` answers 0, or null. It answers below 0 for the keys before that one.
template <typename Compare>
BasicAttribute* FindInRunsBy(std::span<BasicAttribute> runs, Compare compare) {
    const auto isBefore = [&](const BasicAttribute& attribute) { return compare(attribute.Key()) < 0; };
    while (!runs.empty()) {
        const std::span run = runs.first(std::bit_floor(runs.size()));
        const auto found = std::ranges::partition_point(run, isBefore);
        if (found != run.end() && compare(found->Key()) == 0)
            return &*found;
        runs = runs.subspan(run.size());
    }
    return nullptr;
}

BasicAttribute* FindInRuns(std::span<BasicAttribute> runs, std::u16string_view key);

/// Restores the runs after one attribute with a new key has been put at the end.
void MergeLastIntoRuns(std::span<BasicAttribute> runs);

void SortByKey(std::span<BasicAttribute> attributes);

}  // namespace Parsers
