/*
 * Checks the readers that turn UTF-16 text into booleans, integers and doubles. The optional forms
 * give no value for a text they refuse, and the throwing forms tell the reason by the exception's
 * type. An integer may be followed by other text, whereas a double must fill the text completely.
 */
#include "common/value_readers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/unicode.h"

namespace QuorvaneFilters {
namespace {

// Empty braces as the value of a case mean that the reader must refuse the text.
template <typename T>
void ExpectReadings(std::optional<T> (*read)(std::u16string_view),
                    std::initializer_list<std::pair<std::u16string_view, std::optional<T>>> cases) {
    for (const auto& [text, value] : cases)
        EXPECT_EQ(read(text), value) << ToUtf8(text);
}

TEST(ValueReaders, BooleansHaveSixSpellings) {
    ExpectReadings<bool>(ParseBoolean, {{u"on", true},
                                        {u"1", true},
                                        {u"true", true},
                                        {u"off", false},
                                        {u"0", false},
                                        {u"false", false},
                                        {u"True", {}},
                                        {u"", {}}});
}

TEST(ValueReaders, IntegersFollowTheCRuntime) {
    // Leading blanks are skipped and reading stops at the first unit that is no digit, so 12abc is
    // 12. A text without digits and a value past 32 bits are refused.
    ExpectReadings<std::int32_t>(ParseInt, {{u" \t12abc", 12},
                                            {u"+7", 7},
                                            {u"-2147483648", INT32_MIN},
                                            {u"2147483648", {}},
                                            {u"99999999999999999999999", {}},
                                            {u"abc", {}},
                                            {u"- 1", {}},
                                            {u"", {}}});
    // A minus sign wraps the unsigned value, so -1 reads as 4294967295.
    ExpectReadings<std::uint32_t>(ParseUnsigned,
                                  {{u"-1", UINT32_MAX}, {u"4294967295", UINT32_MAX}, {u"4294967296", {}}});
    // The 0x prefix is optional. In 0xg no hex digit follows it, so only the 0 is read.
    ExpectReadings<std::uint32_t>(ParseHex,
                                  {{u"0xFF", 255}, {u"ff00FF00", 0xFF00FF00}, {u"0xg", 0}, {u"100000000", {}}});
}

TEST(ValueReaders, TheThrowingFormsSayWhy) {
    // A text without digits gives invalid_argument, and a value that does not fit gives
    // out_of_range. F is a digit in base 16 but not in base 10.
    EXPECT_EQ(StringToInt(u"  42x"), 42);
    EXPECT_EQ(StringToUnsigned(u"FF", 16), 255U);
    EXPECT_THROW(StringToInt(u"x"), std::invalid_argument);
    EXPECT_THROW(StringToInt(u"2147483648"), std::out_of_range);
    EXPECT_THROW(StringToUnsigned(u"F", 10), std::invalid_argument);
    EXPECT_THROW(StringToUnsigned(u"100000000", 16), std::out_of_range);
}

TEST(ValueReaders, ADoubleMustBeTheWholeText) {
    // A value too small for a double becomes 0, even when its exponent exceeds 64 bits, but one
    // too large is refused, as is 0.01e999, which is 1e997. Blanks, a decimal comma, inf and hex
    // forms are refused too.
    ExpectReadings<double>(ParseDouble, {{u"1.5", 1.5},
                                         {u"-.1", -0.1},
                                         {u"+5.", 5},
                                         {u"1E3", 1000},
                                         {u"123456.789012345", 123456.789012345},
                                         {u"45000.354166666664", 45000.354166666664},
                                         {u"4.9e-324", 4.9e-324},
                                         {u"1e-999", 0},
                                         {u"0.01e-99999999999999999999", 0},
                                         {u"0.01e999", {}},
                                         {u"1e999", {}},
                                         {u" 1.5", {}},
                                         {u"1.5 ", {}},
                                         {u"1,5", {}},
                                         {u"1e", {}},
                                         {u".", {}},
                                         {u"+-1", {}},
                                         {u"inf", {}},
                                         {u"0x10", {}},
                                         {u"", {}}});
}

}  // namespace
}  // namespace QuorvaneFilters
