/*
 * Measures how many bytes lie between this frame and the thread's lowest stack address, or gives
 * SIZE_MAX for a frame outside the reported limits.
 */
#include "platform/stack.h"

#include <windows.h>

#include <cstdint>

namespace QuorvaneFilters::Platform {

std::size_t StackLeft() {
    ULONG_PTR lowest = 0;
    ULONG_PTR highest = 0;
    GetCurrentThreadStackLimits(&lowest, &highest);
    const auto here = reinterpret_cast<ULONG_PTR>(__builtin_frame_address(0));
    return here > lowest && here <= highest ? here - lowest : SIZE_MAX;
}

}  // namespace QuorvaneFilters::Platform
