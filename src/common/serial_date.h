#pragma once

#include <chrono>

namespace QuorvaneFilters {

/// A spreadsheet stores a moment as the days since this one, with the time of day as their fraction.
inline constexpr std::chrono::sys_days kSerialDayZero = std::chrono::year(1899) / std::chrono::December / 30;

}  // namespace QuorvaneFilters
