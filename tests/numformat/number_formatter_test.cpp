#include "numformat/number_formatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "common/number_text.h"
#include "common/result_codes.h"
#include "common/unicode.h"
#include "support/fake_system.h"

namespace QuorvaneFilters {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kSecond = 1.0 / 86400;

struct Case {
    double value;
    std::u16string_view code;
    std::string_view shown;
};

class NumberFormatter : public testing::Test {
protected:
    static void ExpectShown(std::initializer_list<Case> cases) {
        for (const auto& [value, code, shown] : cases)
            EXPECT_EQ(ToUtf8(FormatValue(value, code, false)), shown) << value << " with " << ToUtf8(code);
    }

    Testing::FakeSystem system;  ///< Knows no locale until a test gives it one.
};

TEST_F(NumberFormatter, GeneralFormat) {
    ExpectShown({
        {100, u"", "100"},
        {1.0 / 3, u"", "0.333333333"},
        {1e-10, u"", "0"},
        {-1e-10, u"", "-0"},
        {0.9999999996, u"", "1"},
        {9999999999.5, u"", "9999999999.5"},
        {1e10, u"", "1.000000000e+10"},
        {-999999999.25, u"", "-999999999.25"},
        {-1234567890, u"", "-1.234567890e+09"},
        {-kInfinity, u"", "-inf"},
        {0.05, u"General", "0.05"},
        {45000, u"DD/MM/YYYY", "45000"},
        {1.5, u"@", "1.5"},
        {1.5, u"[h]", "1.5"},
        {1.5, u"[unknown]", "1.5"},
    });
}

TEST_F(NumberFormatter, OnlyACheckedValueMustBeFinite) {
    EXPECT_THROW(FormatValue(kInfinity, u"", true), FormulaResultCode);
    EXPECT_THROW(FormatValue(std::nan(""), u"0", true), FormulaResultCode);
    ExpectShown({{kInfinity, u"0,000.0", "inf"}, {std::nan(""), u"h", "nan"}, {1e308, u"0%", "1.000000000e+308"}});
}

TEST_F(NumberFormatter, DigitsAreRoundedPaddedAndGrouped) {
    ExpectShown({
        {1234.567, u"#,##0.00", "1,234.57"},
        {999.999, u"#,##0.00", "1,000.00"},
        {123456, u"#,##0", "123,456"},
        {1e18, u"#,##0.0", "1,000,000,000,000,000,000.0"},
        {12, u"00,000", "00,012"},
        {2.5, u"0", "3"},
        {-2.5, u"0", "-3"},
        {0.125, u"0.00", "0.12"},
        {1.005, u"0.00", "1.00"},
        {0.1, u"0.00000000000000000000", "0.10000000000000000555"},
        {0.5, u".00", ".50"},
        {0.5, u"#.00", "0.50"},
        {5, u"0.##", "5"},
        {5.1204, u"0.0#?", "5.12"},
        {-0.001, u"0.00", "-0.00"},
        {-0.0, u"0,000", "-0,000"},
    });
}

TEST_F(NumberFormatter, CommasAndPercentSignsScale) {
    ExpectShown({
        {1234567, u"#,##0,", "1,235"},
        {1234567, u"0,", "1235"},
        {1234567, u"0.0,,\"M\"", "1.2M"},
        {1234567, u"0 ,", "1,234,567 "},
        {1234.5, u"0.0,0", "1234.50"},
        {0.25, u"0.0%", "25.0%"},
        {0.25, u"%0%0", "%2500"},
    });
}

TEST_F(NumberFormatter, TheNumberReplacesAllFromTheFirstPlaceholderToTheLast) {
    ExpectShown({
        {-3, u"0;(0)", "-3"},
        {-3, u"[Red][>5]_($* 0_) [$€-407]", "$-3 €"},
        {12, u"0.00E+00", "12.00"},
        {1.5, u"# ?/?", "2"},
        {5551234, u"(000)-0000", "(5551234"},
        {7, u"\"none\"%", "none%"},
        {7, u";0", ""},
    });
}

// The quick rounding must agree with printf, above all next to a tie.
TEST_F(NumberFormatter, RoundingIsThatOfPrintf) {
    std::mt19937_64 random(1);
    std::u16string printed;
    for (int i = 0; i < 20000; ++i) {
        const int decimals = 1 + i % 17;
        const double tie = (static_cast<double>(random() >> (10 + random() % 54)) + 0.5) / std::pow(10.0, decimals);
        for (const double value : {std::nextafter(tie, 0.0), tie, std::nextafter(tie, kInfinity)}) {
            FormatWideString(printed, std::chars_format::fixed, decimals, value);
            ASSERT_EQ(ToUtf8(FormatValue(value, u"0." + std::u16string(decimals, u'0'), true)), ToUtf8(printed));
        }
    }
}

TEST_F(NumberFormatter, DatesAndClockTimes) {
    ExpectShown({
        {45000.75, u"dd.mm.yyyy hh:mm", "15.03.2023 18:00"},
        {38355.04, u"d/m/yy h:m:s", "3/1/05 0:57:36"},
        {45000, u"ddd dddd mmm mmmm mmmmm", "Wed Wednesday Mar March M"},
        {45000.5, u"h:mm AM/PM", "12:00 PM"},
        {45000, u"A/P hh", "A 12"},
        {45000.75, u"h;AM/PM", "18"},
        {45000, u"[$-409][$EUR]ggeb1@_ yyyy", "2023"},
        {0, u"yyyy-mm-dd dddd", "1899-12-30 Saturday"},
        {0.5, u"h:mm", "12:00"},
        {23803, u"yyyy-mm-dd", "1965-03-02"},
        {2958465.5, u"yyyy-mm-dd", "9999-12-31"},
    });
}

TEST_F(NumberFormatter, TimesAreRoundedToTheMillisecond) {
    ExpectShown({
        {45000.354166666664, u"hh:mm:ss", "08:30:00"},
        {1.25 * kSecond, u"ss.0", "01.250"},
        {59.9994 * kSecond, u"mm:ss.000", "00:59.999"},
        {45001 - 0.0004 * kSecond, u"dd hh:mm:ss.000", "16 00:00:00.000"},
        {2 - 0.0004 * kSecond, u"[h]:mm", "48:00"},
    });
}

TEST_F(NumberFormatter, ElapsedFields) {
    ExpectShown({
        {1.5, u"[h]:mm:ss", "36:00:00"},
        {1.5, u"[hh]:mm", "36:00"},
        {0.0625, u"[mm]:ss", "90:00"},
        {0.0625, u"[m]:ss", "90:00"},
        {45000, u"[s] s", "3888000000 0"},
        {-1.5, u"[h]:mm", "-36:00"},
        {-1e14, u"[ss] s", "-8640000000000000000 0"},
    });
}

TEST_F(NumberFormatter, WhatADateCodeCannotShowTakesTheGeneralFormat) {
    ExpectShown({
        {-0.5, u"h:mm", "-0.5"},
        {-1, u"ss AM/PM", "-1"},
        {-1, u"yyyy", "-1"},
        {2958466, u"[h]:mm", "2958466"},
        {2958465.999999999, u"yyyy", "2958465.999999999"},
        {-2e14, u"[h]:mm", "-2.000000000e+14"},
        {1, u"g", "1"},
    });
}

TEST_F(NumberFormatter, TheLocaleGivesSeparatorPointAndNames) {
    system.shortDatePattern = u"dd.MM.yyyy";
    system.decimalPoint = u',';
    Platform::CalendarNames& names = system.calendarNames.emplace();
    names.abbreviatedDays.fill(u"T4");
    names.fullDays.fill(u"Thứ Tư");
    names.abbreviatedMonths.fill(u" Mär ");
    names.fullMonths.fill(u"März");
    ExpectShown({
        {45000, u"d/m/yy", "15.3.23"},
        {45000, u"/d\"/\"m/ yy h/s", "/15/3/ 23 0/0"},
        {45000, u"d.ss.000", "15.00,000"},
        {45000, u"ddd-dddd-mmm-mmmm", "T4-Thứ Tư-Mär-März"},
        {1234.5, u"#,##0.0", "1,234.5"},
    });
    system.shortDatePattern = u"yyyy-MM-dd";
    ExpectShown({{45000, u"m/d", "3.15"}});
}

TEST_F(NumberFormatter, TheClassicLocaleServesForUnusableFacts) {
    system.shortDatePattern = u"yyyyMMdd";
    system.calendarNames.emplace();
    ExpectShown({{45000, u"d/mmm", "15/Mar"}});
}

}  // namespace
}  // namespace QuorvaneFilters
