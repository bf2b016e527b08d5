// Numbers as text. The digits are those of printf in the "C" locale, whatever locale the host has set.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

namespace QuorvaneFilters {

/// As far as a double holds every integer below them exactly.
inline constexpr std::array kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

/// Appends "%0*d": the value in decimal, padded with zeros to `width` characters.
void AppendInteger(std::u16string& out, std::int64_t value, std::size_t width = 0);

/// "%d".
std::u16string IntToWString(std::int64_t value);

/// "%0*d".
std::u16string FormatNarrowString(std::size_t width, std::int64_t value);

/// Replaces `out` by "%.*f" (fixed) or "%.*e" (scientific) of the value, however long, and returns its length.
std::size_t FormatWideString(std::u16string& out, std::chars_format format, int precision, double value);

}  // namespace QuorvaneFilters
