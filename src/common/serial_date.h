#pragma once

#include <chrono>
#include <cstdint>

namespace QuorvaneFilters {

/// A spreadsheet stores a moment as the days since this one, with the time of day as their fraction.
inline constexpr std::chrono::sys_days kSerialDayZero = std::chrono::year(1899) / std::chrono::December / 30;

/// Where a workbook counts its days from: the date1904 flag of its workbook properties (ECMA-376) chooses. Times of
/// day and elapsed times do not depend on it.
enum class DateSystem : std::uint8_t {
    /// Serial 1 is 1900-01-01, and serial 60 the 29th of February that 1900 did not have; serial 0 shows as
    /// 1900-01-00. Only from serial kFirstSerialFromDayZero, 1900-03-01, on do the serials count from kSerialDayZero.
    /// The weekdays count from there throughout.
    From1900,
    /// Serial 0 is kDayZeroOf1904.
    From1904,
};

inline constexpr int kFirstSerialFromDayZero = 61;
inline constexpr std::chrono::sys_days kDayZeroOf1904 = std::chrono::year(1904) / std::chrono::January / 1;

}  // namespace QuorvaneFilters
