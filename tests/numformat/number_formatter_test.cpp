/*
 * Formats doubles with FormatValue and compares the UTF-8 text with what each code should show.
 * The tables go from the general format through rounding, scaling and literals to dates, elapsed
 * times and locale facts. Each test gets its own fixture and with it a new FakeSystem, so a locale
 * set up in one test does not reach the next. A test that needs locale facts must set them before
 * it formats anything.
 */
#include "numformat/number_formatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <numbers>

#include "common/number_text.h"
#include "common/result_codes.h"
#include "common/unicode.h"
#include "support/fake_system.h"

namespace QuorvaneFilters {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Serials count days, so this is one second as a fraction of a day.
constexpr double kSecond = 1.0 / 86400;

struct Case {
    double value;
    std::u16string_view code;
    std::string_view shown;
};

class NumberFormatter : public testing::Test {
protected:
    // Passes false for the check of the value, so tables may hold infinities and NaN. A failing
    // case prints 17 digits, enough to identify the exact double.
    static void ExpectShown(std::initializer_list<Case> cases, DateSystem dateSystem = DateSystem::From1900) {
        for (const auto& [value, code, shown] : cases)
            EXPECT_EQ(ToUtf8(FormatValue(value, code, false, dateSystem)), shown)
                << std::setprecision(17) << value << " with " << ToUtf8(code);
    }

