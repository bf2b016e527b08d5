// Texts as values. No reader depends on the host's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace QuorvaneFilters {

/// The on/off type of ECMA-376: exactly "0", "1", "false", "true", "off" or "on".
std::optional<bool> ParseBoolean(std::u16string_view text);

/// The integer readers follow the C runtime: white space and a sign may come first, and whatever follows the digits
/// is ignored. They fail without a digit, or for a value beyond 32 bits. An unsigned reader negates modulo 2^32.
std::optional<std::int32_t> ParseInt(std::u16string_view text);
std::optional<std::uint32_t> ParseUnsigned(std::u16string_view text);
std::optional<std::uint32_t> ParseHex(std::u16string_view text);

/// The whole text must be a decimal number, without blanks.
std::optional<double> ParseDouble(std::u16string_view text);

/// ParseInt, and ParseUnsigned or ParseHex by `base`, for callers that must know why a text does not read: these
/// throw std::invalid_argument or std::out_of_range.
std::int32_t StringToInt(std::u16string_view text);
std::uint32_t StringToUnsigned(std::u16string_view text, int base);

}  // namespace QuorvaneFilters
