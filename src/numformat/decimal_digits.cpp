#include "numformat/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "common/number_text.h"
#include "common/unicode.h"

namespace QuorvaneFilters {
namespace {

using Limits = std::numeric_limits<double>;

/// Below this a double can hold every half, and from here on it holds no fraction at all.
constexpr double kNoFractionsFrom = std::int64_t{1} << (Limits::digits - 1);
static_assert(kPowersOfTen.back() < kNoFractionsFrom);

/// Every decimal of a double after this many is zero.
constexpr std::size_t kMostDecimals = Limits::digits - Limits::min_exponent;

/// The digits of an integer, without the first `skipped`.
std::string DigitsOf(std::int64_t value, std::size_t skipped = 0) {
    char text[std::numeric_limits<std::int64_t>::digits10 + 1];
    return {text + skipped, std::to_chars(text, std::end(text), value).ptr};
}

void TrimTrailingZeros(std::string& digits) {
    digits.erase(digits.find_last_not_of('0') + 1);
}

/// Integer arithmetic for all but huge numbers, long fractions and ties.
std::optional<DecimalDigits> RoundQuickly(double magnitude, std::size_t decimals) {
    if (magnitude >= kNoFractionsFrom || decimals >= kPowersOfTen.size())
        return std::nullopt;
    const auto whole = static_cast<std::int64_t>(magnitude);
    const double scaled = (magnitude - static_cast<double>(whole)) * kPowersOfTen[decimals];
    auto units = static_cast<std::int64_t>(scaled);
    // Only the product is inexact, and its rounding can bring it onto a half but never across one.
    constexpr double kHalf = 0.5;
    const double rest = scaled - static_cast<double>(units);
    if (rest == kHalf)
        return std::nullopt;
    units += rest > kHalf ? 1 : 0;

    const auto one = static_cast<std::int64_t>(kPowersOfTen[decimals]);
    if (units == 0 || units == one)
        return DecimalDigits{DigitsOf(units == 0 ? whole : whole + 1), {}};
    // Behind a leading 1 the fraction keeps its leading zeros.
    DecimalDigits digits{DigitsOf(whole), DigitsOf(one + units, 1)};
    TrimTrailingZeros(digits.fraction);
    return digits;
}

DecimalDigits RoundByPrinting(double magnitude, std::size_t decimals) {
    std::u16string printed;
    FormatWideString(printed, std::chars_format::fixed, static_cast<int>(std::min(decimals, kMostDecimals)),
                     decimals == 0 ? std::round(magnitude) : magnitude);
    const std::string text = NarrowToAscii(printed);
    const std::size_t point = text.find('.');
    DecimalDigits digits{text.substr(0, point), point != std::string::npos ? text.substr(point + 1) : ""};
    TrimTrailingZeros(digits.fraction);
    return digits;
}

}  // namespace

DecimalDigits RoundToDecimals(double magnitude, std::size_t decimals) {
    std::optional digits = RoundQuickly(magnitude, decimals);
    return digits ? std::move(*digits) : RoundByPrinting(magnitude, decimals);
}

}  // namespace QuorvaneFilters
