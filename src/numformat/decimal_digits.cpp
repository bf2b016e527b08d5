#include "numformat/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "common/number_text.h"

namespace QuorvaneFilters {
namespace {

/// As many as a double is good for, and as many as a spreadsheet shows.
constexpr int kShownDigits = std::numeric_limits<double>::digits10;

/// The magnitude to kShownDigits significant digits: "d.dddddddddddddde+x" read apart. Zero has the exponent 0.
SignificantDigits ShownDigitsOf(double magnitude) {
    char text[kShownDigits + std::numeric_limits<double>::max_exponent10];
    const char* const begin = text;
    const char* end =
        std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific, kShownDigits - 1).ptr;
    const char* mark = std::find(begin, end, 'e');
    SignificantDigits shown;
    shown.digits.reserve(kShownDigits);
    shown.digits += text[0];
    shown.digits.append(std::min(begin + 2, mark), mark);
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, shown.exponent);
    return shown;
}

/// Keeps the first `kept` digits, rounding half away from zero; a carry out of the first digit raises the exponent.
void KeepDigits(SignificantDigits& number, std::size_t kept) {
    const bool up = kept < number.digits.size() && number.digits[kept] >= '5';
    number.digits.resize(kept);
    if (!up)
        return;
    const auto last =
        std::find_if(number.digits.rbegin(), number.digits.rend(), [](char digit) { return digit != '9'; });
    std::fill(number.digits.rbegin(), last, '0');
    if (last != number.digits.rend()) {
        ++*last;
    } else {
        number.digits.insert(number.digits.begin(), '1');
        number.digits.pop_back();
        ++number.exponent;
    }
}

void TrimTrailingZeros(std::string& digits) {
    digits.erase(digits.find_last_not_of('0') + 1);
}

/// The digits of an integer, without the first `skipped`.
std::string DigitsOf(std::int64_t value, std::size_t skipped = 0) {
    char text[std::numeric_limits<std::int64_t>::digits10 + 1];
    return {text + skipped, std::to_chars(text, std::end(text), value).ptr};
}

/// Integer arithmetic, where no more than fifteen digits are shown and the value is not next to a tie: there the
/// fifteen digits could not round another way than the double itself.
std::optional<DecimalDigits> RoundQuickly(double magnitude, std::size_t decimals) {
    if (decimals >= kPowersOfTen.size() || !(magnitude * kPowersOfTen[decimals] < kPowersOfTen.back()))
        return std::nullopt;
    const auto whole = static_cast<std::int64_t>(magnitude);
    const double scaled = (magnitude - static_cast<double>(whole)) * kPowersOfTen[decimals];
    auto units = static_cast<std::int64_t>(scaled);
    // Fifteen significant digits move the value by half a unit of the last at most, which is less than this in units
    // of the last place shown.
    constexpr double kMostShift = 1e-14;
    constexpr double kHalf = 0.5;
    const double rest = scaled - static_cast<double>(units);
    if (std::abs(rest - kHalf) <= magnitude * kPowersOfTen[decimals] * kMostShift)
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

}  // namespace

DecimalDigits RoundToDecimals(double magnitude, std::size_t decimals) {
    if (std::optional digits = RoundQuickly(magnitude, decimals))
        return std::move(*digits);
    SignificantDigits number = ShownDigitsOf(magnitude);
    // The places count from the point, and the digits from the first that is not zero. The digits of the smallest
    // double end before the 340th place.
    constexpr std::size_t kMostPlaces = 340;
    const std::ptrdiff_t kept = number.exponent + 1 + static_cast<std::ptrdiff_t>(std::min(decimals, kMostPlaces));
    if (magnitude == 0 || kept < 0)
        return {"0", {}};
    if (kept == 0) {
        // Only the rounding can leave a digit: one in the last place.
        if (number.digits.front() < '5')
            return {"0", {}};
        number = {"1", number.exponent + 1};
    } else if (kept < kShownDigits) {
        KeepDigits(number, static_cast<std::size_t>(kept));
    }
    TrimTrailingZeros(number.digits);
    if (number.digits.empty())
        return {"0", {}};

    const std::ptrdiff_t wholeCount = number.exponent + 1;
    if (wholeCount <= 0) {
        number.digits.insert(0, static_cast<std::size_t>(-wholeCount), '0');
        return {"0", std::move(number.digits)};
    }
    const auto wholeDigits = static_cast<std::size_t>(wholeCount);
    if (number.digits.size() <= wholeDigits) {
        number.digits.resize(wholeDigits, '0');
        return {std::move(number.digits), {}};
    }
    return {number.digits.substr(0, wholeDigits), number.digits.substr(wholeDigits)};
}

SignificantDigits RoundToSignificantDigits(double magnitude, std::size_t count) {
    SignificantDigits number = ShownDigitsOf(magnitude);
    if (count < number.digits.size())
        KeepDigits(number, count);
    return number;
}

}  // namespace QuorvaneFilters
