// The operators of the formula language. Number formats use the same ids in their conditions.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "common/name_table.h"

namespace QuorvaneFilters {

// Listed in the code-unit order of the symbols, not by meaning, because an id's value is its row
// in OperatorTable. A new operator takes the same place in both lists, and the ids behind it move
// up by one.
enum class OperatorId : std::uint32_t {
    Intersection,
    Percent,
    Concatenate,
    Multiply,
    Add,
    Union,
    Subtract,
    Divide,
    Range,
    Less,
    LessOrEqual,
    NotEqual,
    Equal,
    Greater,
    GreaterOrEqual,
    Power,
};

// No row of the table has the group Unknown.
enum class OperatorGroup : std::uint32_t { Unknown, Reference, Arithmetic, Text, Comparison };

struct OperatorInfo {
    std::u16string_view symbol;
    OperatorId id;
    OperatorGroup group;
};

/// Sorted by symbol; an operator's id is its row.
inline constexpr auto OperatorTable = std::to_array<OperatorInfo>({
    {u" ", OperatorId::Intersection, OperatorGroup::Reference},
    {u"%", OperatorId::Percent, OperatorGroup::Arithmetic},
    {u"&", OperatorId::Concatenate, OperatorGroup::Text},
    {u"*", OperatorId::Multiply, OperatorGroup::Arithmetic},
    {u"+", OperatorId::Add, OperatorGroup::Arithmetic},
    {u",", OperatorId::Union, OperatorGroup::Reference},
    {u"-", OperatorId::Subtract, OperatorGroup::Arithmetic},
    {u"/", OperatorId::Divide, OperatorGroup::Arithmetic},
    {u":", OperatorId::Range, OperatorGroup::Reference},
    {u"<", OperatorId::Less, OperatorGroup::Comparison},
    {u"<=", OperatorId::LessOrEqual, OperatorGroup::Comparison},
    {u"<>", OperatorId::NotEqual, OperatorGroup::Comparison},
    {u"=", OperatorId::Equal, OperatorGroup::Comparison},
    {u">", OperatorId::Greater, OperatorGroup::Comparison},
    {u">=", OperatorId::GreaterOrEqual, OperatorGroup::Comparison},
    {u"^", OperatorId::Power, OperatorGroup::Arithmetic},
});
// FindOperator searches by halving, which could miss a symbol that is out of order.
static_assert(std::ranges::is_sorted(OperatorTable, {}, &OperatorInfo::symbol));
// OperatorOf uses the id as an index: Percent is 1 and stands in row 1.
static_assert(std::ranges::is_sorted(OperatorTable, {}, &OperatorInfo::id));

/// Null for an unknown symbol.
constexpr const OperatorInfo* FindOperator(std::u16string_view symbol) {
    // The whole symbol has to match: "<=" finds LessOrEqual in row 10, while "=<" gives null.
    return FindSortedRow(OperatorTable, symbol, &OperatorInfo::symbol);
}

// Neither searches nor checks the range, so the id must be one of the enumerators. Add, for
// instance, is 4 and leads straight to the row of "+".
constexpr const OperatorInfo& OperatorOf(OperatorId id) {
    return OperatorTable[static_cast<std::size_t>(id)];
}

}  // namespace QuorvaneFilters
