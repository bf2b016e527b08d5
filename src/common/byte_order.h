#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace QuorvaneFilters {

// ZIP records and the host's are little-endian. Both are declared as packed structs and copied whole.
static_assert(std::endian::native == std::endian::little);

/// A type that is nothing but its bytes: it can be copied to and from a file, and compared by them.
template <typename T>
concept Record = std::has_unique_object_representations_v<T>;

/// Reads from any address, aligned or not.
template <Record T>
T LoadRecord(const std::uint8_t* bytes) {
    T record;
    std::memcpy(&record, bytes, sizeof record);
    return record;
}

/// For keeping records in a tree. Unlike a hash table, a tree cannot be slowed down by the choice of records.
struct OrderOfBytes {
    template <Record T>
    bool operator()(const T& a, const T& b) const {
        return std::memcmp(&a, &b, sizeof(T[1])) < 0;
    }
};

constexpr char16_t SwapBytes(char16_t unit) {
    return static_cast<char16_t>(unit << 8 | unit >> 8);
}

}  // namespace QuorvaneFilters
