/*
 * Manages the pages behind an arena and what they cost. The newest page is the current one, with
 * next at its free part and limit at its end, while heldBytes sums all pages and is the amount
 * charged to the ceiling, if there is one.
 */
#include "common/arena.h"

#include "platform/memory_advice.h"

namespace QuorvaneFilters {

// Pages double, so that a small arena stays small and a large one asks for memory seldom.
void Arena::AddPage(std::size_t leastSize) {
    constexpr std::size_t kFirstPageSize = std::size_t{2} << 10;
    constexpr std::size_t kLargestPageSize = std::size_t{32} << 20;
    // The last page's size is read back from limit, which must therefore stay at that page's end.
    // After 2 KiB comes 4 KiB, unless leastSize asks for more.
    const std::size_t doubled = pages.empty() ? kFirstPageSize : 2 * (limit - pages.back().get());
    const std::size_t size = std::max(leastSize, std::min(doubled, kLargestPageSize));
    MemoryCharge charge(ceiling, size);
    pages.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    // Reached only once the page is owned; a failed allocation throws past it.
    charge.Keep();
    heldBytes += size;
    next = pages.back().get();
    limit = next + size;
    Platform::AdviseLargePages({next, size});
}

void Arena::Reset() {
    if (pages.empty())
        return;
    // Whatever lay in the arena is invalid from here on; the newest page stays for reuse and stays
    // charged.
    pages.erase(pages.begin(), pages.end() - 1);
    next = pages.back().get();
    const auto newestPageSize = static_cast<std::size_t>(limit - next);
    if (ceiling != nullptr)
        ceiling->Give(heldBytes - newestPageSize);
    heldBytes = newestPageSize;
}

void Arena::ChargeTo(MemoryCeiling* newCeiling) {
    if (newCeiling == ceiling)
        return;
    // Taken before the old ceiling is repaid, so that if this throws, the arena is still charged
    // as before.
    if (newCeiling != nullptr)
        newCeiling->Take(heldBytes);
    if (ceiling != nullptr)
        ceiling->Give(heldBytes);
    ceiling = newCeiling;
}

}  // namespace QuorvaneFilters
