#include "numformat/services.h"

#include <gtest/gtest.h>

#include "common/unicode.h"
#include "support/fake_system.h"
#include "support/host.h"

namespace QuorvaneFilters {
namespace {

using namespace std::literals;

// Anything else comes back unchanged, including a leading blank and a number too large for a
// double.
TEST(NumberFormatServices, ACellValueIsFormattedOnlyWhenAllOfItIsANumber) {
    EXPECT_EQ(FormatCellValue(u"1.2345e3", u"#,##0.00"), u"1,234.50");
    for (const std::u16string_view text : {u"", u"12abc", u" 1", u"1e999"})
        EXPECT_EQ(FormatCellValue(text, u"0.00"), text) << ToUtf8(text);
}

// Text before the number is skipped, and a percent sign right after it divides by 100. A number
// with a broken exponent is passed over, so "1e x2" gives 2. Reading stops at a comma: "1,234" is
// 1.
TEST(NumberFormatServices, TheFirstNumberOfATextIsRead) {
    const std::pair<std::u16string_view, std::optional<double>> cases[] = {
        {u"1e3", 1000}, {u"12abc3", 12}, {u"€ 7", 7},    {u"-2.5%", -0.025}, {u"5% ", 5}, {u"1,234", 1},
        {u"--5", 5},    {u"1e x2", 2},   {u"1e999", {}}, {u"%", {}},         {u"-", {}},  {u"", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseNumberText(text), value) << ToUtf8(text);
}

// A code that does not parse has no category. That is why ",d" gives None while "d," is a date.
TEST(NumberFormatServices, TheFirstSymbolDecidesTheCategory) {
    using enum NumberFormatCategory;
    const std::pair<std::u16string_view, NumberFormatCategory> cases[] = {
        {u"@;%", Number},      {u"ss.000", DateTime}, {u"e", DateTime},  {u"[h]", DateTime},
        {u"[ss].0", DateTime}, {u"[x]", None},        {u"d,", DateTime}, {u",d", None},
        {u"YY", DateTime},     {u"[H]", DateTime},    {u"", None},
    };
    for (const auto& [code, category] : cases)
        EXPECT_EQ(CategoryOfNumberFormat(code), category) << ToUtf8(code);
}

// Colours, conditions, locales, widths, fills, exponents and era fields are dropped. A currency
// symbol becomes quoted text, and each ? becomes #.
TEST(NumberFormatServices, TheHostGetsAReducedFirstSection) {
    Testing::FakeSystem system;
    system.shortDatePattern = u"dd.MM.yyyy";
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u"[Red][>1][$-409]_(* #,##0.00E+00%@;[Blue]0", "#,##0.00%"},
        {u"[$€-407]# ?/?\\x\"y\"", "\"€\"# #/#\\x\"y\""},
        {u"[$£]#,##0.00", "\"£\"#,##0.00"},
        {u"d/m/yy [h]:mm AM/PMgerb1", "d/m/yy [h]:mm AM/PM"},
        {u"MM/DD/YYYY [H]:MM:SS", "mm/dd/yyyy [h]:mm:ss"},
        {u"[$-409]dddd, mmmm d, yyyy", "dddd\\, mmmm d\\, yyyy"},
        {u"[$-F800]dddd\\,\\ mmmm\\ dd\\,\\ yyyy", "dddd\\, mmmm dd\\, yyyy"},
        {u"ge, d", "\\, d"},
        {u"0\\,0", "0\\,0"},
        {u"[unknown]", ""},
        {u"1", ""},
    };
    for (const auto& [code, hostCode] : cases) {
        FormatCellValue(u"1", code);  // Formatting must leave the cached parse as it is.
        EXPECT_EQ(ToUtf8(ConvertNumberFormatCode(code)), hostCode) << ToUtf8(code);
    }
}

TEST(NumberFormatExports, ValidationAnswersWithAPosition) {
    FormatCellValue(u"1", u"0[Red]");  // A failure that is cached still has its position.
    const std::tuple<const char16_t*, QvResult, std::uint32_t> cases[] = {
        {u"", QV_OK, 0},           {u"[Red]0", QV_OK, 0},      {u"0[Red]", QV_SYNTAX_ERROR, 2},
        {u"DD/MM/YYYY", QV_OK, 0}, {u"mmm d, yyyy", QV_OK, 0}, {u"#,##0 D", QV_SYNTAX_ERROR, 6},
        {nullptr, QV_FAILED, 99},
    };
    for (const auto& [code, result, expectedPosition] : cases) {
        // Any starting value that no case expects as an error position would do. Success must
        // overwrite it with 0, while a null code must leave it alone.
        std::uint32_t position = 99;
        EXPECT_EQ(ValidateNumberFormat(code, &position), result);
        EXPECT_EQ(position, expectedPosition);
    }
    EXPECT_EQ(ValidateNumberFormat(u"0", nullptr), QV_FAILED);
}

std::optional<std::u16string> ShownWithoutFormula(const char16_t* code, std::u16string_view values) {
    char16_t stale = 0;
    // Starts as a non-null pointer, so a failing call passes only if it resets the output to null.
    char16_t* out = &stale;
    const QvResult result =
        GetFormulaResult(0, nullptr, code, 0, 0, values.data(), static_cast<std::uint32_t>(values.size()), &out);
    EXPECT_EQ(result, out != nullptr ? QV_OK : QV_FAILED);
    return Testing::TakeString(out);
}

// The values are null-terminated strings in a row, and only the first counts. The sv suffix keeps
// the embedded nulls, at which a conversion from a plain pointer would stop. Unlike a cell value,
// "Q3.50" is searched for its number, and text without one is returned as it is.
TEST(NumberFormatExports, WithoutAFormulaTheFirstValueIsShown) {
    Testing::FakeSystem system;
    EXPECT_EQ(ShownWithoutFormula(u"0%", u"0.25\0x\0"sv), u"25%");
    EXPECT_EQ(ShownWithoutFormula(nullptr, u"Q3.50\0"sv), u"3.5");
    EXPECT_EQ(ShownWithoutFormula(u"0", u"abc\0"sv), u"abc");
    EXPECT_EQ(ShownWithoutFormula(u"0", u"\0"sv), u"");
    EXPECT_EQ(ShownWithoutFormula(u"0", {}), std::nullopt);
    EXPECT_EQ(GetFormulaResult(0, nullptr, u"0", 0, 0, u"1", 2, nullptr), QV_FAILED);
    // Has to come last, since from here on the fake system refuses memory.
    system.allocationFails = [] { return true; };
    EXPECT_EQ(ShownWithoutFormula(u"0", u"1\0"sv), std::nullopt);
}

}  // namespace
}  // namespace QuorvaneFilters
