/*
 * Converts UTF-16 text to code points, ASCII or UTF-8. One walker, ForEachCodePoint, pairs the
 * surrogates for all three conversions, and each passes it the substitute for a broken pair. Some
 * lone surrogates still reach the visitor unchanged, so a conversion that must not emit them
 * filters them itself, as ToUtf8 does.
 */
#include "common/unicode.h"

#include <climits>

namespace QuorvaneFilters {
namespace {

/// Calls `visit` for each code point, with `broken` for a high surrogate that something else than a low one follows.
template <typename Visit>
void ForEachCodePoint(std::u16string_view text, char32_t broken, Visit visit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        // The last unit is visited as it is, which keeps text[i + 1] in range below. D83D DE00
        // gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (!IsHighSurrogate(unit) || i + 1 == text.size())
            visit(unit);
        else if (IsLowSurrogate(text[i + 1]))
            visit(0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        else
            visit(broken);
    }
}

}  // namespace

std::vector<char32_t> Utf16ToCodePoints(std::u16string_view text) {
    std::vector<char32_t> codePoints;
    ForEachCodePoint(text, U'?', [&](char32_t codePoint) { codePoints.push_back(codePoint); });
    return codePoints;
}

std::string NarrowToAscii(std::u16string_view text) {
    // A code point takes at least one unit, so the writes through `out` fit; pairs leave a surplus
    // that resize cuts off.
    std::string narrow(text.size(), '\0');
    char* out = narrow.data();
    ForEachCodePoint(text, U'?', [&](char32_t c) { *out++ = c < 0x80 ? static_cast<char>(c) : '?'; });
    narrow.resize(out - narrow.data());
    return narrow;
}

int EncodeUtf8(std::string& sink, char32_t codePoint, int room) {
    if (codePoint > kMaxCodePoint)
        codePoint = kReplacementCharacter;
    const int trailing = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    if (room <= trailing)
        return 0;
    constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    sink += static_cast<char>(kLeadMarks[trailing] | codePoint >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i)
        sink += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
    return trailing + 1;
}

std::string ToUtf8(std::u16string_view text) {
    text = text.substr(0, text.find(u'\0'));
    // Tested after the cut at the NUL, so a high surrogate just before the NUL is dropped too.
    const bool endsCutOff = !text.empty() && IsHighSurrogate(text.back());
    if (endsCutOff)
        text.remove_suffix(1);
    std::string utf8;
    ForEachCodePoint(text, kReplacementCharacter, [&](char32_t codePoint) {
        EncodeUtf8(utf8, IsSurrogate(codePoint) ? kReplacementCharacter : codePoint, INT_MAX);
    });
    return utf8;
}

}  // namespace QuorvaneFilters
