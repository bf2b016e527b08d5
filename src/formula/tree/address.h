// One corner of a reference as numbers, and its way from and to text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/a1_reference.h"
#include "formula/vocabulary.h"

namespace QuorvaneFilters::ExcelFormulas {

/// In place of a column count.
inline constexpr std::uint32_t kNoColumnLimit = 0xFFFFFFFF;

/// R1C1 notation reads its numbers as 32-bit signed integers. So that every address converts both ways, A1 notation
/// names no row or column beyond the last that R1C1 can name absolutely, and neither writes a number that it cannot
/// read back.
inline constexpr std::int64_t kMaxWrittenNumber = INT32_MAX;

struct AddressPart {
    /// Counted from 0, or from the formula's cell for an offset. Empty when the part is missing or too large to read.
    std::optional<std::int64_t> number;
    bool absolute = false;
    bool isOffset = false;  ///< Only a relative part in R1C1 notation is.

    /// The column or row that it names from a formula in the column or row `origin`. It may be negative.
    std::int64_t IndexFrom(std::int64_t origin) const { return *number + (isOffset ? origin : 0); }
};

struct Address {
    AddressPart column;
    AddressPart row;

    bool IsCell() const { return column.number && row.number; }

    /// The cell that it names from a formula in `cell`. There is none for a whole column or row, before the first
    /// column or row, beyond 32 bits, and from the column `columnLimit` on.
    std::optional<CellPosition> Resolve(const CellPosition& cell, std::uint32_t columnLimit = kNoColumnLimit) const;
};

Address ParseA1Address(const WrittenAddress& written);
Address ParseR1C1Address(const WrittenAddress& written);

/// Both append the address for a formula in `cell`, and throw InvalidReference when it does not resolve or would not
/// read back. An offset is always written in brackets, also R[0].
void WriteA1Address(std::u16string& out, const Address& address, const CellPosition& cell);
void WriteR1C1Address(std::u16string& out, const Address& address, const CellPosition& cell);

}  // namespace QuorvaneFilters::ExcelFormulas
