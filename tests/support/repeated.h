/*
 * Repeats a piece of text, with two plain overloads over one template because a string literal
 * would not let the template deduce its character type.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace QuorvaneFilters::Testing {

template <typename Char>
std::basic_string<Char> RepeatedText(std::basic_string_view<Char> piece, std::size_t count) {
    std::basic_string<Char> text;
    // A count of 0 gives an empty text.
    while (count-- > 0)
        text += piece;
    return text;
}

inline std::string Repeated(std::string_view piece, std::size_t count) {
    return RepeatedText(piece, count);
}

inline std::u16string Repeated(std::u16string_view piece, std::size_t count) {
    return RepeatedText(piece, count);
}

}  // namespace QuorvaneFilters::Testing
