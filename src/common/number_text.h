// Numbers as text. The digits are those of printf in the "C" locale, whatever locale the host has set.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

namespace QuorvaneFilters {

/// Appends "%0*d": the value in decimal, padded with zeros to `width` characters.
void AppendInteger(std::u16string& out, std::int64_t value, std::size_t width = 0);

/// "%d".
std::u16string IntToWString(std::int64_t value);

/// "%0*d".
std::u16string FormatNarrowString(std::size_t width, std::int64_t value);

/// Replaces `out` by "%.*f" (fixed) or "%.*e" (scientific) of the value, however long, and returns its length.
std::size_t FormatWideString(std::u16string& out, std::chars_format format, int precision, double value);

}  // namespace QuorvaneFilters
