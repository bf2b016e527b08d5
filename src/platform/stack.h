#pragma once

#include <cstddef>

namespace QuorvaneFilters::Platform {

/// How many bytes of the calling thread's stack lie below the caller's frame; as much as a size can hold when the
/// system cannot tell.
std::size_t StackLeft();

}  // namespace QuorvaneFilters::Platform
