#pragma once

#include <cstddef>
#include <span>

namespace QuorvaneFilters::Platform {

/// Tells the system that the fresh memory is about to be filled from its start, so that it may back it with large
/// pages: the faults for small ones can cost more than the work that fills them. Only a hint, and free for small
/// blocks.
void AdviseLargePages(std::span<std::byte> memory);

}  // namespace QuorvaneFilters::Platform
