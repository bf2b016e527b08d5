#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/arena.h"

namespace QuorvaneFilters {

/// A growing list whose storage is an arena's, so that it can be part of an object that lives in one. A copy shares
/// the items, and only one of the two may grow afterwards.
template <typename T>
class ArenaVector {
public:
    void Append(Arena& arena, const T& item) {
        if (count == capacity)
            Grow(arena);
        items[count++] = item;
    }

    bool Empty() const { return count == 0; }
    std::size_t size() const { return count; }
    T* begin() const { return items; }
    T* end() const { return items + count; }
    T& operator[](std::size_t index) const { return items[index]; }

private:
    void Grow(Arena& arena) {
        capacity = std::max(2 * capacity, 1U);
        T* larger = arena.MakeArray<T>(capacity).data();
        std::copy(begin(), end(), larger);
        items = larger;
    }

    T* items = nullptr;
    std::uint32_t count = 0;
    std::uint32_t capacity = 0;
};

}  // namespace QuorvaneFilters
