#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/memory_ceiling.h"
#include "common/non_copyable.h"

namespace QuorvaneFilters {

/// Pages of memory for many small objects that die together. Objects never move and no destructor runs for them, so
/// freeing a tree costs neither a walk nor stack.
class Arena : NonCopyable {
public:
    static constexpr std::size_t kAlignment = alignof(void*);

    /// Each page is taken from the ceiling, if there is one, before it is allocated, and given back when it is freed.
    explicit Arena(MemoryCeiling* ceiling = nullptr) : ceiling(ceiling) {}
    ~Arena() { ChargeTo(nullptr); }

    /// From now on the pages count against that ceiling instead, those held already included. Fails, changing
    /// nothing, when they do not fit under it.
    void ChargeTo(MemoryCeiling* newCeiling);

    void* Allocate(std::size_t size) {
        size = (size + kAlignment - 1) & ~(kAlignment - 1);
        if (size > static_cast<std::size_t>(limit - next))
            AddPage(size);
        return std::exchange(next, next + size);
    }

    template <typename T, typename... Arguments>
    T* Make(Arguments&&... arguments) {
        static_assert(std::is_trivially_destructible_v<T> && alignof(T) <= kAlignment);
        return new (Allocate(sizeof(T))) T(std::forward<Arguments>(arguments)...);
    }

    /// `count` objects that hold no value yet.
    template <typename T>
    std::span<T> MakeArray(std::size_t count) {
        static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= kAlignment);
        return {static_cast<T*>(Allocate(sizeof(T[1]) * count)), count};
    }

    std::u16string_view Copy(std::u16string_view text) {
        const std::span units = MakeArray<char16_t>(text.size());
        std::ranges::copy(text, units.begin());
        return {units.data(), units.size()};
    }

    /// Ends the life of everything in the arena. The newest page is kept for what comes next.
    void Reset();

private:
    void AddPage(std::size_t leastSize);

    MemoryCeiling* ceiling;
    std::size_t heldBytes = 0;  ///< In all the pages.
    std::vector<std::unique_ptr<std::byte[]>> pages;
    std::byte* next = nullptr;
    std::byte* limit = nullptr;
};

}  // namespace QuorvaneFilters
