#pragma once

#include <cstddef>
#include <cstring>
#include <map>
#include <span>
#include <vector>

#include "common/byte_order.h"

namespace QuorvaneFilters::Import {

/// Distinct records in the order in which they first came.
template <Record T>
class UniqueList {
public:
    /// The record's position, from 1. A new one is appended.
    std::size_t Add(const T& record) {
        for (std::size_t i = 0; i < items.size() && i < kSearchedInTurn; ++i)
            if (std::memcmp(&items[i], &record, sizeof(T[1])) == 0)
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
        laterItems.clear();
    }

private:
    // Most lists stay this short, and need no index.
    static constexpr std::size_t kSearchedInTurn = 8;

    std::vector<T> items;
    std::map<T, std::size_t, OrderOfBytes> laterItems;
};

}  // namespace QuorvaneFilters::Import
