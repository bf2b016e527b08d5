/*
 * Checks how formulas are read, printed back and refused. Convert reads in one notation and prints
 * in the other, always for cell B2, so the printed text reveals what the parser understood.
 * Validate adds the status and the position of a fault, counted from 0. The last test calls
 * FormulaParser itself, because the text of the exception does not pass through those two.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "formula/formula_calls.h"
#include "formula/formula_parser.h"

namespace QuorvaneFilters::Testing {
namespace {

TEST(Parser, WhatHasNoAddressPrintsAsItWasWritten) {
    // With no cell reference in them, these formulas must come back unchanged, including the
    // spelling of numbers such as 1.+2E+3 and empty arguments.
    const std::string formulas[] = {
        "1+(2*3)",
        "-(1)",
        "--1%%",
        "(1+2)%",
        "1<=2<>3>=-4",
        "1.+2E+3-1e-2",
        R"("a""b"&"")",
        R"("(,'{")",
        "TRUE=FALSE",
        "#NULL!&#NUM!&#N/A&#NAME?",
        "#DIV/0!&#GETTING_DATA&#REF!&#VALUE!",
        "{1,2;3,4}",
        R"(-{--1,"a""b";TRUE,#N/A}%)",
        R"(true+_x/A\B)",
        "F()",
        "F(,)",
        "F(1,,2)",
        R"(F("a",1))",
        R"(F(1,"a"&"b",-"c"))",
        "F(G(1),,2*(3+4),{1},5)",
        "F({1}+G(,2))",
        "MY_FUNC(1)+_xll.ADDIN(1)",
        "F(1+2)",
        "ECMA.CEILING(1,2)",
        "F(-(1+2))",
        "F((1+2)%)",
        "F(-(TRUE))",
        "F((1,2),3)",
        R"((1,F(2),-"a"))",
    };
    for (const std::string& formula : formulas) {
        EXPECT_EQ(Convert(formula, QV_A1_TO_R1C1), formula);
        EXPECT_EQ(Validate(formula), "") << formula;
    }
}

TEST(Parser, WhatMeansNothingIsDropped) {
    // In an argument, parentheses around a single number or call go, even after a sign, but those
    // around 1+2 after a minus stay, since they change the meaning. At the top level -(1) keeps
    // its own, as the test before shows. Range keywords such as left are printed in capitals.
    const Case cases[] = {
        {"((1))", "1"},
        {" 1 +  2", "1+2"},
        {"F(1, 2)", "F(1,2)"},
        {"F((1+2))", "F(1+2)"},
        {"F(-(1),(G())%,-((1+2)))", "F(-1,G()%,-(1+2))"},
        {".5", "0.5"},
        {"SUM(left,Below)", "SUM(LEFT,BELOW)"},
        {"left:#REF!", "LEFT:#REF!"},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(Convert(formula, QV_A1_TO_R1C1), expected) << formula;
}

TEST(Parser, StoredFunctionPrefixesAreDroppedBeforeAFunctionName) {
    const Case cases[] = {
        {"_xlfn.XOR(B2,0)", "XOR(R[0]C[0],0)"},
        {"1+_xlfn._xlws.SORT(A1:B2)", "1+SORT(R[-1]C[-1]:R[0]C[0])"},
        {"_xlfn.IFS(_xlfn.ISO.CEILING(1),_xlfn.CONCAT(\"a\",B2))", "IFS(ISO.CEILING(1),CONCAT(\"a\",R[0]C[0]))"},
    };
    for (const auto& [formula, expected] : cases) {
        EXPECT_EQ(Convert(formula, QV_A1_TO_R1C1), expected) << formula;
        EXPECT_EQ(Validate(formula), "") << formula;
    }
    EXPECT_EQ(Result("_xlfn.ISO.CEILING(4.3,2)"), "6");
    // Reading and printing need no known function: XOR converts and validates, and only
    // calculating it ends in a status.
    EXPECT_EQ(Result("_xlfn.XOR(1,0)"), "<8>");
    // The position counts the prefix too: 6 characters, 11 for the name and 1 for the opening
    // parenthesis put the closing one at 18.
    EXPECT_EQ(Validate("_xlfn.ISO.CEILING()"), "<20> at 18");

    // Without a function name after it, a prefix stays part of the name of an unknown call.
    for (const std::string formula : {"_xlfn.(1)", "_xlfn.2ROW()"}) {
        EXPECT_EQ(Convert(formula, QV_A1_TO_R1C1), formula);
        EXPECT_EQ(Convert(formula, QV_R1C1_TO_A1), formula);
        EXPECT_EQ(Result(formula), "<8>") << formula;
    }
}

TEST(Parser, DefinedNamesKeepTheirSheet) {
    const std::string formulas[] = {"Sheet1!Total", "SUM(Tax.2!Rate,Total)", "-Sheet1!Rate%"};
    // Names do not depend on the formula's cell, so both directions must leave them alone.
    for (const std::string& formula : formulas) {
        EXPECT_EQ(Convert(formula, QV_A1_TO_R1C1), formula);
        EXPECT_EQ(Convert(formula, QV_R1C1_TO_A1), formula);
    }
}

// Printed, operands without an operator between them would run together into another meaning.
TEST(Parser, OnlyWhatValidatesConverts) {
    const Case cases[] = {
        {R"("a" "b")", "<11> at 4"}, {"3.14 59", "<11> at 5"}, {"1+()", "<11> at 2"},
        {"SUM(())", "<11> at 4"},    {"(1)(2)", "<11> at 4"},  {"RC 1", "<11> at 3"},
    };
    for (const auto& [formula, fault] : cases) {
        // The same fault is expected in both notations, although RC is a name in one and a
        // reference in the other.
        EXPECT_EQ(Validate(formula, QV_NOTATION_A1), fault) << formula;
        EXPECT_EQ(Convert(formula, QV_A1_TO_R1C1), "<11>") << formula;
        EXPECT_EQ(Validate(formula, QV_NOTATION_R1C1), fault) << formula;
        EXPECT_EQ(Convert(formula, QV_R1C1_TO_A1), "<11>") << formula;
    }
    // A wrong number of arguments is no syntax error, so it does not stop a conversion, while
    // Validate reports it as <20>.
    EXPECT_EQ(Convert("ABS(1,2)", QV_A1_TO_R1C1), "ABS(1,2)");
}

TEST(Parser, AnArrayDoesNotChangeTheArgumentsAfterIt) {
    // The first and third formulas put an array before arguments, and what follows it must print
    // as it does without one: (1+2,3) becomes ((1+2),3) either way.
    const Case cases[] = {
        {"{1}+F( ,2)", "{1}+F(,2)"},
        {"F({1})+G( ,2)", "F({1})+G(,2)"},
        {"{1}+(1+2,3)", "{1}+((1+2),3)"},
        {"(1+2,3)", "((1+2),3)"},
    };
    for (const auto& [formula, expected] : cases) {
        EXPECT_EQ(Convert(formula, QV_A1_TO_R1C1), expected) << formula;
        EXPECT_EQ(Validate(formula), "") << formula;
    }
}

TEST(Parser, ReadsA1References) {
    // Offsets count from B2: AB is column 28, which gives C[26]. Corners are sorted by row and by
    // column, but a column pair that mixes absolute and relative keeps its order, as $B2:A1 shows.
    // Rows and columns end at 2^31 - 1, and A4294967297 must not wrap round to row 1. Text that
    // has no address form, such as a1 or A0, is a name, while whole columns and rows are refused
    // with a status.
    const Case cases[] = {
        {"A1", "R[-1]C[-1]"},
        {"B2", "R[0]C[0]"},
        {"$A$1", "R1C1"},
        {"$A1", "R[-1]C1"},
        {"AB$12", "R12C[26]"},
        {"B2:A1", "R[-1]C[-1]:R[0]C[0]"},
        {"$B2:A1", "R[-1]C2:R[0]C[-1]"},
        {"$A$1 $B$1", "R1C1 R1C2"},
        {"$A$1:$B$2:$C$3", "R1C1:R2C2:R3C3"},
        {"-$A$1%/$B$1", "-R1C1%/R1C2"},
        {"a1+A0+A", "a1+A0+A"},
        {"$A:$C", "<18>"},
        {"1:3", "<18>"},
        {"A4294967297", "<18>"},
        {"A2147483647", "R[2147483645]C[-1]"},
        {"A2147483648", "<18>"},
        {"FXSHRXW$1", "R1C[2147483645]"},
        {"FXSHRXX1", "<18>"},
        {"ABOVEALL1", "<18>"},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(Convert(formula, QV_A1_TO_R1C1), expected) << formula;
}

TEST(Parser, ReadsR1C1References) {
    // An offset is added to B2 before the limits apply: R[-2]C would be row 0, and R[2147483646]C
    // one row past the last. Unfinished brackets are a syntax error, whereas a reference that
    // reads well but cannot be used gets <18>.
    const Case cases[] = {
        {"RC", "B2"},
        {"R[-1]C[+2]", "D1"},
        {"R3C", "B$3"},
        {"RC27", "$AA2"},
        {"R2C2:R1C1", "$A$1:$B$2"},
        {"RIGHT+Rate+ABOVE1", "RIGHT+Rate+ABOVE1"},
        {"Sheet1!R[1]C", "Sheet1!B3"},
        {"R", "<18>"},
        {"R1:R3", "<18>"},
        {"C2:C4", "<18>"},
        {"R[-2]C", "<18>"},
        {"R4294967297C1", "<18>"},
        {"R2147483647C", "B$2147483647"},
        {"R[2147483646]C", "<18>"},
        {"R[1", "<11>"},
        {"R[]C", "<11>"},
        {"Sheet1!$", "<11>"},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(Convert(formula, QV_R1C1_TO_A1), expected) << formula;
}

TEST(Parser, SheetNamesAreQuotedWhenTheyWouldNotReadBack) {
    // Quotes go where the bare name reads back as the same sheet, and stay for a blank, a leading
    // digit, an operator or the word TRUE. A workbook in brackets gains them even if it was
    // written without. An apostrophe inside quotes stays doubled.
    const Case cases[] = {
        {"Sheet1!", "Sheet1!"},
        {"'Sheet1'!", "Sheet1!"},
        {"Tax.2!", "Tax.2!"},
        {"A1!", "A1!"},
        {"Left!", "Left!"},
        {"Sheet1:Sheet3!", "Sheet1:Sheet3!"},
        {"'Left:Q.2'!", "Left:Q.2!"},
        {"'TRUE:x'!", "'TRUE:x'!"},
        {"'My Sheet'!", "'My Sheet'!"},
        {"'a b''c'!", "'a b''c'!"},
        {"'2020'!", "'2020'!"},
        {"'a(1)'!", "'a(1)'!"},
        {"'a-b:c-d'!", "'a-b:c-d'!"},
        {"[Book1]Sheet1!", "'[Book1]Sheet1'!"},
        {"'[a b''c]My Sheet'!", "'[a b''c]My Sheet'!"},
        {"x/Sheet1!", "x/Sheet1!"},
        {"'Sam''s Club'!", "'Sam''s Club'!"},
        {"'Sam''s:x y'!", "'Sam''s:x y'!"},
        {"'[file:///C:/data/Book2.xlsx]Sheet1'!", "'[file:///C:/data/Book2.xlsx]Sheet1'!"},
        {R"('[C:\data\[old Bob''s.xlsx]S'!)", R"('[C:\data\[old Bob''s.xlsx]S'!)"},
        {"'[https://host/a?b=1&c=*!]S'!", "'[https://host/a?b=1&c=*!]S'!"},
    };
    for (const auto& [written, printed] : cases) {
        EXPECT_EQ(Convert(written + "$A$1", QV_A1_TO_R1C1), printed + "R1C1");
        // Starts from the printed form, which proves that it can be read again and that it no
        // longer changes.
        EXPECT_EQ(Convert(printed + "R1C1", QV_R1C1_TO_A1), printed + "$A$1");
    }
}

TEST(Parser, ValidationLocatesTheFault) {
    // An operand that cannot be read is blamed on the operator before it, so 1+1E fails at 1, but
    // a bad array is blamed at its own brace or at the element. Argument counts are blamed at the
    // closing parenthesis, and the first fault wins: ROUND(1) at 13, before PI(1). A function such
    // as VLOOKUP passes with any count shown here, even none.
    const Case cases[] = {
        {"", ""},
        {"1+1E", "<11> at 1"},
        {"1.2.3", "<11> at 0"},
        {".", "<11> at 0"},
        {"1+#null!", "<11> at 1"},
        {"Tax.Rate", "<11> at 0"},
        {"1+", "<11> at 1"},
        {"1+ ", "<11> at 1"},
        {R"(1+"a)", "<11> at 1"},
        {"1=<2", "<11> at 2"},
        {"SUM(1+ )", "<11> at 5"},
        {"SUM( 1 )+1E", "<11> at 8"},
        // A line break is a blank wherever a space is, but between two operands.
        {"A1\nB1", "<11> at 2"},
        {"1%\r\n2", "<11> at 2"},
        {"(1)\n(2)", "<11> at 3"},
        {"F((1),(2", "<11> at 6"},
        {"'a/b'!A1", "<11> at 0"},
        {"'it''s!A1", "<11> at 0"},
        {"'[it's]S'!A1", "<11> at 0"},
        {"'[]S'!A1", "<11> at 0"},
        {"[a b]S!A1", "<11> at 0"},
        {"{1, 2}", "<11> at 0"},
        {" {}", "<11> at 1"},
        {"{1,2x}", "<11> at 4"},
        {"{1,TRUX}", "<11> at 3"},
        {"{-TRUE}", "<11> at 0"},
        {"{#NA,1}", "<11> at 6"},
        {"{#NA}", "<11> at 4"},
        // Neither the trials that read an operand in the end nor a group before it blame an array.
        {"F(x+y+A1)+{}", "<11> at 10"},
        {"F(_x+_y*A1)+{}", "<11> at 12"},
        {"F(x:B1)+{}", "<11> at 8"},
        {"F(x)+{1,y}", "<11> at 5"},
        {"(1)+{1,y}", "<11> at 4"},
        // An operand out of place is blamed where it starts, after its blanks.
        {"1 x", "<11> at 2"},
        {"1+2 Sheet1!x", "<11> at 4"},
        {"(1)(2)", "<11> at 4"},
        {"F(1,2 3)", "<11> at 6"},
        {"1+()", "<11> at 2"},
        {"SUM(( ))", "<11> at 4"},
        {"ABS(1,2)", "<20> at 7"},
        {"ABS( 1, 2 )", "<20> at 10"},
        {"1+SUM(ROUND(1),PI(1))", "<20> at 13"},
        {"HEX2BIN(1)&HEX2BIN(1,2)&VLOOKUP()", ""},
        {"HEX2BIN()", "<20> at 8"},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(Validate(formula), expected) << formula;
}

// A colon with a blank after it is read as an operator, and is blamed as one when no operand follows it.
TEST(Parser, AColonBeforeABlankIsBlamedAsAnOperator) {
    // In the first three cases the position is that of the colon: $A$1 takes up 0 to 3, so it is
    // 4. In the others the second operand was read, and the fault lies behind it: at x itself
    // after a blank, but at the line break when one separates the operands.
    const std::tuple<std::string, std::int32_t, std::string> cases[] = {
        {"$A$1: ", QV_NOTATION_A1, "<11> at 4"},
        {"SUM($A$1:\n)", QV_NOTATION_A1, "<11> at 8"},
        {"R[-1]C:\r\n1E", QV_NOTATION_R1C1, "<11> at 6"},
        // After the range, what does not read is blamed as after any operand.
        {"'My S'!A1: B2 x", QV_NOTATION_A1, "<11> at 14"},
        {"A1:\nB1\nC1", QV_NOTATION_A1, "<11> at 6"},
        {"R1C1: R2C2\rR3C3", QV_NOTATION_R1C1, "<11> at 10"},
    };
    for (const auto& [formula, notation, expected] : cases)
        EXPECT_EQ(Validate(formula, notation), expected) << formula;
}

TEST(Parser, SyntaxErrorsCarryTheirMessages) {
    using namespace ExcelFormulas;
    // Each case holds the formula, the expected position and the start of the message.
    const std::tuple<std::u16string_view, std::uint32_t, std::string_view> cases[] = {
        {u"{1,{2}}", 3, "No array in array allowed."},
        {u"1}", 1, "Missing open brace"},
        {u"{1,2;3}", 5, "Array is not valid"},
        {u"1,2", 1, "Comma operators are only valid"},
        {u"F(1,!)", 4, "Invalid argument."},
        {u"1+2)", 3, "No left parenthesis found"},
        {u"F(1+)", 3, "Not all characters of the parenthesis scope"},
        {u"(1+2", 0, "More left parentheses"},
        {u"1!", 0, "Not all characters of this expresion"},
        {u"*1", 0, "Invalid prefix operator"},
        {u"F(1,())", 4, "Empty parentheses are no operand"},
    };
    for (const auto& [text, index, message] : cases) {
        RootFormula formula;
        std::uint32_t position = 0;
        try {
            // The position is an output that must be set before the exception leaves, as the
            // handler below reads it.
            FormulaParser::Parse(text, formula, ReferenceStyle::A1, position);
            // Reached only if the formula is accepted. It records a failure and lets the remaining
            // cases run.
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& error) {
            // Only the beginning is compared, so a message may go on with further detail.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
            EXPECT_EQ(position, index) << message;
        }
    }
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
