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

/// Rounds a finite number that is not negative as spreadsheets do: first to 15 significant digits, which hides the
/// error of the binary value, and then that decimal half away from zero to the given places.
DecimalDigits RoundToDecimals(double magnitude, std::size_t decimals);

/// The same number to `count` significant digits, as a mantissa of that many digits and the power of ten of its first.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};
SignificantDigits RoundToSignificantDigits(double magnitude, std::size_t count);

}  // namespace QuorvaneFilters
