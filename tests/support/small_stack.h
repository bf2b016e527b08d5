#pragma once

#include <cstddef>
#include <functional>

namespace QuorvaneFilters::Testing {

/// What a thread of the host has unless it asks for more.
inline constexpr std::size_t kHostStackSize = std::size_t{1} << 20;

/// Runs `work` on a new thread with a stack of that size, waits for it, and throws what it threw. Windows gives no
/// thread less than the program's own stack, which the tests are linked to make kHostStackSize. The address
/// sanitizer pads every local, so under it the thread gets four times the size.
void RunOnStack(std::size_t stackSize, const std::function<void()>& work);

}  // namespace QuorvaneFilters::Testing
