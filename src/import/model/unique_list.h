#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/byte_order.h"

namespace QuorvaneFilters::Import {

/// Hashes and compares records by their bytes, for the standard containers.
struct ByBytes {
    template <Record T>
    std::size_t operator()(const T& record) const {
        return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&record), sizeof(T[1])});
    }

    template <Record T>
    bool operator()(const T& a, const T& b) const {
        return std::memcmp(&a, &b, sizeof(T[1])) == 0;
    }
};

/// Distinct records in the order in which they first came.
template <Record T>
class UniqueList {
public:
    /// The record's position, from 1. A new one is appended.
    std::size_t Add(const T& record) {
        for (std::size_t i = 0; i < items.size() && i < kSearchedInTurn; ++i)
            if (ByBytes{}(items[i], record))
                return i + 1;
        if (items.size() >= kSearchedInTurn) {
            if (const auto [entry, isNew] = laterItems.try_emplace(record, items.size() + 1); !isNew)
                return entry->second;
        }
        items.push_back(record);
        return items.size();
    }

    std::span<const T> Items() const { return items; }
    std::size_t size() const { return items.size(); }

    void Clear() {
        items.clear();
        laterItems = {};
    }

private:
    // Most lists stay this short, and comparing that often is quicker than hashing once.
    static constexpr std::size_t kSearchedInTurn = 8;

    std::vector<T> items;
    std::unordered_map<T, std::size_t, ByBytes, ByBytes> laterItems;
};

}  // namespace QuorvaneFilters::Import
