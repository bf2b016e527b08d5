/*
 * Parses one decimal number at the current position. The accepting helpers advance only over what
 * they match, and the digits they return are views into the text. Extract collects the pieces
 * without the sign, has them turned into a value by one exact division or by from_chars, and
 * applies the sign last. After a failure the position stays behind whatever was consumed.
 */
#include "common/number_parse_stream.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "common/ascii.h"
#include "common/number_text.h"
#include "common/unicode.h"

namespace QuorvaneFilters {
namespace {

/// The pieces of a number without its sign.
struct Numeral {
    // From the first digit or the point through the exponent, without the sign.
    std::u16string_view text;
    std::u16string_view whole;
    std::u16string_view fraction;
    std::int64_t exponent = 0;
};

std::int64_t ExponentValue(std::u16string_view digits) {
    constexpr std::int64_t kBeyondAnyText = std::int64_t{1} << 40;
    std::int64_t value = 0;
    // The cap applies at each step, so the next multiplication by ten cannot overflow however many
    // digits follow.
    for (const char16_t digit : digits)
        value = std::min(value * 10 + (digit - u'0'), kBeyondAnyText);
    return value;
}

// Tells a number too small from one too large, as from_chars reports both as out of range.
// 123e-400 has 3 whole digits, and 3 - 400 <= 0 puts it below one.
bool IsBelowOne(const Numeral& numeral) {
    const std::size_t firstWhole = numeral.whole.find_first_not_of(u'0');
    if (firstWhole != std::u16string_view::npos)
        return std::ssize(numeral.whole.substr(firstWhole)) + numeral.exponent <= 0;
    // 0.001e2 is 0.1: two zeros lead the fraction, and 2 <= 2 holds. With e3 it would be 1, and 3
    // <= 2 fails.
    return numeral.exponent <= static_cast<std::int64_t>(numeral.fraction.find_first_not_of(u'0'));
}

std::optional<double> ValueOf(const Numeral& numeral) {
    // Up to 15 digits and their power of ten are both exact in a double, so one division rounds correctly.
    if (numeral.exponent == 0 && numeral.whole.size() + numeral.fraction.size() < std::size(kPowersOfTen)) {
        std::int64_t digits = 0;
        for (const std::u16string_view piece : {numeral.whole, numeral.fraction})
            for (const char16_t digit : piece)
                digits = digits * 10 + (digit - u'0');
        // 12.34 is read as 1234 and divided by 100.
        return static_cast<double>(digits) / kPowersOfTen[numeral.fraction.size()];
    }
    const std::string narrow = NarrowToAscii(numeral.text);
    double value = 0;
    if (std::from_chars(narrow.data(), narrow.data() + narrow.size(), value).ec == std::errc{})
        return value;
    return IsBelowOne(numeral) ? std::optional(0.0) : std::nullopt;
}

}  // namespace

std::optional<double> NumberParseStream::Extract() {
    const bool negative = AcceptSign();
    const std::size_t start = position;
    Numeral numeral;
    numeral.whole = AcceptDigits();
    if (Accept(u'.'))
        numeral.fraction = AcceptDigits();
    if (numeral.whole.empty() && numeral.fraction.empty())
        return std::nullopt;
    if (Accept(u'e') || Accept(u'E')) {
        const bool negativeExponent = AcceptSign();
        const std::u16string_view digits = AcceptDigits();
        if (digits.empty())
            return std::nullopt;
        numeral.exponent = negativeExponent ? -ExponentValue(digits) : ExponentValue(digits);
    }
    numeral.text = text.substr(start, position - start);
    const std::optional<double> value = ValueOf(numeral);
    return value && negative ? -*value : value;
}

bool NumberParseStream::Accept(char16_t unit) {
    if (AtEnd() || text[position] != unit)
        return false;
    ++position;
    return true;
}

bool NumberParseStream::AcceptSign() {
    // A plus is consumed too, but answers false just as a missing sign does.
    return !Accept(u'+') && Accept(u'-');
}

std::u16string_view NumberParseStream::AcceptDigits() {
    const std::size_t start = position;
    while (!AtEnd() && IsAsciiDigit(text[position]))
        ++position;
    return {text.data() + start, position - start};
}

}  // namespace QuorvaneFilters
