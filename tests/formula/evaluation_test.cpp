/*
 * Checks what formulas evaluate to, compared as text. ExpectValues runs formulas over a fixed set
 * of cells, while the OverCells cases supply the host's texts to Result. An expected text in angle
 * brackets is a status that ends the formula, unlike an error value such as #N/A, which is a
 * result. The tests go from operators and conversions through signs and references to lazy choice
 * and the order of failures.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "formula/formula_calls.h"

namespace QuorvaneFilters::Testing {
namespace {

/// GetFormulaResult over the host's texts, where an empty one is an empty cell.
struct OverCells {
    std::string formula;
    // Texts separated by bars, one for each cell reference in the order of the formula, repeats
    // included. Over 4|10|4, IF(R1C2=0,0,R1C3/R1C2) reads R1C2 as 4, R1C3 as 10 and R1C2 as 4
    // again, hence 2.5.
    std::string values;
    std::string expected;
};

void ExpectResults(std::span<const OverCells> cases) {
    for (const auto& [formula, values, expected] : cases)
        EXPECT_EQ(Result(formula, values), expected) << formula << " over " << values;
}

TEST(Evaluation, OperatorsBindByLevelAndGroupFromTheLeft) {
    // Powers group from the left, so 2^3^2 is 8^2, and a minus sign binds tighter than a power, so
    // -2^2 is 4. Joining comes after arithmetic: 1+2&3*4 joins 3 and 12.
    ExpectValues({
        {"10-2-3", "5"},
        {"8/4/2", "1"},
        {"2^3^2", "64"},
        {"1+2*3^2", "19"},
        {"(1+2)*3", "9"},
        {"-2^2", "4"},
        {"1+2&3*4", "312"},
        {"1<2=TRUE", "TRUE"},
        {R"(1&2="12")", "TRUE"},
        {"2*-50%", "-1"},
    });
}

TEST(Evaluation, OperatorsConvertFewOperands) {
    // Text in a cell counts as 0 in a sum, but text written in the formula or made by & gives
    // #VALUE!. B2 holds TRUE, which a sum takes as 1 and a power refuses. Comparing texts respects
    // case.
    ExpectValues({
        {"A2+1", "1"},
        {"1+C2", "1"},
        {R"("1"+1)", "#VALUE!"},
        {"B2+1", "2"},
        {"B2^2", "#VALUE!"},
        {"A1:B1+1", "#VALUE!"},
        {R"((A2&"")+1)", "#VALUE!"},
        {"1/C2", "#DIV/0!"},
        {R"(TRUE&1.5&{1,"a";2,#N/A})", "TRUE1.5{1,a;2,#N/A}"},
        {"A1 B1", "#N/A"},
        {"(A1,B1)", "#N/A"},
        {R"(1="1")", "FALSE"},
        {"1<>TRUE", "TRUE"},
        {R"("B"<"a")", "TRUE"},
        {R"("a"="A")", "FALSE"},
        {"TRUE>FALSE", "TRUE"},
        {"2<=1", "FALSE"},
        {"{1}={1}", "FALSE"},
    });
}

TEST(Evaluation, OrderedComparisonsNeedValuesOfOneType) {
    // Across types both <= and >= are FALSE, so neither may be computed as the negation of the
    // opposite strict comparison.
    ExpectValues({
        {R"(1<="1")", "FALSE"},
        {R"(1>="1")", "FALSE"},
        {"A2>=A1", "FALSE"},
        {"TRUE<=1", "FALSE"},
        {"{1}<={1}", "FALSE"},
        {"2<=2", "TRUE"},
        {"3>=B1", "TRUE"},
        {"3<=B1", "FALSE"},
        {R"("a"<="a")", "TRUE"},
        {R"("B">="a")", "FALSE"},
        {"FALSE<=TRUE", "TRUE"},
        {"TRUE>=TRUE", "TRUE"},
    });
}

// C2 and B5 are empty.
TEST(Evaluation, AnEmptyCellComparesAsZeroAsFalseOrAsTheEmptyText) {
    ExpectValues({
        {"C2=0", "TRUE"},
        {"C2<>0", "FALSE"},
        {"C2<5", "TRUE"},
        {"C2>=0", "TRUE"},
        {"C2>=100", "FALSE"},
        {"0>C2", "FALSE"},
        {"-1<C2", "TRUE"},
        {"C2=FALSE", "TRUE"},
        {"C2<TRUE", "TRUE"},
    });
    // The emptiness belongs to the single cell: C2&"" is a text and C2:C2 a range, and neither
    // equals 0.
    ExpectValues({
        {R"(C2="")", "TRUE"},
        {R"(C2<"a")", "TRUE"},
        {"C2=B5", "TRUE"},
        {"C2<=B5", "TRUE"},
        {"C2<B5", "FALSE"},
        {"C2=A2", "FALSE"},
        {R"(""=0)", "FALSE"},
        {R"((C2&"")=0)", "FALSE"},
        {"C2:C2=0", "FALSE"},
        {"ISBLANK(C2)", "TRUE"},
        {"C2", ""},
    });
    const OverCells guards[] = {
        {"IF(R1C2=0,0,R1C3/R1C2)", "||", "0"},
        {"IF(R1C2=0,0,R1C3/R1C2)", "4|10|4", "2.5"},
        {"R1C2=R1C3", "|", "TRUE"},
        {"R1C2<R1C3", "|5", "TRUE"},
        {"R1C2=FALSE", "", "TRUE"},
        {"R1C2>=0", "", "TRUE"},
        {"R1C2<>0", "", "FALSE"},
    };
    ExpectResults(guards);
}

TEST(Evaluation, UnaryOperatorsDependOnTheirOperand) {
    // A minus sign reads the text "2" as a number, but a plus sign hands it on as text, which the
    // addition then refuses. Of an array the minus sign takes the first item, while percent and
    // plus return it unchanged.
    ExpectValues({
        {"-(TRUE)", "-1"},
        {"--(TRUE)", "1"},
        {R"(-"2"+1)", "-1"},
        {R"(+"2"+1)", "#VALUE!"},
        {R"("50"%)", "0.5"},
        {R"(-"x")", "#VALUE!"},
        {"-{2,3}", "-2"},
        {"{2,-3}%", "{2,-3}"},
        {"-D1", "5"},
        {"B1%%", "0.0002"},
        {"-(A2)", "0"},
        {"-A1:B1", "#VALUE!"},
        {"--A1:B1", "#VALUE!"},
        {"+A1:B1", "{1,2}"},
        {"SUM(+A1:B1)", "3"},
        {"+{2,3}", "{2,3}"},
        {"--{2,3}", "2"},
        {"-SUM(50)%", "-0.5"},
    });
}

// -x is what 0-x is, and +x is x.
TEST(Evaluation, ASignActsOnALogicalOrACellAsOnItsGroup) {
    // The sign of a zero shows in ATAN2: with x at -1, a y of +0 gives pi, where -0 would give
    // -pi. Negating an empty cell or a zero must therefore give +0.
    ExpectValues({
        {"-TRUE", "-1"},
        {"--TRUE", "1"},
        {"---TRUE", "-1"},
        {"-+-TRUE", "1"},
        {"+TRUE", "TRUE"},
        {"1+-TRUE", "0"},
        {"-FALSE=0", "TRUE"},
        {"TRUE%", "0.01"},
        {"-B2", "-1"},
        {"1+-B2", "0"},
        {"--B2", "1"},
        {"+B2", "TRUE"},
        {"B2%", "0.01"},
        {"1+-D4", "1"},
        {"-A2", "0"},
        {"+A2", "abc"},
        {"+A2&1", "abc1"},
        {"A2%", "0"},
        {"-C2", "0"},
        {"+C2", ""},
        {"+C2+D1", "-5"},
        {"-A5", "0"},
        {"-B3", "-5"},
        {"--ISNUMBER(5)", "1"},
        {"ISNUMBER(-(-IF(TRUE,TRUE)))", "TRUE"},
        {"ISNUMBER(--IF(TRUE,TRUE))", "TRUE"},
        {"ATAN2(-1,-C2)", "3.141592654"},
        {"ATAN2(-1,-0)", "3.141592654"},
    });
    const OverCells signs[] = {
        {"+R1C2+R1C3", "|5", "5"}, {"+R1C2", "", ""},       {"-R1C2", "", "0"},   {"-(R1C2)", "", "0"},
        {"-R1C2", "x", "0"},       {"--R1C2", "TRUE", "1"}, {"-R1C2", "2", "-2"},
    };
    ExpectResults(signs);
    EXPECT_EQ(Result("-R1C2", "", u"0.00"), "0.00");
    // The conversion drops the parentheses between the two signs, so both spellings must have the
    // same value, as the ISNUMBER rows above check.
    EXPECT_EQ(Convert("ISNUMBER(-(-IF(TRUE,TRUE)))", 2), "ISNUMBER(--IF(TRUE,TRUE))");
}

// x% reads its operand as x/100 does: a logical is 1 or 0, a cell's text that is no number, the empty one too, is 0,
// and an error stays.
TEST(Evaluation, APercentSignGivesWhatADivisionBy100Gives) {
    for (const char* operand : {"C2", "A2", "B2", "D4", "A3", "B3", "A4", "D1", "IF(TRUE,C2)", "(1/0)", "35", "-A2"}) {
        const std::string formula = std::string(operand) + "%";
        // The same operand is evaluated with both spellings and the texts must agree, errors
        // included.
        EXPECT_EQ(ValueOf(formula), ValueOf(std::string(operand) + "/100")) << formula;
    }
    ExpectValues({
        {"C2%", "0"},
        {"A2%+1", "1"},
        {"35%=0.35", "TRUE"},
        {"A3%", "0.0005"},
        {R"("50"%)", "0.5"},
        {R"("x"%)", "#VALUE!"},
    });
    const OverCells percents[] = {{"R1C2%", "", "0"}, {"R1C2%", "x", "0"}, {"R1C2%%", "TRUE", "0.0001"}};
    ExpectResults(percents);
}

// What a minus sign, a percent sign or an operator makes of a cell is the value of no cell, and N, TYPE and ISREF see
// it as that value written in the formula. A plus sign, parentheses, IF and CHOOSE hand on the cell. A3 holds 5%.
TEST(Evaluation, AValueComputedFromACellIsTheValueOfNoCell) {
    // Results are joined so that one row covers several spellings. TYPE gives 1 for a number and 2
    // for a text: A3 itself is a text, but -A3 is the number -0.05. Likewise N gives 0 for A3 and
    // -0.05 for -A3.
    ExpectValues({
        {"TYPE(-C2)&TYPE(-A2)&TYPE(-A3)&TYPE(A3%)&TYPE(B2*1)&TYPE(A3+0)&TYPE(-(A3))", "1111111"},
        {"N(-B2)&N(B2*1)&N(-A3)&N(A3%)&N(A3/1)&N(-B1)&N(B1%)", "-11-0.050.00050.05-20.02"},
        {"ISREF(A1+0)&ISREF(-A1)&ISREF(A1%)&ISREF(-(A1))&ISREF(A1=1)&ISREF(A1&1)", "FALSEFALSEFALSEFALSEFALSEFALSE"},
        {"ISREF(IF(TRUE,-A1))&ISREF(-IF(TRUE,A1))", "FALSEFALSE"},
        {"TYPE(A3)&TYPE(+A3)&TYPE((A3))&TYPE(IF(TRUE,A3))&TYPE(CHOOSE(1,A3))", "22222"},
        {"N(A3)&N(+A3)&N((A3))&N(IF(TRUE,A3))&N(CHOOSE(1,A3))", "00000"},
        {"ISREF(A1)&ISREF(+A1)&ISREF((A1))&ISREF(IF(TRUE,A1))&ISREF(CHOOSE(1,A1))", "TRUETRUETRUETRUETRUE"},
        {"ISREF(A1:B1)&ISREF(+A1:B1)&ROWS(+A1:B2)", "TRUETRUE2"},
    });
}

TEST(Evaluation, IfAndChooseEvaluateOnlyWhatTheyChoose) {
    // A branch not taken may hold an error value, an overflowing number or a call that lacks its
    // arguments, but an unknown function fails the formula wherever it stands. The number 1 as a
    // condition gives #VALUE!. The index 2.5 is cut to 2, and the index {2,3} evaluates just those
    // two choices, so the 1/0 in the first does no harm.
    ExpectValues({
        {"IF(D4,1/0,7)", "7"},
        {"IF(B2,7,1/0)", "7"},
        {"IF(FALSE,#N/A)", "FALSE"},
        {"IF(TRUE,,1/0)", "0"},
        {"IF(TRUE,5,ABS())", "5"},
        {"IF(FALSE,1E999,-1)", "-1"},
        {"IF(B2,IF(D4,1/0,2),#N/A)", "2"},
        {"CHOOSE(1,5,1/0)", "5"},
        {"CHOOSE(2.5,#N/A,6,1/0)", "6"},
        {"CHOOSE({2,3},1/0,7,8)", "{7,8}"},
        {"CHOOSE(3,1/0,#N/A)", "#VALUE!"},
        {"IF(1,1/0,2)", "#VALUE!"},
        {"IF(TRUE,1/0,2)", "#DIV/0!"},
        {"CHOOSE({1,2},5,#N/A)", "#N/A"},
        {"IF(1/0,1,2)", "#DIV/0!"},
        {"IF(TRUE,1,NOPE())", "<8>"},
        {"CHOOSE(1,1,SUM(1,NOPE()))", "<8>"},
        {"IF(D4,NOPE(),2)", "<8>"},
    });
    // The branch not taken still has its own text in the list, as the second 0 shows. A reference
    // to another sheet is refused even where it is not chosen.
    const OverCells guards[] = {
        {"IF(R1C1=0,0,5/R1C1)", "0|0", "0"},
        {"IF(R1C1=0,0,5/R1C1)", "4|4", "1.25"},
        {"IF(R1C1,1,Sheet2!R1C1)", "TRUE|0", "<8>"},
    };
    ExpectResults(guards);
}

TEST(Evaluation, ACellLosesItsDashesOnlyToANumber) {
    // A text that is no number without its dashes keeps them, as -TRUE does.
    ExpectValues({
        {"B3", "5"},
        {"A3", "0.05"},
        {"A4", "-"},
        {"B4", "-x"},
        {"A5", "-TRUE"},
    });
}

TEST(Evaluation, TheFirstFailureFromTheRightWins) {
    // The right operand is evaluated first and its failure is the one reported: NOPE()+#N/A is
    // #N/A, whereas #N/A+NOPE() gives a status. Function names respect case, so sum is unknown. An
    // overflow, as in 1E308*10, ends the formula even if the result would only be joined to a
    // text.
    ExpectValues({
        {"#N/A+#REF!", "#REF!"},
        {"NOPE()+#N/A", "#N/A"},
        {"#N/A+NOPE()", "<8>"},
        {"-SUM(1,#N/A,NOPE())", "#N/A"},
        {"SUMIF(1,2)", "<8>"},
        {"sum(1)", "<8>"},
        {"ABS()", "<9>"},
        {"", "<19>"},
        {"1 2", "<19>"},
        {"(A1):(B1)", "<19>"},
        {"1 2+#N/A", "<19>"},
        {"1E999", "<19>"},
        {R"(1E308*10&"")", "<19>"},
    });
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
