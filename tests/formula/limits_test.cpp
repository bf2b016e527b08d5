/*
 * Drives the formula engine to its limits of nesting, stack use and text length. The formulas are
 * built by repetition, and each limit is tried from both sides: what must be refused with a
 * status, and what must still work however long it is.
 */
#include <gtest/gtest.h>

#include "formula/formula_calls.h"
#include "support/repeated.h"
#include "support/small_stack.h"

namespace QuorvaneFilters::Testing {
namespace {

std::string Nest(std::string_view opening, std::string_view core, std::string_view closing, int depth) {
    return Repeated(opening, depth).append(core) + Repeated(closing, depth);
}

TEST(FormulaLimits, TheParenthesisTooManyIsASyntaxError) {
    // 256 levels are allowed, and the position is that of the 257th parenthesis: 256 * 4 + 3 =
    // 1027 for ABS(. Groups side by side do not add up.
    EXPECT_EQ(Validate(Nest("(", "1", ")", 257)), "<11> at 256");
    EXPECT_EQ(Validate(Nest("ABS(", "1", ")", 100'000)), "<11> at 1027");
    EXPECT_EQ(Validate(Repeated("(1)+", 1000) + "1"), "");
}

TEST(FormulaLimits, TheDeepestAndTheLongestFitTheHostsStack) {
    constexpr int kTerms = 100'000;
    // The even count of minus signs cancels out, and the percent signs then shrink 1 until it
    // underflows to 0.
    const Case cases[] = {
        {Nest("ABS(", "-1", ")", 256), "1"},
        {Nest("SUM(0,1*-", "1", ")", 256), "1"},
        {Nest("N(1<1&1+1*1^", "1", ")", 256), "0"},
        {Repeated("1+", kTerms - 1) + "1", "100000"},
        {Repeated("1*1-", kTerms) + "1", "-99999"},
        {Repeated("1&", kTerms) + "1", Repeated("1", kTerms + 1)},
        {Repeated("-", kTerms) + "1" + Repeated("%", kTerms), "0"},
        {"SUM(" + Repeated("1,", kTerms) + "{" + Repeated("1;", kTerms) + "1})", "200001"},
    };
    RunOnStack(kHostStackSize, [&cases] {
        for (const auto& [formula, expected] : cases) {
            SCOPED_TRACE(formula.substr(0, 20));
            EXPECT_EQ(Validate(formula, QV_NOTATION_R1C1), "");
            // EXPECT_TRUE keeps a failure from printing texts of 100,000 characters and more.
            EXPECT_TRUE(Result(formula) == expected);
            EXPECT_TRUE(Convert(formula, QV_R1C1_TO_A1) == formula);
            EXPECT_TRUE(Update(formula, 1, 1, 2, 2, true) == formula);
        }
    });
}

TEST(FormulaLimits, ATextCannotDoubleWithEachLevel) {
    // Each level holds the one below twice, so 200 levels would need 2^200 copies.
    EXPECT_EQ(Result(Nest("CHOOSE({1,1},", "1", ")&1", 2)), "{{1,1}1,{1,1}1}1");
    EXPECT_EQ(Result(Nest("CHOOSE({1,1},", "1", ")&1", 200)), "<19>");
}

TEST(FormulaLimits, ATextInProportionToTheInputIsNeverTooLong) {
    const std::string text(1'100'000, 'x');
    EXPECT_TRUE(Result("R1C1&R1C2", text + '|' + text) == text + text);
    EXPECT_TRUE(Result("CHOOSE({2,1},R1C1,R1C2)&1", text + '|' + text) == '{' + text + ',' + text + "}1");
    EXPECT_EQ(Result("COUNTA(CHOOSE({1,1},R1C1))", text), "2");
    const std::string label(200, 'x');
    // 6001 copies of 200 characters make over 1.2 million.
    EXPECT_TRUE(Result("CHOOSE({1" + Repeated(",1", 6000) + "},R1C1)&1", label) ==
                '{' + label + Repeated(',' + label, 6000) + "}1");
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
