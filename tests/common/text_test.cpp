/*
 * Checks the text helpers: splitting, two kinds of escapes, conversions from UTF-16, and number
 * printing. Many cases pin down what becomes of malformed input, which is kept, dropped or
 * replaced by a fixed rule.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include "common/number_text.h"
#include "common/unicode.h"

namespace QuorvaneFilters {
namespace {

using Views = std::vector<std::u16string_view>;

TEST(Text, SplittingAppendsAndGivesNoEmptyPieces) {
    StringSplitter splitter{.delimiters = u":;"};
    for (const std::u16string_view text : {u"", u":", u"::A1:;B2:", u"C"})
        SplitString(splitter, text);
    EXPECT_EQ(splitter.tokens, (Views{u"A1", u"B2", u"C"}));
}

TEST(Text, AValueBlockKeepsEmptyValuesAndDropsAnUnfinishedOne) {
    // The final b has no NUL after it and is dropped, while the two adjacent NULs give an empty
    // value.
    EXPECT_EQ(SplitMultiString(u"1\0\0two\0b", 8), (Views{u"1", u"", u"two"}));
    EXPECT_EQ(SplitMultiString(nullptr, 5), Views{});
}

TEST(Text, PercentDecoding) {
    // A plus sign becomes a space only after a question mark written as such, so the one after %3F
    // stays. %00 is left alone, which keeps a NUL out of the text. The last two rows hold an
    // overlong form, a surrogate and a value above U+10FFFF, whose bytes are kept as one unit
    // each.
    const std::pair<std::u16string_view, std::u16string> cases[] = {
        {u"a%20b", u"a b"},
        {u"100%", u"100%"},
        {u"%2", u"%2"},
        {u"%zz1%%41", u"%zz1%A"},
        {u"a+b?c+d", u"a+b?c d"},
        {u"%3F+", u"?+"},
        {u"a%00b", u"a%00b"},
        // Escapes that spell UTF-8 give its characters; any other byte stays one unit.
        {u"caf%C3%a9%e2%82%AC%F0%9F%98%80", u"café€😀"},
        {u"%C3%A9%A9%C3", u"é\xA9\xC3"},
        {u"%C3x%E2%82", u"\xC3x\xE2\x82"},
        {u"%C0%AF%ED%A0%80", u"\xC0\xAF\xED\xA0\x80"},
        {u"%F4%90%80%80%C3%00", u"\xF4\x90\x80\x80\xC3%00"},
    };
    for (const auto& [text, decoded] : cases)
        EXPECT_EQ(PercentDecode(text), decoded) << ToUtf8(text);
}

TEST(Text, XstringEscapesAreDecodedInOnePass) {
    // The underscore decoded from _x005F_ opens no further escape, so _x005F_x0030_ ends as
    // _x0030_.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"ABC_x000D_\n_x0009_", u"ABC\r\n\t"},
        {u"A_x005F_x0030_B", u"A_x0030_B"},
        {u"_x005f__x00e9__x00C9_", u"_éÉ"},
        {u"_xD83D__xDE00_", u"\xD83D\xDE00"},
        {u"__x0041_x_x0041__", u"_AxA_"},
        {u"_x41_ _x00zz_ _X0041_ _x00410_ _x0041 _x", u"_x41_ _x00zz_ _X0041_ _x00410_ _x0041 _x"},
        {u"_x0000_", std::u16string_view(u"\0", 1)},
    };
    for (const auto& [text, decoded] : cases) {
        // In place, as the import decodes.
        std::u16string units(text);
        // An escape of seven units becomes one, so the output cannot overtake the input it is
        // written over.
        EXPECT_EQ(DecodeXstringEscapes(units, units.data()), decoded) << ToUtf8(text);
    }
}

TEST(Text, SurrogatesInEachConversion) {
    // The literal has two parts because the a would otherwise be read as one more hex digit of the
    // escape.
    const std::u16string text =
        u"é😀\xD800"
        u"a\xDC00\xD800";
    // A high surrogate before an ordinary unit becomes a question mark here, while a lone low one
    // and a high one at the end are kept.
    EXPECT_EQ(Utf16ToCodePoints(text), (std::vector<char32_t>{0xE9, 0x1F600, U'?', U'a', 0xDC00, 0xD800}));
    EXPECT_EQ(NarrowToAscii(text), "???a??");
    EXPECT_EQ(ToUtf8(text), "é😀\uFFFDa\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string_view(u"€\0b", 3)), "€");

    std::string sink;
    // The euro sign takes three bytes, so with room for two nothing is written.
    EXPECT_EQ(EncodeUtf8(sink, U'€', 2), 0);
    EXPECT_EQ(EncodeUtf8(sink, kMaxCodePoint + 1, 3), 3);
    EXPECT_EQ(sink, "\uFFFD");
}

TEST(Text, NumbersArePrintedAsPrintfDoes) {
    EXPECT_EQ(IntToWString(INT64_MIN), u"-9223372036854775808");
    EXPECT_EQ(FormatNarrowString(3, 7), u"007");
    EXPECT_EQ(FormatNarrowString(3, -7), u"-07");
    std::u16string text;
    // The double nearest to 1.005 lies slightly below it, so two decimals give 1.00.
    FormatWideString(text, std::chars_format::fixed, 2, 1.005);
    EXPECT_EQ(text, u"1.00");
    FormatWideString(text, std::chars_format::scientific, 9, 123456789012);
    EXPECT_EQ(text, u"1.234567890e+11");
    // A sign, 309 digits, a point and 1000 decimals make 1311 units.
    EXPECT_EQ(FormatWideString(text, std::chars_format::fixed, 1000, -1.7e308), 1311U);
}

}  // namespace
}  // namespace QuorvaneFilters
