#pragma once

#include <cstdint>

namespace QuorvaneFilters::Testing {

/// An address in the first page, which no system maps.
template <typename T = void>
T* UnmappedAddress() {
    const volatile std::uintptr_t address = 64;  // Volatile, so that the compiler cannot see what is coming.
    return reinterpret_cast<T*>(address);        // NOLINT(performance-no-int-to-ptr)
}

inline void CauseFault() {
    *UnmappedAddress<volatile int>() = 1;
}

}  // namespace QuorvaneFilters::Testing
