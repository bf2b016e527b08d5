/*
 * Reads booleans, integers and floating-point numbers from UTF-16 text. The integer readers share
 * LeadingInteger, which scans in 64 bits, and then apply their own ranges. StringToInt and
 * StringToUnsigned scan again after a failure, to tell a text without digits from a value out of
 * range.
 */
#include "common/value_readers.h"

#include <algorithm>
#include <stdexcept>

#include "common/ascii.h"
#include "common/name_table.h"
#include "common/number_parse_stream.h"

namespace QuorvaneFilters {
namespace {

constexpr NameTable BooleanValueTable({u"0", u"1", u"false", u"off", u"on", u"true"});

constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;

/// The integer that a text starts with; a magnitude beyond 32 bits stays just beyond them.
std::optional<std::int64_t> LeadingInteger(std::u16string_view text, int base) {
    while (!text.empty() && IsAsciiSpace(text.front()))
        text.remove_prefix(1);
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+'))
        text.remove_prefix(1);
    // The prefix goes only when a hexadecimal digit follows it: "0x1F" reads as 31, but "0xg" as
    // the 0 before the x.
    if (base == kHexadecimal && text.size() > 2 && text[0] == u'0' && ToAsciiLower(text[1]) == u'x' &&
        HexDigitValue(text[2]) >= 0)
        text.remove_prefix(2);

    // Stays empty until a digit is read, which tells "-" from "-0".
    std::optional<std::int64_t> magnitude;
    for (const char16_t unit : text) {
        const int digit = HexDigitValue(unit);
        if (digit < 0 || digit >= base)
            break;
        // Clamping at every digit keeps the next product far below the 64-bit limit, however long
        // the text is. The clamped value, 4294967296, is one that every caller's range rejects.
        magnitude = std::min(magnitude.value_or(0) * base + digit, std::int64_t{UINT32_MAX} + 1);
    }
    return magnitude && negative ? -*magnitude : magnitude;
}

std::optional<std::uint32_t> ParseUnsignedInBase(std::u16string_view text, int base) {
    const std::optional<std::int64_t> value = LeadingInteger(text, base);
    if (!value || *value > std::int64_t{UINT32_MAX} || *value < -std::int64_t{UINT32_MAX})
        return std::nullopt;
    // The conversion wraps: "-1" gives 4294967295 and "-4294967295" gives 1.
    return static_cast<std::uint32_t>(*value);
}

}  // namespace

std::optional<bool> ParseBoolean(std::u16string_view text) {
    if (BooleanValueTable.Find(text) == kUnknownName)
        return std::nullopt;
    return text == u"1" || text == u"true" || text == u"on";
}

std::optional<std::int32_t> ParseInt(std::u16string_view text) {
    const std::optional<std::int64_t> value = LeadingInteger(text, kDecimal);
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::uint32_t> ParseUnsigned(std::u16string_view text) {
    return ParseUnsignedInBase(text, kDecimal);
}

std::optional<std::uint32_t> ParseHex(std::u16string_view text) {
    return ParseUnsignedInBase(text, kHexadecimal);
}

std::optional<double> ParseDouble(std::u16string_view text) {
    NumberParseStream stream(text);
    const std::optional<double> value = stream.Extract();
    // Extract alone may stop early, so the end is checked after it: "1.5x" must fail.
    return stream.AtEnd() ? value : std::nullopt;
}

std::int32_t StringToInt(std::u16string_view text) {
    if (const std::optional<std::int32_t> value = ParseInt(text))
        return *value;
    // A digit here means that only the range failed: "abc" is an invalid argument, "2147483648" is
    // out of range.
    if (!LeadingInteger(text, kDecimal))
        throw std::invalid_argument("invalid stoi argument");
    throw std::out_of_range("stoi argument out of range");
}

std::uint32_t StringToUnsigned(std::u16string_view text, int base) {
    if (const std::optional<std::uint32_t> value = ParseUnsignedInBase(text, base))
        return *value;
    if (!LeadingInteger(text, base))
        throw std::invalid_argument("invalid stoul argument");
    throw std::out_of_range("stoul argument out of range");
}

}  // namespace QuorvaneFilters
