/*
 * Hints to the kernel that a buffer would profit from huge pages.
 */
#include "platform/memory_advice.h"

#include <sys/mman.h>

#include <memory>

namespace QuorvaneFilters::Platform {

void AdviseLargePages(std::span<std::byte> memory) {
    constexpr std::size_t kLargePageSize = std::size_t{2} << 20;
    void* start = memory.data();
    std::size_t size = memory.size();
    // Partial pages at both ends are left out: 6 MiB starting 1 MiB past a boundary gives 4 MiB.
    if (std::align(kLargePageSize, kLargePageSize, start, size) != nullptr)
        madvise(start, size - size % kLargePageSize, MADV_HUGEPAGE);
}

}  // namespace QuorvaneFilters::Platform
