/*
 * Writes numbers with to_chars into a narrow buffer and widens the characters to UTF-16. Integers
 * are appended to what the string already holds, whereas FormatWideString clears it first.
 */
#include "common/number_text.h"

#include <algorithm>
#include <limits>
#include <span>

namespace QuorvaneFilters {
namespace {

// Unlike append() from iterators of another type, this makes no temporary string.
void AppendAscii(std::u16string& out, const char* first, const char* last) {
    out.resize(out.size() + (last - first));
    std::copy_backward(first, last, out.end());
}

}  // namespace

void AppendInteger(std::u16string& out, std::int64_t value, std::size_t width) {
    // digits10 is 18 here, but the largest values have 19 digits; with a sign that makes 20.
    char text[std::numeric_limits<std::int64_t>::digits10 + 2];
    const char* digits = text;
    const char* end = std::to_chars(text, std::end(text), value).ptr;
    if (value < 0)
        out += *digits++;
    // The length counts the sign, which is already written, so the zeros land behind it: -5 at
    // width 4 becomes -005.
    if (const auto length = static_cast<std::size_t>(end - text); length < width)
        out.append(width - length, u'0');
    while (digits != end)
        out += *digits++;
}

std::u16string IntToWString(std::int64_t value) {
    return FormatNarrowString(0, value);
}

std::u16string FormatNarrowString(std::size_t width, std::int64_t value) {
    std::u16string text;
    AppendInteger(text, value, width);
    return text;
}

std::size_t FormatWideString(std::u16string& out, std::chars_format format, int precision, double value) {
    // A sign, the digits of the largest double and the point; an exponent needs less.
    constexpr std::size_t kRoomBesideDecimals = std::numeric_limits<double>::max_exponent10 + 3;
    constexpr std::size_t kUsualDecimals = 64;
    char usual[kRoomBesideDecimals + kUsualDecimals];
    std::string large;
    std::span<char> buffer = usual;
    // The stack buffer has 311 + 64 = 375 characters, enough for the largest double with 64
    // decimals. For more decimals the buffer grows with the precision, so to_chars has room either
    // way.
    if (precision > static_cast<int>(kUsualDecimals)) {
        large.resize(kRoomBesideDecimals + precision);
        buffer = large;
    }
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision).ptr;
    out.clear();
    AppendAscii(out, buffer.data(), end);
    return out.size();
}

}  // namespace QuorvaneFilters
