#include "platform/stack.h"

#include <pthread.h>

#include <cstdint>

namespace QuorvaneFilters::Platform {

std::size_t StackLeft() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return SIZE_MAX;
    void* lowest = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
    pthread_attr_destroy(&attributes);
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    const auto bottom = reinterpret_cast<std::uintptr_t>(lowest);
    return known && here > bottom ? here - bottom : SIZE_MAX;
}

}  // namespace QuorvaneFilters::Platform