    Testing::FakeSystem system;  ///< Knows no locale until a test gives it one.
};

// At most nine decimals are kept and trailing zeros dropped. In these rows an integer part of more
// than ten characters, sign included, switches to scientific form: 9999999999.5 stays plain, while
// -1234567890 does not. Codes that hold no usable format, such as [unknown], end up here too.
TEST_F(NumberFormatter, GeneralFormat) {
    ExpectShown({
        {100, u"", "100"},
        {1.0 / 3, u"", "0.333333333"},
        {1e-10, u"", "0"},
        {0.9999999996, u"", "1"},
        {9999999999.5, u"", "9999999999.5"},
        {1e10, u"", "1.000000000e+10"},
        {-999999999.25, u"", "-999999999.25"},
        {-1234567890, u"", "-1.234567890e+09"},
        {-kInfinity, u"", "-inf"},
        {0.05, u"General", "0.05"},
        {1.5, u"@", "1.5"},
        {1.5, u"[unknown]", "1.5"},
    });
}

// The sign is decided after rounding to nine decimals. -4e-10 becomes zero and loses it, while
// -6e-10 rounds to -0.000000001 and keeps it. The cosines are not exactly zero, only about 6e-17.
TEST_F(NumberFormatter, AGeneralTextOfZerosHasNoSign) {
    ExpectShown({
        {-0.0, u"", "0"},
        {std::fmod(-4.0, 2.0), u"", "0"},
        {-1e-10, u"", "0"},
        {-4e-10, u"", "0"},
        {-6e-10, u"", "-0.000000001"},
        {std::cos(std::numbers::pi / 2), u"", "0"},
        {-std::cos(std::numbers::pi / 2), u"General", "0"},
    });
}

TEST_F(NumberFormatter, OnlyACheckedValueMustBeFinite) {
    EXPECT_THROW(FormatValue(kInfinity, u"", true), FormulaResultCode);
    EXPECT_THROW(FormatValue(std::nan(""), u"0", true), FormulaResultCode);
    // The percent sign would scale 1e308 by 100, beyond the range of a double, so the unscaled
    // value is shown in the general format.
    ExpectShown({{kInfinity, u"0,000.0", "inf"}, {std::nan(""), u"h", "nan"}, {1e308, u"0%", "1.000000000e+308"}});
}

// Unlike the general format, a placeholder code keeps the sign of a negative value that rounds to
// zero: -0.001 shows as -0.00. A negative zero has none. The point disappears when no decimal is
// left to show, so 5 with 0.## is 5.
TEST_F(NumberFormatter, DigitsAreRoundedPaddedAndGrouped) {
    ExpectShown({
        {1234.567, u"#,##0.00", "1,234.57"},
        {999.999, u"#,##0.00", "1,000.00"},
        {123456, u"#,##0", "123,456"},
        {1e18, u"#,##0.0", "1,000,000,000,000,000,000.0"},
        {12, u"00,000", "00,012"},
        {0.5, u".00", ".50"},
        {0.5, u"#.00", "0.50"},
        {5, u"0.##", "5"},
        {5.1204, u"0.0#?", "5.12"},
        {-0.001, u"0.00", "-0.00"},
        {-0.0, u"0,000", "0,000"},
        {-0.0, u"0.00", "0.00"},
        {-1.0 * 0, u"#,##0", "0"},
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

// Only the first section is used, even for negative values, and its colour, condition, width and
// fill parts add no text. Exponents and fractions are not worked out: 1.5 with "# ?/?" is rounded
// to 2. Without any placeholder the number itself is not shown, and an empty first section shows
// nothing.
TEST_F(NumberFormatter, TheNumberReplacesAllFromTheFirstPlaceholderToTheLast) {
    ExpectShown({
        {-3, u"0;(0)", "-3"},
        {-3, u"[Red][>5]_($* 0_) [$€-407]", "$-3 €"},
        {12, u"0.00E+00", "12.00"},
        {1.5, u"# ?/?", "2"},
        {1234.5, u"# ?\?/?\?", "1235"},
        {7, u"\"none\"%", "none%"},
        {7, u";0", ""},
    });
}

// Integer digits are dealt out from the right, and those left over go to the first placeholder:
// 123 with 0-0 is 12-3. Decimals are dealt out from the left. A # without a digit shows nothing
// but its literals stay, hence "() 123-4567". The sign stands directly before the first digit,
// inside the parenthesis. In the last row the comma scales first, giving 1235, which is then split
// into "123 5".
TEST_F(NumberFormatter, LiteralsAmongThePlaceholdersKeepTheirPlaces) {
    ExpectShown({
        {5551234567, u"(###) ###-####", "(555) 123-4567"},
        {1234567, u"(###) ###-####", "() 123-4567"},
        {-5551234567, u"(###) ###-####", "(-555) 123-4567"},
        {123456789, u"000-00-0000", "123-45-6789"},
        {12345, u"000-00-0000", "000-01-2345"},
        {-12345, u"000-00-0000", "-000-01-2345"},
        {123456789, u"00000-0000", "12345-6789"},
        {123456789, u"00\\ 00\\ 00\\ 00\\ 00", "01 23 45 67 89"},
        {123, u"0-0", "12-3"},
        {5, u"?\?-?\?", "  - 5"},
        {5, u"#-#", "-5"},
        {0, u"#-#", "-0"},
        {1.234, u"0.0 0", "1.2 3"},
        {-1.5, u"0.0 0", "-1.5 0"},
        {1.5, u"0.# ?", "1.5  "},
        {0.25, u".0 0", ".2 5"},
        {12.5, u".0 0", "12.5 0"},
        {1234, u"0\"/\"000", "1/234"},
        {1234, u"0[$€]000", "1€234"},
        {12345, u"0_)0 0", "1234 5"},
        {1234567, u"0 0,", "123 5"},
    });
}

TEST_F(NumberFormatter, ACurrencySymbolIsShownWithOrWithoutALocale) {
    // The symbol is a literal outside the number, so a minus sign follows it: $-5. The locale part
    // of a bracket adds no text.
    ExpectShown({
        {5, u"[$£]#,##0.00", "£5.00"},
        {20, u"#,##0_-[$€]", "20€"},
        {5, u"[$€]0", "€5"},
        {5, u"[$€-407]0", "€5"},
        {-5, u"[$$]0", "$-5"},
        {5, u"[$-409]0", "5"},
        {5, u"[$]0[$€-]", "5"},
    });
}

// Only where something stands between two placeholders.
TEST_F(NumberFormatter, FillAndWidthCharactersPercentsAndCommasAreNoLiterals) {
    // A percent sign between placeholders still scales, although it is not shown: 0.1234 becomes
    // 12.34.
    ExpectShown({
        {1234, u"0_)0*x0", "1234"},
        {0.1234, u"0.0%0", "12.34"},
        {1234, u"0\"\"0", "1234"},
        {1234, u"0[Red]0", "1234"},
    });
}

// A double just below a decimal tie shows as the tie that it was typed as, and ties go away from zero.
TEST_F(NumberFormatter, FifteenSignificantDigitsAreRoundedHalfAwayFromZero) {
    // The double for 1.005 is slightly less than that, but to fifteen digits it is
    // 1.00500000000000, a tie that goes up to 1.01. 1.00499999999999 already has fifteen digits
    // and stays below. Digits past the fifteenth show as zeros, as in 123456789012346000. In
    // scientific form rounding can carry into the exponent: 99999999995 becomes 1.000000000e+11.
    ExpectShown({
        {1.005, u"0.00", "1.01"},
        {43.625, u"0.00", "43.63"},
        {-1.005, u"0.00", "-1.01"},
        {2.675, u"#,##0.00", "2.68"},
        {0.125, u"0.00", "0.13"},
        {1.00499999999999, u"0.00", "1.00"},
        {2.5, u"0", "3"},
        {-2.5, u"0", "-3"},
        {0.5, u"#", "1"},
        {0.05, u"0.0", "0.1"},
        {0.049999999999999, u"0.0", "0.0"},
        {0.00035, u"#,##0.00%", "0.04%"},
        {9.9999999999999995, u"0.00", "10.00"},
        {0.1, u"0.00000000000000000000", "0.10000000000000000000"},
        {1.0 / 3, u"0.000000000000000000", "0.333333333333333000"},
        {123456789012345678.0, u"0", "123456789012346000"},
        {1e-300, u"0.0", "0.0"},
        {1.0000000005, u"", "1.000000001"},
        {12345678905, u"", "1.234567891e+10"},
        {9999999999.5, u"", "9999999999.5"},
        {99999999995, u"", "1.000000000e+11"},
        {4.5e-300, u"General", "0"},
    });
}

// An AM/PM marker turns the hours to the twelve-hour clock only within its own section, so
// "h;AM/PM" shows 18. Era, calendar, currency and text fragments add nothing to a date. Serial 0
// is shown as day 0 of January 1900.
TEST_F(NumberFormatter, DatesAndClockTimes) {
    ExpectShown({
        {45000.75, u"dd.mm.yyyy hh:mm", "15.03.2023 18:00"},
        {38355.04, u"d/m/yy h:m:s", "3/1/05 0:57:36"},
        {45000, u"ddd dddd mmm mmmm mmmmm", "Wed Wednesday Mar March M"},
        {45000.5, u"h:mm AM/PM", "12:00 PM"},
        {45000, u"A/P hh", "A 12"},
        {45000.75, u"h;AM/PM", "18"},
        {45000, u"[$-409][$EUR]ggeb1@_ yyyy", "2023"},
        {0, u"yyyy-mm-dd dddd", "1900-01-00 Saturday"},
        {0.5, u"h:mm", "12:00"},
        {23803, u"yyyy-mm-dd", "1965-03-02"},
        {2958465.5, u"yyyy-mm-dd", "9999-12-31"},
    });
}

// Serial 42737 is 2 January 2017, a date on which swapped days and months would show.
TEST_F(NumberFormatter, UpperCaseDateAndTimeLettersAreTheLowerCaseOnes) {
    ExpectShown({
        {42737, u"MM/DD/YY", "01/02/17"},
        {42737, u"DD/MM/YYYY", "02/01/2017"},
        {42737, u"MM/dd/yyyy", "01/02/2017"},
        {42737, u"M/d/yyyy", "1/2/2017"},
        {42737, u"d MMMM yyyy", "2 January 2017"},
        {42737, u"yyyy-MMM-dd DDDD", "2017-Jan-02 Monday"},
        {42737, u"D", "2"},
        {0.75, u"HH:MM", "18:00"},
        {0.0032134017094, u"MM:SS.00", "04:37.64"},
        {1.5, u"[H]:MM:SS", "36:00:00"},
        {0.0625, u"[MM]:SS", "90:00"},
        {42737.75, u"Dd/mM/yYyY hH:Mm AM/PM", "02/01/2017 06:00 PM"},
    });
}

TEST_F(NumberFormatter, ACommaInADateIsText) {
    ExpectShown({
        {42737, u"mmm d, yyyy", "Jan 2, 2017"},
        {42737, u"dddd, mmmm d, yyyy", "Monday, January 2, 2017"},
        {42737, u"[$-409]mmmm d, yyyy", "January 2, 2017"},
        {1.5, u"[h],mm", "36,00"},
    });
}

// Until 1900-03-01 the serials count one more day than the calendar, and the weekdays do not.
TEST_F(NumberFormatter, TheFirstSerialsKeepA29thOfFebruary1900) {
    // Weekdays run back without a gap from serial 61, a Thursday: 60 is Wed, 59 is Tue and 1 is
    // Sun, although the real 1 January 1900 was a Monday. With the extra day 1900 takes up serials
    // 1 to 366, so 367 starts 1901.
    ExpectShown({
        {1, u"yyyy-mm-dd ddd", "1900-01-01 Sun"},
        {31.5, u"d mmm yyyy h AM/PM", "31 Jan 1900 12 PM"},
        {32, u"d/m/yy", "1/2/00"},
        {59, u"yyyy-mm-dd ddd", "1900-02-28 Tue"},
        {60, u"yyyy-mm-dd ddd", "1900-02-29 Wed"},
        {61, u"yyyy-mm-dd ddd", "1900-03-01 Thu"},
        {0.25, u"d-mmmm-yyyy hh:mm", "0-January-1900 06:00"},
        {2.5, u"d \"days\" hh:mm", "2 days 12:00"},
        {367, u"yyyy-mm-dd", "1901-01-01"},
    });
}

// The two systems lie 1462 days apart: 43100 here is 44562 in the other, 2022-01-01. The last
// usable serial moves with them, from 2958465 to 2957003, and the next one is shown as a plain
// number. Elapsed hours are counted from the value itself, without that shift.
TEST_F(NumberFormatter, The1904SystemCountsDatesButNotTimesFromItsFirstDay) {
    ExpectShown(
        {
            {0, u"yyyy-mm-dd dddd", "1904-01-01 Friday"},
            {60, u"yyyy-mm-dd", "1904-03-01"},
            {43100, u"yyyy-mm-dd", "2022-01-01"},
            {2957003, u"yyyy-mm-dd", "9999-12-31"},
            {2957004, u"yyyy-mm-dd", "2957004"},
            {43100.75, u"h:mm", "18:00"},
            {1.5, u"[h]:mm", "36:00"},
            {-1.5, u"[h]:mm", "-36:00"},
            {1234.5, u"#,##0.00", "1,234.50"},
        },
        DateSystem::From1904);
}

// The value is rounded once, to the last digit shown of the second, and carries into the larger fields from there.
TEST_F(NumberFormatter, TimesAreRoundedToTheShownPartOfTheSecond) {
    // 0.99999999 days are 86399.999136 seconds. Whole seconds round that to 86400, which shows
    // midnight and moves the day to 1, while three decimals keep 23:59:59.999. Codes without
    // seconds still round to a whole second and not to their smallest field, so 18:40 with hh
    // stays 18. Milliseconds are the finest step, and a fourth decimal is a zero.
    ExpectShown({
        {45000.354166666664, u"hh:mm:ss", "08:30:00"},
        {0.0032134017094, u"hh:mm:ss", "00:04:38"},
        {41224.999988368058, u"yyyy-m-d hh:mm:ss", "2012-11-11 23:59:59"},
        {0.0032134017094, u"mm:ss.0", "04:37.6"},
        {0.0032134017094, u"mm:ss.00", "04:37.64"},
        {0.0032134017094, u"mm:ss.000", "04:37.638"},
        {0.0032134017094, u"mm:ss.0000", "04:37.6380"},
        {0.0032134017094, u"mm:ss", "04:38"},
        {0.99999999, u"hh:mm:ss", "00:00:00"},
        {0.99999999, u"d hh:mm:ss", "1 00:00:00"},
        {0.99999999, u"hh:mm:ss.000", "23:59:59.999"},
        {(18 * 60 + 40) / 1440.0, u"hh", "18"},
        {1.5 * kSecond, u"ss", "02"},
        {1.25 * kSecond, u"ss.0", "01.3"},
        {59.9994 * kSecond, u"mm:ss.000", "00:59.999"},
        {59.9996 * kSecond, u"mm:ss.000", "01:00.000"},
        {45001 - 0.0004 * kSecond, u"dd hh:mm:ss.000", "16 00:00:00.000"},
        {2 - 0.4 * kSecond, u"[h]:mm", "48:00"},
        {0.5 * kSecond, u"h:mm.00", "0:00.00"},
    });
}

// A bracketed field takes the whole duration in its unit and the smaller fields take what remains:
// 45000 days are 3888000000 seconds with 0 left over. The minus sign goes before the entire text,
// even before a leading literal, as in -T123:04.0. It stays when the time rounds to zero, but a
// negative zero has none.
TEST_F(NumberFormatter, ElapsedFields) {
    ExpectShown({
        {1.5, u"[h]:mm:ss", "36:00:00"},
        {1.5, u"[hh]:mm", "36:00"},
        {0.0625, u"[mm]:ss", "90:00"},
        {0.0625, u"[m]:ss", "90:00"},
        {45000, u"[s] s", "3888000000 0"},
        {1.5, u"[h]", "36"},
        {3.14159, u"[ss].000", "271433.376"},
        {0.0854629629, u"[hh]:mm:ss", "02:03:04"},
        {0.0854629629, u"[h]:mm:ss", "2:03:04"},
        {0, u"[ss].0", "00.0"},
        {0, u"[mm]:ss", "00:00"},
        {0.5 * kSecond, u"[m]:ss", "0:01"},
        {-1.5, u"[h]:mm", "-36:00"},
        {-0.0854629629, u"[h]:mm:ss", "-2:03:04"},
        {-0.0854629629, u"\"T\"[mm]:ss.0", "-T123:04.0"},
        {-3.14159, u"[h]:m:s.000", "-75:23:53.376"},
        {-1e-9, u"[h]:mm:ss", "-0:00:00"},
        {-0.0, u"[h]:mm:ss", "0:00:00"},
        {-1e14, u"[ss] s", "-8640000000000000000 0"},
    });
}

// Negative values need an elapsed field, so -0.5 with h:mm stays a number. The upper limit applies
// after rounding to the second: 2958465.99999999 would carry into the day after the last one. Its
// neighbour with one more 9 shows 2958466 because fifteen digits leave only eight decimals. A lone
// era field has nothing to show either.
TEST_F(NumberFormatter, WhatADateCodeCannotShowTakesTheGeneralFormat) {
    ExpectShown({
        {-0.5, u"h:mm", "-0.5"},
        {-1, u"ss AM/PM", "-1"},
        {-1, u"yyyy", "-1"},
        {2958466, u"[h]:mm", "2958466"},
        {2958465.99999999, u"yyyy", "2958465.99999999"},
        {2958465.999999999, u"yyyy", "2958466"},
        {-2e14, u"[h]:mm", "-2.000000000e+14"},
        {1, u"g", "1"},
    });
}

TEST_F(NumberFormatter, TheLocaleGivesSeparatorPointAndNames) {
    // The separator between date fields is taken from this pattern. A slash is replaced only
    // directly between two date fields: quoted ones, those beside a blank and the one in h/s stay.
    system.shortDatePattern = u"dd.MM.yyyy";
    // Serves for the fractions of seconds only; the number in the last row keeps its point and its
    // grouping comma.
    system.decimalPoint = u',';
    Platform::CalendarNames& names = system.calendarNames.emplace();
    names.abbreviatedDays.fill(u"T4");
    names.fullDays.fill(u"Thứ Tư");
    // The blanks around the name must be gone from the output.
    names.abbreviatedMonths.fill(u" Mär ");
    names.fullMonths.fill(u"März");
    ExpectShown({
        {45000, u"d/m/yy", "15.3.23"},
        {45000, u"/d\"/\"m/ yy h/s", "/15/3/ 23 0/0"},
        {45000, u"d.ss.000", "15.00,000"},
        {45000, u"ddd-dddd-mmm-mmmm", "T4-Thứ Tư-Mär-März"},
        {1234.5, u"#,##0.0", "1,234.5"},
    });
    // The cases above have already used the first pattern, and the separator found then stays in
    // force. The expected text therefore has a point and not a dash.
    system.shortDatePattern = u"yyyy-MM-dd";
    ExpectShown({{45000, u"m/d", "3.15"}});
}

// A pattern without any separator gives the slash, and calendar names that were never filled in
// give the English ones.
TEST_F(NumberFormatter, TheClassicLocaleServesForUnusableFacts) {
    system.shortDatePattern = u"yyyyMMdd";
    system.calendarNames.emplace();
    ExpectShown({{45000, u"d/mmm", "15/Mar"}});
}

}  // namespace
}  // namespace QuorvaneFilters
