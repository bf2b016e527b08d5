#include "markup/dom/attribute_runs.h"

namespace Parsers {
namespace {

constexpr auto kByKey = [](const BasicAttribute& a, const BasicAttribute& b) { return a.Key() < b.Key(); };

}  // namespace

BasicAttribute* FindInRuns(std::span<BasicAttribute> runs, std::u16string_view key) {
    return FindInRunsBy(runs, [key](std::u16string_view other) { return other.compare(key); });
}

void MergeLastIntoRuns(std::span<BasicAttribute> runs) {
    // Merging asks for memory, which short runs are not worth.
    constexpr std::size_t kLongestSortedRun = 16;
    const std::size_t lastRun = std::size_t{1} << std::countr_zero(runs.size());
    SortByKey(runs.last(std::min(lastRun, kLongestSortedRun)));
    for (std::size_t half = kLongestSortedRun; half < lastRun; half *= 2) {
        const std::span both = runs.last(2 * half);
        std::inplace_merge(both.begin(), both.last(half).begin(), both.end(), kByKey);
    }
}

void SortByKey(std::span<BasicAttribute> attributes) {
    std::sort(attributes.begin(), attributes.end(), kByKey);
}

}  // namespace Parsers
