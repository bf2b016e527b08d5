/*
 * Translates between A1 texts and positions counted from 0. Column letters are digits from A = 1
 * to Z = 26 with no zero, which is why both directions shift by one. Ranges are split at the colon
 * and each corner goes through the reference parser, whose kNoIndex marks a missing half or a
 * failure.
 */
#include "common/a1_reference.h"

#include "common/ascii.h"
#include "common/text.h"

namespace QuorvaneFilters {
namespace {

constexpr int kLetterCount = 26;

}  // namespace

CellPosition ParseCellReference(std::u16string_view text) {
    std::uint64_t column = 0;
    std::uint64_t row = 0;
    std::size_t i = 0;
    // The bound ends the loop before 64 bits can wrap; the check after both loops then rejects the
    // text.
    for (; i < text.size() && IsAsciiUpper(text[i]) && column <= UINT32_MAX; ++i)
        column = column * kLetterCount + (text[i] - u'A' + 1);
    for (; i < text.size() && IsAsciiDigit(text[i]) && row <= UINT32_MAX; ++i)
        row = row * 10 + (text[i] - u'0');
    if (i < text.size() || column > UINT32_MAX || row > UINT32_MAX)
        return {kNoIndex, kNoIndex};
    // "AB12" gives 1 * 26 + 2 - 1 = 27 and 11. A missing half is still 0 and wraps to kNoIndex, as
    // does row 0.
    return {static_cast<std::uint32_t>(column - 1), static_cast<std::uint32_t>(row - 1)};
}

std::u16string ColumnLetters(std::uint32_t column) {
    std::u16string letters;
    // Signed, so that it can end below 0: 27 gives B, then 27 / 26 - 1 = 0 gives A, then -1 stops.
    for (std::int64_t rest = column; rest >= 0; rest = rest / kLetterCount - 1)
        letters.insert(letters.begin(), static_cast<char16_t>(u'A' + rest % kLetterCount));
    return letters;
}

std::optional<CellRange> ParseCellRange(std::u16string_view text) {
    StringSplitter corners{.delimiters = u":"};
    SplitString(corners, text);
    if (corners.tokens.empty() || corners.tokens.size() > 2)
        return std::nullopt;
    // For a single reference front and back are the same token, so both corners are equal.
    const CellRange range = {ParseCellReference(corners.tokens.front()), ParseCellReference(corners.tokens.back())};
    if (range.first.column == kNoIndex || range.last.column == kNoIndex)
        return std::nullopt;
    return range;
}

}  // namespace QuorvaneFilters
