// Small text tests that all stages of the parser share.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/ascii.h"

namespace Parsers {

/// White space as the HTML standard has it: no vertical tab.
constexpr bool IsHtmlSpace(char16_t unit) {
    return unit != u'\v' && QuorvaneFilters::IsAsciiSpace(unit);
}

template <typename Char>
std::basic_string<Char> ToAsciiLowercase(std::basic_string_view<Char> text) {
    std::basic_string<Char> lower(text);
    std::ranges::transform(lower, lower.begin(), QuorvaneFilters::ToAsciiLower<Char>);
    return lower;
}

/// Whether `text` with A-Z turned into a-z is exactly `lower`.
template <typename Char>
constexpr bool LowercaseEquals(std::basic_string_view<Char> text,
                               std::type_identity_t<std::basic_string_view<Char>> lower) {
    return std::ranges::equal(text, lower, {}, [](Char c) { return QuorvaneFilters::ToAsciiLower(c); });
}

}  // namespace Parsers
