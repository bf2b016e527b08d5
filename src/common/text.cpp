#include "common/text.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "common/ascii.h"

namespace QuorvaneFilters {
namespace {

constexpr auto kNotFound = std::u16string_view::npos;
constexpr std::size_t kEscapeUnits = 3;

/// The value of the escape that `text` starts with, or 0 when there is none.
char16_t EscapedUnit(std::u16string_view text) {
    if (text.size() < kEscapeUnits || text[0] != u'%')
        return 0;
    const int high = HexDigitValue(text[1]);
    const int low = HexDigitValue(text[2]);
    return high < 0 || low < 0 ? u'\0' : static_cast<char16_t>(high * 16 + low);
}

/// The well-formed UTF-8 sequences by their lead byte (The Unicode Standard, table 3-7): how many bytes follow, and
/// the range of the first of them, which rules out overlong forms, surrogates and code points beyond Unicode. Every
/// later byte lies in 80 to BF.
struct Utf8Lead {
    char16_t first;
    char16_t last;
    std::size_t trailing;
    char16_t lowest;
    char16_t highest;
};

constexpr Utf8Lead kUtf8Leads[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF}, {0xE1, 0xEC, 2, 0x80, 0xBF}, {0xED, 0xED, 2, 0x80, 0x9F},
    {0xEE, 0xEF, 2, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x90, 0xBF}, {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};
constexpr char16_t kLowestTrailing = 0x80;
constexpr char16_t kHighestTrailing = 0xBF;

struct EscapedCharacter {
    char32_t codePoint;
    std::size_t units;
};

/// The character that the escapes at the start of `text` spell in UTF-8, or nothing when they spell no well-formed
/// sequence.
std::optional<EscapedCharacter> EscapedUtf8(std::u16string_view text) {
    const char16_t leadByte = EscapedUnit(text);
    const auto* lead = std::ranges::find_if(
        kUtf8Leads, [&](const Utf8Lead& row) { return leadByte >= row.first && leadByte <= row.last; });
    if (lead == std::end(kUtf8Leads) || text.size() < kEscapeUnits * (lead->trailing + 1))
        return std::nullopt;
    char32_t codePoint = leadByte & (0x3F >> lead->trailing);
    for (std::size_t i = 1; i <= lead->trailing; ++i) {
        const char16_t byte = EscapedUnit(text.substr(kEscapeUnits * i));
        if (byte < (i == 1 ? lead->lowest : kLowestTrailing) || byte > (i == 1 ? lead->highest : kHighestTrailing))
            return std::nullopt;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    return EscapedCharacter{codePoint, kEscapeUnits * (lead->trailing + 1)};
}

void AppendCodePoint(std::u16string& text, char32_t codePoint) {
    constexpr char32_t kFirstOutsideBasicPlane = 0x10000;
    if (codePoint < kFirstOutsideBasicPlane) {
        text += static_cast<char16_t>(codePoint);
    } else {
        text += static_cast<char16_t>(0xD800 + ((codePoint - kFirstOutsideBasicPlane) >> 10));
        text += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
}

constexpr std::u16string_view kXstringEscapeStart = u"_x";
constexpr std::size_t kXstringEscapeDigits = 4;
constexpr std::size_t kXstringEscapeUnits = kXstringEscapeStart.size() + kXstringEscapeDigits + 1;

/// The unit that the ST_Xstring escape at the start of `text` stands for, when it starts with one.
std::optional<char16_t> XstringEscapedUnit(std::u16string_view text) {
    if (text.size() < kXstringEscapeUnits || !text.starts_with(kXstringEscapeStart) ||
        text[kXstringEscapeUnits - 1] != u'_')
        return std::nullopt;
    unsigned value = 0;
    for (const char16_t digit : text.substr(kXstringEscapeStart.size(), kXstringEscapeDigits)) {
        const int digitValue = HexDigitValue(digit);
        if (digitValue < 0)
            return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digitValue);
    }
    return static_cast<char16_t>(value);
}

/// Where the first escape from `from` on starts.
std::size_t FindXstringEscape(std::u16string_view text, std::size_t from) {
    for (std::size_t at = text.find(kXstringEscapeStart, from); at != kNotFound;
         at = text.find(kXstringEscapeStart, at + 1))
        if (XstringEscapedUnit(text.substr(at)))
            return at;
    return kNotFound;
}

}  // namespace

void SplitString(StringSplitter& splitter, std::u16string_view text) {
    std::size_t start = text.find_first_not_of(splitter.delimiters);
    while (start != kNotFound) {
        const std::size_t end = text.find_first_of(splitter.delimiters, start);
        splitter.tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(splitter.delimiters, end);
    }
}

std::vector<std::u16string_view> SplitMultiString(const char16_t* block, std::uint32_t length) {
    std::vector<std::u16string_view> values;
    std::u16string_view rest(block, block != nullptr ? length : 0);
    for (std::size_t end = rest.find(u'\0'); end != kNotFound; end = rest.find(u'\0')) {
        values.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    return values;
}

std::u16string PercentDecode(std::u16string_view text) {
    std::u16string decoded;
    decoded.reserve(text.size());
    bool inQuery = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::optional<EscapedCharacter> character = EscapedUtf8(text.substr(i))) {
            AppendCodePoint(decoded, character->codePoint);
            i += character->units - 1;
        } else if (const char16_t escaped = EscapedUnit(text.substr(i))) {
            decoded += escaped;
            i += 2;
        } else {
            inQuery = inQuery || text[i] == u'?';
            decoded += inQuery && text[i] == u'+' ? u' ' : text[i];
        }
    }
    return decoded;
}

std::u16string_view DecodeXstringEscapes(std::u16string_view text, char16_t* out) {
    std::size_t at = FindXstringEscape(text, 0);
    if (at == kNotFound)
        return text;
    std::size_t length = 0;
    std::size_t copied = 0;  // The units of `text` before this one are in `out`.
    for (; at != kNotFound; at = FindXstringEscape(text, copied)) {
        std::char_traits<char16_t>::move(out + length, text.data() + copied, at - copied);
        length += at - copied;
        out[length++] = *XstringEscapedUnit(text.substr(at));
        copied = at + kXstringEscapeUnits;
    }
    std::char_traits<char16_t>::move(out + length, text.data() + copied, text.size() - copied);
    return {out, length + text.size() - copied};
}

}  // namespace QuorvaneFilters
