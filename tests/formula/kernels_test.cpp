/*
 * Checks the built-in functions, one family to a test, by the text of their results. The formulas
 * run through ExpectValues, so references read the fixed table around C3, and the last test also
 * draws repeatedly through Result. An error value such as #NUM! is a result that a formula can go
 * on using, while a number in angle brackets is a status that comes in place of a result.
 */
#include <gtest/gtest.h>

#include <set>

#include "formula/formula_calls.h"

namespace QuorvaneFilters::Testing {
namespace {

TEST(Kernels, OfOneNumber) {
    // FACT and FACTDOUBLE cut the fraction off first: 4.7 gives 4! = 24, and 7.5 gives 7 * 5 * 3 *
    // 1 = 105. Functions differ in what they accept as a number: SQRT takes TRUE as 1, SQRTPI and
    // FACTDOUBLE refuse it. The text "9" is a number, " 5" with its blank is not. ATANH(1), which
    // is infinite, ends in a status, but an argument outside the domain gives #NUM!.
    ExpectValues({
        {"ABS(-2)", "2"},
        {"ACOS(0.5)", "1.047197551"},
        {"ACOSH(2)", "1.316957897"},
        {"ASIN(0.5)", "0.523598776"},
        {"ASINH(1)", "0.881373587"},
        {"ATAN(1)", "0.785398163"},
        {"ATANH(0.5)", "0.549306144"},
        {"COS(1)", "0.540302306"},
        {"COS(RADIANS(90))", "0"},
        {"COSH(1)", "1.543080635"},
        {"DEGREES(PI())=180", "TRUE"},
        {"EXP(1)", "2.718281828"},
        {"FACT(4.7)", "24"},
        {"FACT(0)", "1"},
        {"FACTDOUBLE(7.5)", "105"},
        {"INT(-2.5)", "-3"},
        {"INT(-0)", "0"},
        {"LN(2)", "0.693147181"},
        {"LOG10(1000)", "3"},
        {"RADIANS(180)=3.141592654", "TRUE"},
        {"SIGN(-4)&SIGN(0)&SIGN(4)", "-101"},
        {"SIN(1)", "0.841470985"},
        {"SINH(1)", "1.175201194"},
        {R"(SQRT("9"))", "3"},
        {"SQRTPI(1)", "1.772453851"},
        {"TAN(1)", "1.557407725"},
        {"TANH(1)", "0.761594156"},
        {"ACOS(1.1)", "#NUM!"},
        {"ASIN(-2)", "#NUM!"},
        {"ACOSH(0.9)", "#NUM!"},
        {"ATANH(1.5)", "#NUM!"},
        {"ATANH(1)", "<19>"},
        {"LN(0)", "#NUM!"},
        {"LOG10(0)", "#NUM!"},
        {"SQRT(-1)", "#NUM!"},
        {"FACT(-1)", "#NUM!"},
        {"FACTDOUBLE(-0.5)", "#NUM!"},
        {"SQRT(TRUE)", "1"},
        {"SQRTPI(TRUE)", "#VALUE!"},
        {"FACTDOUBLE(TRUE)", "#VALUE!"},
        {R"(LN(" 5"))", "#VALUE!"},
        {"ABS(A1:A1)", "#VALUE!"},
        {"ABS(1,2)", "<9>"},
    });
}

TEST(Kernels, OfTwoNumbers) {
    // COMBIN(5,2.5) is 30 because the fraction is cut only inside the factorials: 5! / (2! * 2!) =
    // 120 / 4, where 5 - 2.5 becomes 2 as well. MOD gives the remainder of the magnitudes the sign
    // of the divisor, so (-1,3) is 1 and (1,-3) is -1. QUOTIENT cuts towards zero, -3.5 to -3, and
    // prints no minus before a zero. An empty base in LOG(8,) is not the same as a base left out.
    ExpectValues({
        {"ATAN2(-1,0)", "3.141592654"},
        {"ATAN2(0,0)", "#DIV/0!"},
        {"COMBIN(5,2)", "10"},
        {"COMBIN(5,2.5)", "30"},
        {"COMBIN(2,5)", "#NUM!"},
        {"LOG(100)", "2"},
        {"LOG(8,2)", "3"},
        {"LOG(8,)", "#VALUE!"},
        {"LOG(10,-2)", "#NUM!"},
        {"MOD(-1,3)", "1"},
        {"MOD(1,-3)", "-1"},
        {"MOD(-7,-3)", "-1"},
        {"MOD(-4,2)", "0"},
        {"MOD(5,0)", "<19>"},
        {"MOD(5)", "<9>"},
        {"POWER(-2,3)", "-8"},
        {"POWER(0,0)", "#DIV/0!"},
        {"POWER(-8,1/3)", "#NUM!"},
        {"QUOTIENT(-7,2)", "-3"},
        {"QUOTIENT(-1,2)", "0"},
        {"QUOTIENT(7,0)", "#DIV/0!"},
        {"QUOTIENT(TRUE,1)", "#VALUE!"},
    });
}

TEST(Kernels, Rounding) {
    // Halves round away from zero, and a fraction in the digit count is cut off: -2.9 counts as
    // -2, hence 1200. ROUND(1.005,2) is 1 because the nearest double lies just below 1.005.
    // CEILING and FLOOR refuse a step whose sign differs from the number's, while ECMA.CEILING
    // takes -2.5 with 2 and goes up to -2. ISO.CEILING disregards the sign of the step. EVEN and
    // ODD move away from zero, so -1.5 becomes -3.
    ExpectValues({
        {"ROUND(-2.5,0)", "-3"},
        {"ROUND(1234.5678,-2.9)", "1200"},
        {"ROUND(1.005,2)", "1"},
        {"ROUNDDOWN(-3.789,1)", "-3.7"},
        {"ROUNDUP(-3.711,1)", "-3.8"},
        {"ROUNDUP(3.001,0)", "4"},
        {"TRUNC(-8.9)", "-8"},
        {"TRUNC(8.96,1)", "8.9"},
        {"CEILING(-2.5,-1)", "-3"},
        {"CEILING(-2.5,2)", "#NUM!"},
        {"FLOOR(-2.5,-2)", "-2"},
        {"FLOOR(2.5,-2)", "#NUM!"},
        {"FLOOR(5,0)", "<19>"},
        {"ECMA.CEILING(-2.5,2)", "-2"},
        {"ECMA.CEILING(2.5,-2)", "#NUM!"},
        {"ECMA.CEILING(5,0)", "0"},
        {"ISO.CEILING(4.3)", "5"},
        {"ISO.CEILING(-4.3,-2)", "-4"},
        {"MROUND(10,3)", "9"},
        {"MROUND(1.5,1)", "2"},
        {"MROUND(-10,-3)", "-9"},
        {"MROUND(-11,-3)", "-12"},
        {"MROUND(5,0)", "0"},
        {"MROUND(-5,0)", "#NUM!"},
        {"MROUND(TRUE,1)", "#VALUE!"},
        {"EVEN(2.1)", "4"},
        {"EVEN(-1)", "-2"},
        {"EVEN(0)", "0"},
        {"ODD(0)", "1"},
        {"ODD(-1.5)", "-3"},
        {"ODD(3)", "3"},
    });
}

// A double has no digit past the 17th, nor past 10^-324, and no multiple of 10^309 but 0.
TEST(Kernels, RoundingPastWhatADoubleHolds) {
    // Too many digits leave the number as it is, and too large a unit gives 0. The edge is 10^308:
    // ROUNDUP(1.5,-308) still returns it, -309 gives 0, and 1.7E308 rounded to that unit would be
    // 2E308, which no double holds, hence the status. The ATAN2 cases detect a negative zero,
    // which would turn the angle into -3.141592654.
    ExpectValues({
        {"TRUNC(123456789,1000)", "123456789"},
        {"ROUND(1.5,400)", "1.5"},
        {"ROUNDUP(-1.5,309)", "-1.5"},
        {"ROUNDDOWN(2,308)", "2"},
        {"ROUND(0,400)", "0"},
        {"ROUND(11807,17)=11807", "TRUE"},
        {"TRUNC(11809,17)=11809", "TRUE"},
        {"ROUND(1.23456789012345,15)=1.23456789012345", "TRUE"},
        {"ROUND(1.5E-320,320)=1E-320", "TRUE"},
        {"ROUNDUP(1E-320,330)=1E-320", "TRUE"},
        {"ROUND(1E-310,309)", "0"},
        {"ROUND(1.5,-400)", "0"},
        {"ROUNDDOWN(-1.5,-309)", "0"},
        {"TRUNC(1E308,-330)", "0"},
        {"ROUND(0,-400)", "0"},
        {"ROUNDUP(0,-400)", "0"},
        {"ROUNDUP(1.5,-308)=1E308", "TRUE"},
        {"ROUNDUP(1.5,-309)", "0"},
        {"ROUNDUP(-1.5,-400)", "0"},
        {"ROUND(1.7E308,-308)", "<19>"},
        {"ATAN2(-1,ROUND(-0.4,0))", "3.141592654"},
        {"ATAN2(-1,TRUNC(-0.5))", "3.141592654"},
    });
}

TEST(Kernels, AggregatesTellRangesFromWhatIsWritten) {
    // Inside a range, text and logical values are skipped, so A1:B2 sums to 1 + 2. Written values
    // are converted: the long SUM is 1, TRUE as 1, "2", B2 as 1 and the 1 of the array, so TRUE in
    // a cell that stands alone counts here, though not in COUNT. AVERAGE leaves blank cells out of
    // its divisor: C1:C4 gives 7 / 2. Without any number in the range, MAX gives 0 and PRODUCT 1.
    // MULTINOMIAL(2,3) is 5! / (2! * 3!) = 10.
    ExpectValues({
        {"SUM(A1:B2)", "3"},
        {R"(SUM(1,TRUE,"2","x",,B2,{1,#N/A}))", "6"},
        {"SUM()", "<9>"},
        {"SUMSQ(3,A1:B2)", "14"},
        {R"(SUMSQ(3,"4"))", "#VALUE!"},
        {R"(PRODUCT("abc",5,B1:B2))", "10"},
        {"PRODUCT(B2:C2)", "1"},
        {"PRODUCT(A2)", "0"},
        {"MAX(D1:D4)", "-3"},
        {R"(MAXA("abc",-5))", "0"},
        {"MAX(D3:D4)", "0"},
        {"MIN(2,,TRUE)", "1"},
        {"MINA(C1:C5)", "3"},
        {"AVERAGE(C1:C4)", "3.5"},
        {R"(AVERAGE("abc",4,"",C2))", "2"},
        {"AVERAGE(A2:C2)", "#DIV/0!"},
        {"AVERAGE()", "#DIV/0!"},
        {R"(COUNT(1,TRUE,"3","x"))", "3"},
        {"COUNT(A1:B2,B2)", "2"},
        {"COUNTA(A2:D2)", "3"},
        {R"(COUNTA(1,"abc","",))", "2"},
        {"COUNTBLANK(A5:D5)", "2"},
        {"COUNTBLANK(C2)", "1"},
        {R"(COUNTBLANK(""))", "#VALUE!"},
        {R"(GCD(12,"18",9.9))", "3"},
        {"GCD(0,0)", "0"},
        {"GCD(A1:B1)", "#VALUE!"},
        {"GCD(-1,TRUE)", "#NUM!"},
        {"LCM(4,6)", "12"},
        {"LCM(0,5)", "0"},
        {"LCM(0,0,1)", "#DIV/0!"},
        {"LCM(0,0,TRUE)", "#VALUE!"},
        {"MULTINOMIAL(B1:C1)", "10"},
        {"MULTINOMIAL(2,TRUE)", "#VALUE!"},
        {"MULTINOMIAL(-1)", "#NUM!"},
    });
}

TEST(Kernels, PairsAndSeries) {
    // Pairs form by order, not by shape, so a row goes with a column: 16 + 4 + 4 = 24. A pair with
    // text or a logical value in it drops out, which leaves 1 + 1 + 4 + 4 = 10 for A1:B2, and
    // #DIV/0! when no pair remains. In SERIESSUM a blank cell still uses up its power: C1:C4 gives
    // 3 * 2^0 + 4 * 2^3 = 35.
    ExpectValues({
        {"SUMXMY2({2,3,9},{6;5;11})", "24"},
        {"SUMX2MY2({2,3,9},{6,5,11})", "-88"},
        {"SUMX2PY2(A1:B2,{1,2,3,4})", "10"},
        {"SUMXMY2({1,2},{1})", "#N/A"},
        {"SUMXMY2(1,{1})", "#VALUE!"},
        {"SUMXMY2(A2:B2,{1,2})", "#DIV/0!"},
        {"SERIESSUM(2,1,2,A1:C1)", "114"},
        {"SERIESSUM(2,0,1,C1:C4)", "35"},
        {"SERIESSUM(2,1,2,A1:A2)", "#VALUE!"},
        {"SERIESSUM(2,1,2,{1})", "#VALUE!"},
        {"SERIESSUM(TRUE,1,2,A1)", "#VALUE!"},
    });
}

TEST(Kernels, LogicAndChoice) {
    // AND and OR do not stop at the first deciding argument: the text in A2 turns AND(FALSE,A2)
    // into #VALUE!. An empty argument is skipped, whereas a blank cell counts as FALSE. IF wants a
    // logical condition, hides an error in the branch not taken and passes a range on as a range,
    // which is why ROWS can count it. CHOOSE with an array picks once per index, and an empty
    // choice gives 0.
    ExpectValues({
        {"TRUE()&FALSE()", "TRUEFALSE"},
        {"TRUE(1)", "<9>"},
        {"NA(1)", "#N/A"},
        {"NOT(0)&NOT(B2)", "TRUEFALSE"},
        {R"(NOT("TRUE"))", "#VALUE!"},
        {"AND(TRUE,,1)", "TRUE"},
        {"AND(TRUE,C2)", "FALSE"},
        {"AND(A2:B2)", "FALSE"},
        {"AND(FALSE,A2)", "#VALUE!"},
        {"OR(A2:B2)", "TRUE"},
        {"OR(0,C2)", "FALSE"},
        {"OR(A4:B4)", "#VALUE!"},
        {R"(OR(TRUE,""))", "#VALUE!"},
        {"IF(FALSE,1,2)", "2"},
        {"IF(FALSE,1)", "FALSE"},
        {"IF(TRUE,,2)", "0"},
        {"IF(1,1,2)", "#VALUE!"},
        {"IF(TRUE,1,1/0)", "1"},
        {"ROWS(IF(TRUE,A1:B2))", "2"},
        {"CHOOSE(2.9,10,20)", "20"},
        {"CHOOSE(3,10,20)", "#VALUE!"},
        {"CHOOSE(TRUE,10)", "#VALUE!"},
        {"CHOOSE({2;1},10,)", "{0,10}"},
        {"CHOOSE({1},{1})", "#VALUE!"},
        {"SUM(CHOOSE({1,2},TRUE,2))", "2"},
    });
}

TEST(Kernels, Information) {
    // Cell text that reads as a number counts as one, but 5% in A3 stays text for N and TYPE. The
    // joined TYPE results are 1, 2, 2, 4 and 64.
    ExpectValues({
        {"N(A1+1)", "2"},
        {"N(-B1)", "-2"},
        {"N(A3)", "0"},
        {"N(TRUE)", "1"},
        {R"(N("7"))", "0"},
        {"N({7})", "0"},
        {R"(TYPE(A1)&TYPE(A3)&TYPE("")&TYPE(TRUE)&TYPE(A1:B1))", "122464"},
        {"ISREF(A1)&ISREF(1)", "TRUEFALSE"},
        {"ISBLANK(C2)&ISBLANK(A2)", "TRUEFALSE"},
        {"ISTEXT(A2)&ISTEXT(C2)", "TRUEFALSE"},
        {"ISNONTEXT(C2)&ISNONTEXT(A2)", "TRUEFALSE"},
        {R"(ISNUMBER(A1:A2)&ISNUMBER("1"))", "TRUEFALSE"},
        {"ISLOGICAL(B2)&ISLOGICAL(1)", "TRUEFALSE"},
        {"ISEVEN(2.5)&ISEVEN(-3)", "TRUEFALSE"},
        {"ISODD(-3)", "TRUE"},
        {R"(ISODD("3"))", "#VALUE!"},
    });
}

TEST(Kernels, Addresses) {
    // Joined results read as pairs: ROW()&COLUMN() is 3 and 3, for C3. The corners of D5:B4 are
    // sorted first, so row 4 and column 2 come out. BELOW covers C4:C5 and RIGHT just D3. In R1C1
    // style ADDRESS puts the given number itself in the brackets, not a distance from the
    // formula's cell.
    ExpectValues({
        {"ADDRESS(1.9,27)", "$AA$1"},
        {"ADDRESS(2,3,2)&ADDRESS(2,3,3)&ADDRESS(2,3,4)", "C$2$C2C2"},
        {"ADDRESS(2,3,,FALSE)", "R2C3"},
        {"ADDRESS(2,3,2,FALSE)", "R2C[3]"},
        {"ADDRESS(2,3,3,FALSE)", "R[2]C3"},
        {R"(ADDRESS(1,1,1,TRUE,"My Sheet"))", "My Sheet!$A$1"},
        {"ADDRESS(1)", "#NUM!"},
        {"ADDRESS(0,1)", "#NUM!"},
        {"ADDRESS(1,1,5)", "#NUM!"},
        {"ADDRESS(1,1,1,1)", "#NUM!"},
        {"ADDRESS(1,1,1,TRUE,1)", "#NUM!"},
        {"ROW()&COLUMN()", "33"},
        {"ROW(D5:B4)&COLUMN(D5:B4)", "42"},
        {"ROW(5)", "#REF!"},
        {"ROW(A1,B1)", "#REF!"},
        {"ROW(ABOVE)", "#REF!"},
        {"ROWS(A1:B3)&COLUMNS(A1:B3)", "32"},
        {"ROWS(BELOW)&COLUMNS(BELOW)", "21"},
        {"ROWS(RIGHT)&COLUMNS(RIGHT)", "11"},
        {"ROWS(A1)", "#VALUE!"},
        {"ROWS({1})", "<8>"},
    });
}

TEST(Kernels, IntegerPartsBeyond32BitsDoNotWrap) {
    // Several cases use 2^32 or 2^32 + 1, which 32 bits would turn into 0 or 1: ROUND(1.5,0) would
    // give 2, and ADDRESS(1,1) an address. LCM fails once its result is no exact double: (2^40+1)
    // * (2^40-1) needs 80 bits, while 3 * 2^100 needs two. A zero among the arguments still makes
    // the result 0.
    ExpectValues({
        {"INT(-5000000000.5)=-5000000001", "TRUE"},
        {"QUOTIENT(1E12,3)=333333333333", "TRUE"},
        {"GCD(6E12,4E12)=2E12", "TRUE"},
        {"LCM(100003,100019)=100003*100019", "TRUE"},
        {"LCM(2^100,3)=3*2^100", "TRUE"},
        {"LCM(2^40+1,2^40-1)", "#NUM!"},
        {"LCM(2^40+1,2^40-1,3,0)", "0"},
        {"GCD(EXP(999),2)", "#NUM!"},
        {"ISODD(4294967297)", "TRUE"},
        {"ISEVEN(1E300)", "TRUE"},
        {"FACT(1E300)>1E308", "TRUE"},
        {"FACTDOUBLE(1E300)>1E308", "TRUE"},
        {"MULTINOMIAL(4294967297)", "<19>"},
        {"ROUND(1.5,4294967296)", "1.5"},
        {"ADDRESS(4294967297,1)", "#NUM!"},
        {"CHOOSE(MOD(1,0),1)", "#VALUE!"},
        {"POWER(-1,4294967296)", "#NUM!"},
    });
}

// These fail on Windows with the pow, sin and cos that the compiler brings.
TEST(Kernels, PowersAndAnglesAreExactInEveryBuild) {
    // ROUNDUP shows an error in the last bit at once: should 1000 / 100 come out slightly above
    // 10, the result would be 1100.
    ExpectValues({
        {"ROUNDUP(1000,-2)", "1000"},
        {"10^-2=0.01", "TRUE"},
        {"POWER(10,-7)=1E-7", "TRUE"},
        {"SERIESSUM(10,-2,1,A1)=0.01", "TRUE"},
        {"SIN(1E22)", "-0.85220085"},
        {"COS(1E22)", "0.523214785"},
    });
}

TEST(Kernels, ChanceStaysWithinItsBounds) {
    // Both bounds of RANDBETWEEN(1.2,1.4) are cut to 1, which leaves one possible number.
    ExpectValues({
        {"RAND()=RAND()", "FALSE"},
        {"INT(RAND())", "0"},
        {"RANDBETWEEN(1.2,1.4)", "1"},
        {"RANDBETWEEN(3,1)", "#NUM!"},
        {"RANDBETWEEN(TRUE,3)", "#VALUE!"},
    });
    std::set<std::string> drawn;
    // With even odds, the chance that 200 draws miss one of the three numbers is below 10^-34, so
    // a failure here is no bad luck. The comparison of sets also catches a number outside the
    // bounds.
    for (int i = 0; i < 200; ++i)
        drawn.insert(Result("RANDBETWEEN(1,3)"));
    EXPECT_EQ(drawn, (std::set<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
