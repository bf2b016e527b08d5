#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "common/non_copyable.h"
#include "common/result_codes.h"

namespace QuorvaneFilters {

/// The most memory that one task may hold at once, for what grows with its input: arena pages, large buffers and the
/// containers made with a CeilingAllocator. Whatever would pass it is refused before it is asked for, with
/// FilterResult::Failed, so a small forged file cannot make the host's process take gigabytes. Not thread-safe.
class MemoryCeiling : NonCopyable {
public:
    explicit MemoryCeiling(std::size_t bytes) : left(bytes) {}

    /// Fails, taking nothing, when less is left.
    void Take(std::size_t bytes) {
        if (bytes > left)
            Fail(FilterResult::Failed);
        left -= bytes;
    }

    void Give(std::size_t bytes) { left += bytes; }

    std::size_t Left() const { return left; }

private:
    std::size_t left;
};

/// Memory taken from a ceiling for as long as the charge lives. Without a ceiling it counts nothing.
class MemoryCharge {
public:
    MemoryCharge() = default;
    MemoryCharge(MemoryCeiling* ceiling, std::size_t bytes) : ceiling(ceiling), bytes(ceiling != nullptr ? bytes : 0) {
        if (ceiling != nullptr)
            ceiling->Take(bytes);
    }
    MemoryCharge(MemoryCharge&& other) noexcept
        : ceiling(std::exchange(other.ceiling, nullptr)), bytes(std::exchange(other.bytes, 0)) {}
    MemoryCharge& operator=(MemoryCharge&& other) noexcept {
        std::swap(ceiling, other.ceiling);
        std::swap(bytes, other.bytes);
        return *this;
    }
    MemoryCharge(const MemoryCharge&) = delete;
    MemoryCharge& operator=(const MemoryCharge&) = delete;
    ~MemoryCharge() {
        if (ceiling != nullptr)
            ceiling->Give(bytes);
    }

    /// The bytes stay taken when the charge ends, for the owner of the memory to give back.
    void Keep() { ceiling = nullptr; }

private:
    MemoryCeiling* ceiling = nullptr;
    std::size_t bytes = 0;
};

/// For a standard container whose storage counts against a ceiling. Each growth is charged before it is allocated.
template <typename T>
class CeilingAllocator {
public:
    using value_type = T;

    // Implicit, so that a container can be made from the ceiling alone.
    CeilingAllocator(MemoryCeiling& ceiling) : ceiling(&ceiling) {}
    template <typename U>
    CeilingAllocator(const CeilingAllocator<U>& other) : ceiling(other.ceiling) {}

    // The two names that the standard gives an allocator's operations.
    T* allocate(std::size_t count) {  // NOLINT(readability-identifier-naming)
        MemoryCharge charge(ceiling, sizeof(T[1]) * count);
        T* items = std::allocator<T>().allocate(count);
        charge.Keep();
        return items;
    }
    void deallocate(T* items, std::size_t count) {  // NOLINT(readability-identifier-naming)
        std::allocator<T>().deallocate(items, count);
        ceiling->Give(sizeof(T[1]) * count);
    }

    bool operator==(const CeilingAllocator& other) const { return ceiling == other.ceiling; }

private:
    template <typename>
    friend class CeilingAllocator;

    MemoryCeiling* ceiling;
};

template <typename T>
using CountedVector = std::vector<T, CeilingAllocator<T>>;
template <typename Key, typename Value, typename Order = std::less<Key>>
using CountedMap = std::map<Key, Value, Order, CeilingAllocator<std::pair<const Key, Value>>>;
template <typename Key, typename Order = std::less<Key>>
using CountedSet = std::set<Key, Order, CeilingAllocator<Key>>;

}  // namespace QuorvaneFilters
