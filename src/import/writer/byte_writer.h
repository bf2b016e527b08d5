#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/byte_order.h"

namespace QuorvaneFilters::Import {

/// Lays records one after the other. Without a target it only counts, so that the code that writes something is also
/// the code that says how much room it needs.
class ByteWriter {
public:
    explicit ByteWriter(std::uint8_t* target = nullptr) : target(target) {}

    std::size_t Size() const { return size; }

    template <Record T>
    void Put(const T& record) {
        PutBytes(&record, sizeof record);
    }

    /// The record's bytes from `begin` up to `end`.
    template <Record T>
    void PutSlice(const T& record, std::size_t begin, std::size_t end) {
        PutBytes(reinterpret_cast<const std::uint8_t*>(&record) + begin, end - begin);
    }

    /// With its NUL.
    void PutText(std::u16string_view text) {
        PutBytes(text.data(), text.size() * sizeof(char16_t));
        Put(u'\0');
    }

    void PutZeros(std::size_t count) {
        if (target != nullptr)
            std::memset(target + size, 0, count);
        size += count;
    }

    /// Leaves room that another writer fills.
    void Skip(std::size_t count) { size += count; }

private:
    void PutBytes(const void* bytes, std::size_t count) {
        if (target != nullptr && count != 0)
            std::memcpy(target + size, bytes, count);
        size += count;
    }

    std::uint8_t* target;
    std::size_t size = 0;
};

}  // namespace QuorvaneFilters::Import
