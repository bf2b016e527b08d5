#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QuorvaneFilters {

/// In place of a column or a row that a reference does not give.
inline constexpr std::uint32_t kNoIndex = 0xFFFFFFFF;

/// A cell, counted from 0: A1 is {0, 0}.
struct CellPosition {
    std::uint32_t column = 0;
    std::uint32_t row = 0;

    bool operator==(const CellPosition&) const = default;
};

/// Two corners as they were written, not put in order.
struct CellRange {
    CellPosition first;
    CellPosition last;

    bool operator==(const CellRange&) const = default;
};

/// Reads upper-case letters followed by digits. A half that is missing is kNoIndex; both are for any other text, and
/// for letters or digits that do not fit 32 bits.
CellPosition ParseCellReference(std::u16string_view text);

/// "A" for column 0, "AA" for column 26.
std::u16string ColumnLetters(std::uint32_t column);

/// Reads one reference, or two with a colon between them. Both need a column, but their rows may be kNoIndex.
std::optional<CellRange> ParseCellRange(std::u16string_view text);

}  // namespace QuorvaneFilters
