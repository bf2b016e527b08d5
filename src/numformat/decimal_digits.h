#pragma once

#include <cstddef>
#include <string>

namespace QuorvaneFilters {

/// The digits on either side of the decimal point. They are narrow so that those of an everyday number fit into the
/// strings themselves.
struct DecimalDigits {
    std::string whole;     ///< At least one digit.
    std::string fraction;  ///< Without trailing zeros.
};

/// Rounds a finite number that is not negative: to decimals exactly as "%.*f" does, and with none half away from zero.
DecimalDigits RoundToDecimals(double magnitude, std::size_t decimals);

}  // namespace QuorvaneFilters
