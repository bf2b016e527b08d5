#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QuorvaneFilters {

inline constexpr char16_t kReplacementCharacter = 0xFFFD;
inline constexpr char32_t kMaxCodePoint = 0x10FFFF;

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

constexpr bool IsSurrogate(char32_t unit) {
    return IsHighSurrogate(unit) || IsLowSurrogate(unit);
}

/// A high surrogate that is followed by anything but a low one gives '?'; other lone surrogates pass as they are.
std::vector<char32_t> Utf16ToCodePoints(std::u16string_view text);

/// One byte for each code point: its own, or '?' when it is not ASCII.
std::string NarrowToAscii(std::u16string_view text);

/// Appends the code point (U+FFFD for one beyond Unicode) and returns the number of bytes: 0, with nothing appended,
/// when they are more than `room`.
int EncodeUtf8(std::string& sink, char32_t codePoint, int room);

/// The text up to its first NUL. A lone surrogate gives U+FFFD, except that a high one at the very end is dropped.
std::string ToUtf8(std::u16string_view text);

}  // namespace QuorvaneFilters
