// What both systems must do alike.
#include "platform/system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "platform/global_block.h"
#include "support/host.h"

namespace QuorvaneFilters::Platform {
namespace {

using namespace Testing;

// The fixed block must lock to its own address and start as zeros. Seven bytes are no round
// number, so a size that the system rounded up would come back from TakeBlock as extra bytes.
TEST(System, BlocksHaveExactlyTheirSize) {
    const GlobalBlock fixed = AllocateGlobalBlock(BlockKind::FixedZeroed, 3);
    EXPECT_EQ(GlobalLockGuard(fixed.get()).Bytes(), fixed.get());
    EXPECT_EQ(std::memcmp(fixed.get(), "\0\0\0", 3), 0);
    EXPECT_EQ(TakeBlock(MakeBlock(BytesOf("seven.."))), BytesOf("seven.."));

    // An allocation of no bytes still has to answer size 0, and its lock gives a null pointer, so
    // code that locks a block must allow for null when the size is 0.
    const GlobalBlock empty = AllocateGlobalBlock(BlockKind::Movable, 0);
    EXPECT_EQ(NativeSystem().BlockSize(empty.get()), 0U);
    EXPECT_EQ(GlobalLockGuard(empty.get()).Bytes(), nullptr);
}

TEST(System, AHostStringHasItsLengthInFront) {
    char16_t* text = NativeSystem().AllocateHostString(u"abc");
    // The length stands in the four bytes before the first unit and counts bytes without the
    // closing NUL: three units of two bytes make 6.
    EXPECT_EQ(reinterpret_cast<std::uint32_t*>(text)[-1], 6U);
    EXPECT_EQ(TakeString(text), u"abc");
}

TEST(System, CodePagesDecodeAndReplaceWhatIsMalformed) {
    const std::tuple<std::uint32_t, std::string_view, std::u16string> cases[] = {
        {kUtf8CodePage, "a run of ASCII that is long enough for whole groups: é€😀!",
         u"a run of ASCII that is long enough for whole groups: é€😀!"},
        {kUtf8CodePage, "a\xFF-\xC3-\xC3", u"a\uFFFD-\uFFFD-\uFFFD"},
        {kUtf8CodePage, "", u""},
        // Overlong, a surrogate, five bytes, and a byte that begins nothing.
        {kUtf8CodePage, "\xC0\x80\xED\xA0\x80\xF8\x88\x80\x80\x80\xFF", std::u16string(10, u'\uFFFD')},
        {kUtf8CodePage, "\xE0\x80x\xF0\x90\x80y\xE2\x82\xAC", u"\uFFFDx\uFFFDy€"},
        {1252, "\x80\x81\xE9", u"€\x81é"},
        {720, "\xA0\xA1", u"بة"},
        {1255, "\xE0\xCA", u"א\u05BA"},
        {1258,
         "a\x81"
         "a\xEC",
         u"a\x81"
         "a\u0301"},
        {932, "\x82\xA0\x81", u"あ\u30FB"},
        {949,
         "\xA2\xE8"
         "AB",
         u"?AB"},
        {20866, "\xC1", u"а"},
        {28592, "\xB1", u"ą"},
        {12345, "a", u""},
    };
    for (const auto& [codePage, bytes, expected] : cases) {
        // One unit for each byte is room enough: the longest UTF-8 form, four bytes, makes two
        // units. The answer is the number of units written, and resize cuts the rest off. For the
        // unknown page 12345 it is 0, which leaves an empty text.
        std::u16string text(bytes.size(), u'\0');
        text.resize(NativeSystem().DecodeText(codePage, BytesOf(bytes), text));
        EXPECT_EQ(text, expected) << codePage;
    }
}

// The tests run in the classic locale, or in what Wine makes of that.
TEST(System, LocaleFactsComeInTheFormOfTheInterface) {
    const CalendarNames names = NativeSystem().DayAndMonthNames().value_or(CalendarNames{});
    // Days run from Sunday to Saturday and months from January to December, so checking one end of
    // each list is enough to catch a shifted start.
    EXPECT_EQ(names.abbreviatedDays.front(), u"Sun");
    EXPECT_EQ(names.fullDays.back(), u"Saturday");
    EXPECT_EQ(names.abbreviatedMonths.back(), u"Dec");
    EXPECT_EQ(names.fullMonths.front(), u"January");
    EXPECT_EQ(NativeSystem().DecimalPoint(), u'.');
    const std::u16string pattern = NativeSystem().ShortDatePattern().value_or(u"");
    // A missing pattern became an empty text, which fails here. M/d/yy meets only the first ending
    // and MM/dd/yyyy only the second; no pattern can meet both, so the inequality asks for either
    // one.
    EXPECT_TRUE(pattern.starts_with(u'M') && pattern.ends_with(u"d/yy") != pattern.ends_with(u"d/yyyy"));
}

}  // namespace
}  // namespace QuorvaneFilters::Platform
