/*
 * Checks the exported formula functions as a host calls them. The first tests fix the answers for
 * input cells and for references to other sheets. The next ones type a formula with blanks or line
 * breaks and demand the answers of its plain spelling from validation, conversion and, for R1C1,
 * listing, moving and calculation. The rest covers formatted results, refused arguments, failed
 * allocations and the list of functions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <tuple>
#include <vector>

#include "common/byte_order.h"
#include "common/unicode.h"
#include "formula/formula_calls.h"
#include "support/fake_system.h"
#include "support/host.h"

namespace QuorvaneFilters::Testing {
namespace {

std::string InputCells(std::string_view formula, std::uint32_t cellIndex, std::uint32_t columns, std::uint32_t rows) {
    HGLOBAL list = nullptr;
    // On a failure the list stays null, so no numbers follow the status. On success they include
    // the zero that ends the list.
    std::string shown = Shown(GetFormulaInputCells(cellIndex, Widen(formula).c_str(), columns, rows, &list), nullptr);
    const Bytes bytes = TakeBlock(list).value_or(Bytes());
    for (std::size_t offset = 0; offset < bytes.size(); offset += sizeof(std::uint32_t))
        shown.append(offset == 0 ? "" : " ").append(std::to_string(LoadRecord<std::uint32_t>(&bytes[offset])));
    return shown;
}

TEST(FormulaExports, InputCellsComeInTheOrderOfTheText) {
    // Cells count from 1 along the rows, so cell 5 of a table three columns wide is R2C2, and
    // R[-1]C is cell 2. A repeated cell is listed again. R1431655765C3 is 1431655764*3+3 =
    // 4294967295, the largest index that fits 32 bits, and the next cell is refused. The last case
    // asks for 18000000 entries over its two ranges together.
    const Case cases[] = {
        {"1", "0"},
        {"R[-1]C+R1C1*R1C1", "2 1 1 0"},
        {"SUM(R2C2:R[-1]C[-1])", "1 2 4 5 0"},
        {"F(ABOVE,BELOW,LEFT,RIGHT)", "2 8 11 4 6 0"},
        {"R1C4", "<18>"},
        {"R1:R2", "<18>"},
        {"Total", "<8>"},
        {"S!R1C1", "<8>"},
        {"1+", "<11>"},
        {"R1431655765C3", "4294967295 0"},
        {"R1431655766C1", "<18>"},
        {"R1C1:R16777217C1", "<9>"},
        {"R1C1:R9000000C1+R1C1:R9000000C1", "<9>"},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(InputCells(formula, 5, 3, 4), expected) << formula;
}

TEST(FormulaExports, DirectionWordsNeedCellsOnTheirSide) {
    // Cell 2 has no row above it, 4 is the first and 6 the last of its row, 10 stands in the last
    // row and 13 lies past the table.
    EXPECT_EQ(InputCells("ABOVE", 2, 3, 4), "<18>");
    EXPECT_EQ(InputCells("LEFT", 4, 3, 4), "<18>");
    EXPECT_EQ(InputCells("RIGHT", 6, 3, 4), "<18>");
    EXPECT_EQ(InputCells("BELOW", 10, 3, 4), "<18>");
    EXPECT_EQ(InputCells("BELOW", 13, 3, 4), "<18>");
    // With a row count of zero BELOW cannot be resolved, and its status comes ahead of the one for
    // R1C4, which lies outside the three columns.
    EXPECT_EQ(InputCells("R1C4+BELOW", 1, 3, 0), "<21>");
}

// The import writes what it reads in other sheets and workbooks, and the host hands it back.
TEST(FormulaExports, OtherSheetsReadBackButAreNeitherMovedNorCalculated) {
    const Case cases[] = {
        {"Sheet2!R2C1", "Sheet2!R2C1"},
        {"'Sam''s Club'!R[1]C", "'Sam''s Club'!R[1]C[0]"},
        {"'[file:///C:/data/Book2.xlsx]Sheet1'!R2C1:R3C1", "'[file:///C:/data/Book2.xlsx]Sheet1'!R2C1:R3C1"},
        {R"('[C:\data\Bob''s.xlsx]S'!R2C1)", R"('[C:\data\Bob''s.xlsx]S'!R2C1)"},
    };
    // The printed form may differ from the typed one in spelling alone: C comes back as C[0],
    // which is the same column.
    for (const auto& [formula, printed] : cases) {
        EXPECT_EQ(Validate(formula, QV_NOTATION_R1C1), "") << formula;
        EXPECT_EQ(InputCells(formula, 1, 3, 4), "<8>") << formula;
        EXPECT_EQ(Update(formula, 1, 3, 4, 6, false), printed) << formula;
        EXPECT_EQ(Update(formula, 1, 3, 4, 6, true), printed) << formula;
    }
}

/// What each export answers for the formula in B2 of a table of three columns and four rows: whether it validates,
/// its other notation and, for R1C1, its input cells, its text after a row is inserted above it, and its value.
std::string Answers(std::string_view formula, std::int32_t notation) {
    if (notation == QV_NOTATION_A1)
        return Validate(formula, notation) + " | " + Convert(formula, QV_A1_TO_R1C1);
    return Validate(formula, notation) + " | " + Convert(formula, QV_R1C1_TO_A1) + " | " +
           InputCells(formula, 5, 3, 4) + " | " + Update(formula, 5, 3, 1, 3, true) + " | " +
           Result(formula, "1|2|3|4|5|6|7|8");
}

/// A formula as it is typed with blanks, the same without them, and its notation.
using Spelling = std::tuple<std::string, std::string, std::int32_t>;

void ExpectAnswersOfThePlainText(std::span<const Spelling> cases) {
    for (const auto& [typed, plain, notation] : cases) {
        // Without this check, a plain text that fails would match a typed one that fails in the
        // same way.
        EXPECT_EQ(Validate(plain, notation), "") << plain;
        EXPECT_EQ(Answers(typed, notation), Answers(plain, notation)) << typed;
    }
}

// Where a span begins or ends, a blank stands beside nothing it could join, and neither intersects nor is an operand.
TEST(FormulaExports, BlanksBesideParenthesesCommasAndTheEndsChangeNothing) {
    // Blanks inside a quoted text stay, and so does the one between two references, where it is
    // the intersection operator. A blank alone between two commas is an omitted argument, and a
    // formula of nothing but blanks equals the empty one.
    const Spelling cases[] = {
        {"SUM( A1 )", "SUM(A1)", QV_NOTATION_A1},
        {"IF( A1>0, 1, 2 )", "IF(A1>0,1,2)", QV_NOTATION_A1},
        {"COUNTIF( $A$2:$A$20, B2)+SUM(A1 ,B1)", "COUNTIF($A$2:$A$20,B2)+SUM(A1,B1)", QV_NOTATION_A1},
        {"CELL(\"width\",A:A )", "CELL(\"width\",A:A)", QV_NOTATION_A1},
        {" \r\nA1 ", "A1", QV_NOTATION_A1},
        {"SUM( R[-1]C )", "SUM(R[-1]C)", QV_NOTATION_R1C1},
        {"SUM(\n1,2\n)", "SUM(1,2)", QV_NOTATION_R1C1},
        {"SUM( R1C1:R2C2 ,\r\n R[-1]C , 1 )\r\n", "SUM(R1C1:R2C2,R[-1]C,1)", QV_NOTATION_R1C1},
        {"IF( R[-1]C>1, ( -R1C1 ), \"n\" )", "IF(R[-1]C>1,(-R1C1),\"n\")", QV_NOTATION_R1C1},
        {"( 1 )+( ( R1C1 ) )*2 ", "(1)+((R1C1))*2", QV_NOTATION_R1C1},
        {R"(" a ( b, "&( " c " ))", R"(" a ( b, "&(" c "))", QV_NOTATION_R1C1},
        {"( R1C1:R2C2 R[-1]C )", "(R1C1:R2C2 R[-1]C)", QV_NOTATION_R1C1},
        {"MAX( {1,2} , -1 ) ", "MAX({1,2},-1)", QV_NOTATION_R1C1},
        {"INT(PI( ))+SUM(1, ,2)+COUNT( ,\n)", "INT(PI())+SUM(1,,2)+COUNT(,)", QV_NOTATION_R1C1},
        {" \n", "", QV_NOTATION_R1C1},
    };
    ExpectAnswersOfThePlainText(cases);
}

// Before and after an operator a line break is a blank, as a space is. Between two operands it is refused.
TEST(FormulaExports, LineBreaksBesideAnOperatorChangeNothing) {
    // A lone CR, a lone LF and the pair all count as blanks, also between a sign and its operand.
    const Spelling cases[] = {
        {"B1\n+B2", "B1+B2", QV_NOTATION_A1},
        {"A1 \r\n& \"x\"\n<>\nB1%", "A1&\"x\"<>B1%", QV_NOTATION_A1},
        {"R[-1]C\r\n*\r\nR1C1", "R[-1]C*R1C1", QV_NOTATION_R1C1},
        {"-\nR1C1+\n-\n1%\r>=\r2", "-R1C1+-1%>=2", QV_NOTATION_R1C1},
        {"IF(R1C1\n>0,SUM(R1C1:R2C2)\n/\n2,{1,2}\n^2)", "IF(R1C1>0,SUM(R1C1:R2C2)/2,{1,2}^2)", QV_NOTATION_R1C1},
        {"(R1C1\n+1)\n*R[1]C", "(R1C1+1)*R[1]C", QV_NOTATION_R1C1},
    };
    ExpectAnswersOfThePlainText(cases);
}

// Blanks beside the colon of a range are blanks beside an operator: the two corners still make the range, whose cells
// are listed, summed and moved as one.
TEST(FormulaExports, BlanksBesideTheColonOfARangeChangeNothing) {
    // The blank before C1 remains in the plain spelling because it intersects; just those around
    // the colon go. Ranges of whole rows and columns follow the same rule.
    const Spelling cases[] = {
        {"A1: B1", "A1:B1", QV_NOTATION_A1},
        {"SUM(A1:\nB2)+SUM(B2 :\r\n A1)", "SUM(A1:B2)+SUM(B2:A1)", QV_NOTATION_A1},
        {"$A$1 \r:  $B$2 C1", "$A$1:$B$2 C1", QV_NOTATION_A1},
        {"-'My S'!A1:\r B2%", "-'My S'!A1:B2%", QV_NOTATION_A1},
        {"R1C1: R2C2", "R1C1:R2C2", QV_NOTATION_R1C1},
        {"SUM(R1C1: R1C2)", "SUM(R1C1:R1C2)", QV_NOTATION_R1C1},
        {"SUM(R[1]C :\rR1C1)*2", "SUM(R[1]C:R1C1)*2", QV_NOTATION_R1C1},
        {"SUM(R1C1\n:\nR[1]C,R1C1 : R1C1)", "SUM(R1C1:R[1]C,R1C1:R1C1)", QV_NOTATION_R1C1},
        {"Sheet1!R1C1:\r\nR2C2", "Sheet1!R1C1:R2C2", QV_NOTATION_R1C1},
        {"R1: R2+C1 :C[1]", "R1:R2+C1:C[1]", QV_NOTATION_R1C1},
    };
    ExpectAnswersOfThePlainText(cases);
}

TEST(FormulaExports, ResultsAreFormattedAndErrorValuesBecomeStatuses) {
    // The texts are used up in the order of the references: R1C1:R2C2 sums to 1234.5, R3C1 is 2
    // and the cells below are 3 and 4, so the result is 1234.5-2*7 = 1220.5. A text left over is
    // ignored.
    EXPECT_EQ(Result("SUM(R1C1:R2C2)-R3C1*SUM(BELOW)", "1000|200|30|4.5|2|3|4|unused", u"#,##0.00"), "1,220.50");
    EXPECT_EQ(Result("RC&1", "a", u"0.00"), "a1");
    // These formulas get a single text, so RC+RC, which needs one for each reference, fails.
    const Case cases[] = {
        {"#REF!", "<18>"},
        {"1/0", "<19>"},
        {"{1}", "<19>"},
        {"EXP(999)", "<19>"},
        {"RC+RC", "<9>"},
        {"SUM(R1C1:R2147483647C3)", "<9>"},
        {"SUM(R1C1:R1C4)", "<19>"},
        {"Total", "<8>"},
        {"S!RC", "<8>"},
        {"(1", "<11>"},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(Result(formula, "1"), expected) << formula;

    char16_t* text = nullptr;
    // Without a formula the host's text itself is formatted, and zero columns and rows are
    // accepted. The length 5 counts the four units of 0.25 and the NUL.
    EXPECT_EQ(GetFormulaResult(1, nullptr, u"0%", 0, 0, u"0.25", 5, &text), QV_OK);
    EXPECT_EQ(TakeString(text), u"25%");
    EXPECT_EQ(GetFormulaResult(1, u"\"\"", nullptr, 1, 1, nullptr, 0, &text), QV_OK);
    EXPECT_EQ(TakeString(text), u"");
    EXPECT_EQ(GetFormulaResult(1, u"SUM(BELOW)", nullptr, 1, 0, nullptr, 0, &text), QV_ROW_COUNT_NEEDED);
}

TEST(FormulaExports, MissingArgumentsAreRefusedAndTheOutPointerIsCleared) {
    char16_t stale = 0;
    // The pointer starts out non-null so that a call that leaves it untouched is noticed.
    char16_t* text = &stale;
    // The direction 3 is refused ahead of the unfinished formula.
    EXPECT_EQ(ConvertFormula(u"(", 1, 1, 3, &text), QV_NOT_SUPPORTED);
    EXPECT_EQ(text, nullptr);
    // An empty formula converts with success, yet its text is a null pointer and not an allocated
    // empty string.
    EXPECT_EQ(ConvertFormula(u"", 1, 1, QV_A1_TO_R1C1, &text), QV_OK);
    EXPECT_EQ(text, nullptr);

    HGLOBAL list = nullptr;
    std::uint32_t position = 0;
    // Each call has a null or a zero where the function needs a value. The difference of addresses
    // in the message below is the index of the call.
    const QvResult answers[] = {
        GetFormulaInputCells(1, nullptr, 1, 1, &list),
        GetFormulaInputCells(1, u"1", 0, 1, &list),
        GetFormulaInputCells(1, u"1", 1, 1, nullptr),
        GetFormulaResult(1, u"1", nullptr, 0, 1, nullptr, 0, &text),
        ConvertFormula(u"1", 1, 0, QV_A1_TO_R1C1, &text),
        UpdateCellReferences(u"1", 1, 0, 2, 2, 1, &text),
        ValidateFormula(nullptr, &position, QV_NOTATION_A1),
        ValidateFormula(u"1", nullptr, QV_NOTATION_A1),
    };
    for (const QvResult& answer : answers)
        EXPECT_EQ(answer, QV_FAILED) << "call " << &answer - answers;
}

TEST(FormulaExports, AnAnswerThatCannotBeAllocatedIsAFailure) {
    FakeSystem system;
    system.allocationFails = [] { return true; };
    EXPECT_EQ(InputCells("RC", 1, 1, 1), "<9>");
    EXPECT_EQ(Result("1"), "<9>");
    EXPECT_EQ(Convert("1", QV_A1_TO_R1C1), "<9>");
    EXPECT_EQ(Update("R2C1", 1, 1, 2, 2, false), "<9>");
    // This function returns no status, so a null pointer is its sign of failure.
    EXPECT_EQ(GetSupportedFormulaFunctions(), nullptr);
}

TEST(FormulaExports, EveryListedFunctionIsCalculated) {
    // A null list would make value() throw, which fails the test before the names are looked at.
    const std::vector<std::u16string> names = TakeList(GetSupportedFormulaFunctions()).value();
    EXPECT_EQ(names.size(), 85U);
    EXPECT_TRUE(std::ranges::is_sorted(names));
    // One argument need not suit the function: each outcome passes except the status that an
    // unknown name gives.
    for (const std::u16string& name : names)
        EXPECT_NE(Result(ToUtf8(name) + "(1)"), "<8>") << ToUtf8(name);
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
