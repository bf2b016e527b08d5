// What a host document can hold. An import that would pass one of these limits fails with FilterResult::Failed.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "common/result_codes.h"

namespace QuorvaneFilters::Import {

inline constexpr std::uint64_t kMaxTableCells = 16'777'216;
inline constexpr std::uint64_t kMaxDocumentBytes = std::uint64_t{2} << 30;

/// The most that an import holds at once of the memory that grows with the workbook: a part with its tree, the sheet
/// model and the document. The host's process is not ours to exhaust.
inline constexpr std::size_t kMaxImportBytes = std::size_t{1} << 30;

/// For all that the host counts in 16 bits: chunks, and a chunk's rows, columns, strings and records.
inline constexpr std::uint64_t kMaxHostCount = 65535;

/// The host counts positions in 16 bits, and the closing paragraph takes the one after the last unit.
inline constexpr std::uint64_t kMaxBlockUnits = 65534;

inline void RequireAtMost(std::uint64_t amount, std::uint64_t limit) {
    if (amount > limit)
        Fail(FilterResult::Failed);
}

/// For work that a forged file could multiply by naming one large thing again and again.
class Budget {
public:
    explicit Budget(std::uint64_t amount) : left(amount) {}

    /// Fails when less is left.
    void Spend(std::uint64_t amount) {
        RequireAtMost(amount, left);
        left -= amount;
    }

private:
    std::uint64_t left;
};

/// Applications keep number-format codes, paths and part names shorter than this. Repeating such a text costs in
/// proportion to the markup that asks for it, so only longer ones are charged to a budget.
inline constexpr std::size_t kLongText = 256;

// Each budget allows at most about a second's work in the release build, at the dearest rate measured for what it is
// charged with: some 30 ns a unit for copying a long directory into part names, and some 40 ns for a unit of a long
// date code, as a value is formatted when it is read and again when it is written.

/// For the units of long paths and part names that are copied and kept.
inline constexpr std::uint64_t kMaxLongCopyUnits = std::uint64_t{1} << 25;
/// For the units of long number-format codes that values are formatted with.
inline constexpr std::uint64_t kMaxLongFormatUnits = std::uint64_t{1} << 24;

inline std::uint16_t HostCount(std::size_t count) {
    RequireAtMost(count, kMaxHostCount);
    return static_cast<std::uint16_t>(count);
}

/// A length from a file as an integer from 0 to `largest`, without its fraction. Absurd lengths fail no import.
template <typename Integer>
Integer ClampedLength(double length, Integer largest = std::numeric_limits<Integer>::max()) {
    return length > 0 ? static_cast<Integer>(std::min<double>(length, largest)) : Integer{0};
}

}  // namespace QuorvaneFilters::Import
