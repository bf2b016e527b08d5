/*
 * Checks how cell references, column letters and ranges are read into zero-based positions, with
 * kNoIndex for a column or row that is not given.
 */
#include "common/a1_reference.h"

#include <gtest/gtest.h>

#include "common/unicode.h"

namespace QuorvaneFilters {
namespace {

TEST(A1Reference, ReadsLettersThenDigitsAndNeverWraps) {
    constexpr CellPosition kNone = {kNoIndex, kNoIndex};
    // Rows past 32 bits are refused, not reduced: 4294967299 would wrap to row 3, and
    // 18446744073709551617 to row 1 even in 64 bits. Seven Zs make column 8353082582, which is too
    // large as well.
    const std::pair<std::u16string_view, CellPosition> cases[] = {
        {u"A1", {0, 0}},
        {u"AA10", {26, 9}},
        {u"XFD1048576", {16383, 1048575}},
        {u"A", {0, kNoIndex}},
        {u"12", {kNoIndex, 11}},
        {u"A4294967295", {0, 4294967294}},
        {u"", kNone},
        {u"a1", kNone},
        {u"$A$1", kNone},
        {u"A1B", kNone},
        {u"A4294967299", kNone},
        {u"ZZZZZZZ1", kNone},
        {u"A18446744073709551617", kNone},
    };
    for (const auto& [text, position] : cases)
        EXPECT_EQ(ParseCellReference(text), position) << ToUtf8(text);
}

TEST(A1Reference, ColumnLettersAreTheInverseOfReading) {
    // The 26 one-letter and 676 two-letter names take the columns 0 to 701, so 702 is the first
    // with three.
    EXPECT_EQ(ColumnLetters(702), u"AAA");
    for (const std::uint32_t column : {0U, 25U, 26U, 51U, 52U, 701U, 16383U, 0x7FFFFFFFU})
        EXPECT_EQ(ParseCellReference(ColumnLetters(column)).column, column);
}

TEST(A1Reference, RangesKeepTheirCornersAsWritten) {
    // Empty pieces around the colons are skipped, a single cell is both corners, and a third
    // corner is refused.
    const std::pair<std::u16string_view, std::optional<CellRange>> cases[] = {
        {u"D5:B2", CellRange{{3, 4}, {1, 1}}},
        {u"C3", CellRange{{2, 2}, {2, 2}}},
        {u":A::C:", CellRange{{0, kNoIndex}, {2, kNoIndex}}},
        {u"A1:B2:C3", std::nullopt},
        {u"1:3", std::nullopt},
        {u":", std::nullopt},
    };
    for (const auto& [text, range] : cases)
        EXPECT_EQ(ParseCellRange(text), range) << ToUtf8(text);
}

}  // namespace
}  // namespace QuorvaneFilters
