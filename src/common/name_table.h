#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "common/text.h"

namespace QuorvaneFilters {

inline constexpr int kUnknownName = -1;

/// A fixed vocabulary in code-unit order, in which a name's id is its position. The compiler builds a hash index over
/// it, so a lookup costs one pass over the name and, as a rule, one comparison.
///
///     inline constexpr NameTable UnderlineTable({u"double", u"none", u"single"});
///     enum class Underline { Double = UnderlineTable.IdOf(u"double"), ... };
template <std::size_t Count>
class NameTable {
public:
    /// Does not compile unless the names are sorted and distinct.
    constexpr explicit NameTable(const std::u16string_view (&sortedNames)[Count]) {
        slots.fill(kUnknownName);
        for (std::size_t id = 0; id < Count; ++id) {
            names[id] = sortedNames[id];
            if (id > 0 && names[id - 1] >= names[id])
                throw std::logic_error("The names are not sorted.");
            std::size_t slot = FirstSlot(names[id]);
            while (slots[slot] != kUnknownName)
                slot = (slot + 1) % kSlotCount;
            slots[slot] = static_cast<std::int16_t>(id);
        }
    }

    /// The id of exactly that name, or kUnknownName.
    constexpr int Find(std::u16string_view name) const {
        std::size_t slot = FirstSlot(name);
        while (slots[slot] != kUnknownName && names[slots[slot]] != name)
            slot = (slot + 1) % kSlotCount;
        return slots[slot];
    }

    /// The same, for an enumeration whose values are the ids.
    template <typename Id>
    constexpr std::optional<Id> FindAs(std::u16string_view name) const {
        const int id = Find(name);
        return id == kUnknownName ? std::nullopt : std::optional(static_cast<Id>(id));
    }

    /// For constants: a misspelt name does not compile.
    constexpr int IdOf(std::u16string_view name) const {
        const int id = Find(name);
        return id != kUnknownName ? id : throw std::logic_error("The name is not in the table.");
    }

    constexpr std::u16string_view operator[](std::size_t id) const { return names[id]; }
    constexpr std::size_t size() const { return Count; }
    constexpr auto begin() const { return names.begin(); }
    constexpr auto end() const { return names.end(); }

private:
    static constexpr std::size_t kSlotCount = std::bit_ceil(Count * 3);
    static_assert(Count <= INT16_MAX);

    static constexpr std::size_t FirstSlot(std::u16string_view name) {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;  // Spreads similar names over the high bits.
        return HashText(name) * kGoldenRatio >> (64 - std::countr_zero(kSlotCount));
    }

    std::array<std::u16string_view, Count> names{};
    std::array<std::int16_t, kSlotCount> slots{};
};

/// For a table of rows that is sorted by the member `key`: the row with exactly that key, or null.
template <typename Table, typename Key, typename Row, typename Member>
constexpr const Row* FindSortedRow(const Table& table, const Key& wanted, Member Row::*key) {
    const auto row = std::ranges::lower_bound(table, wanted, {}, key);
    return row != std::end(table) && (*row).*key == wanted ? &*row : nullptr;
}

}  // namespace QuorvaneFilters
