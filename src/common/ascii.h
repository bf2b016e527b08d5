// Character tests that no locale can change. They take bytes and UTF-16 units alike.
#pragma once

namespace QuorvaneFilters {

constexpr bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

constexpr bool IsAsciiUpper(char32_t c) {
    return c >= U'A' && c <= U'Z';
}

constexpr bool IsAsciiLower(char32_t c) {
    return c >= U'a' && c <= U'z';
}

constexpr bool IsAsciiLetter(char32_t c) {
    return IsAsciiUpper(c) || IsAsciiLower(c);
}

/// The blank, and the controls from tab to carriage return.
constexpr bool IsAsciiSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r');
}

template <typename Char>
constexpr Char ToAsciiLower(Char c) {
    return IsAsciiUpper(c) ? static_cast<Char>(c + ('a' - 'A')) : c;
}

template <typename Char>
constexpr Char ToAsciiUpper(Char c) {
    return IsAsciiLower(c) ? static_cast<Char>(c - ('a' - 'A')) : c;
}

/// 0 to 15, or -1 for anything that is no hexadecimal digit.
constexpr int HexDigitValue(char32_t c) {
    if (IsAsciiDigit(c))
        return static_cast<int>(c - U'0');
    const char32_t lower = ToAsciiLower(c);
    return lower >= U'a' && lower <= U'f' ? static_cast<int>(lower - U'a') + 10 : -1;
}

}  // namespace QuorvaneFilters
