/*
 * Tests the services that work on a parsed formula: guessing the kind of its result, replacing
 * workbook numbers by paths, telling whether it can be calculated, and shifting a range. Each test
 * parses A1 text through Parsed and then questions or changes the resulting tree.
 */
#include "formula/services.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "common/unicode.h"
#include "formula/formula_calls.h"

namespace QuorvaneFilters::Testing {
namespace {

using namespace ExcelFormulas;

struct Parsed {
    explicit Parsed(std::string_view text) { FormulaParser::Parse(Widen(text), formula, ReferenceStyle::A1); }

    RootFormula formula;
};

// An operator or call inside a call's arguments does not count: SUM(A1&B1) is a number despite the
// &, and the SUM within IF decides nothing. Plain parentheses do not hide an & in this way, as
// 1+(2*(3&4)) shows.
TEST(FormulaServices, TheKindIsGuessedFromWhatStandsOutsideCalls) {
    using enum GuessedResultKind;
    const std::pair<std::string_view, std::optional<GuessedResultKind>> cases[] = {
        {R"("a")", String},
        {"SUM(1)&B1", String},
        {"UPPER(A1)", String},
        {"ISBLANK(A1)", String},
        {"NA()", String},
        {"SUM(A1&B1)", Number},
        {"(1&2)+IF(1,2)+NOPE()+SUM(1)", Number},
        {"1+(2*(3&4))", String},
        {"A1+B1", std::nullopt},
        {"IF(A1,SUM(1))", std::nullopt},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(GuessFormulaResultKind(Parsed(text).formula), kind) << text;
}

TEST(FormulaServices, WorkbookNumbersBecomePaths) {
    const std::u16string paths[] = {u"", u"my book.xlsx"};
    // Numbers count from 1, so [2] takes the second path. 0 and 3 lie outside the list and stay as
    // written, as does a name that is no number.
    const Case cases[] = {
        {"SUM([2]S!$A$1)", "SUM('[my book.xlsx]S'!R1C1)"},
        {"[1]S!$A$1", "'[1]S'!R1C1"},
        {"[0]S!$A$1+[3]S!$A$1", "'[0]S'!R1C1+'[3]S'!R1C1"},
        {"[b.xlsx]S!$A$1", "'[b.xlsx]S'!R1C1"},
    };
    for (const auto& [text, expected] : cases) {
        Parsed parsed(text);
        const bool replaced = ResolveExternalWorkbookNames(parsed.formula, paths);
        EXPECT_EQ(ToUtf8(parsed.formula.Text({0, 0}, ReferenceStyle::R1C1)), expected);
        // The return value must tell whether a name was really replaced, not just that a workbook
        // was mentioned.
        EXPECT_EQ(replaced, expected.find("my book") != std::string::npos) << text;
    }
    Parsed named("SUM(Total)");
    EXPECT_THROW(ResolveExternalWorkbookNames(named.formula, paths), FormulaResultCode);
}

TEST(FormulaServices, OnlyOwnCellsAndKernelsCanBeCalculated) {
    EXPECT_TRUE(Parsed("1+SUM(A1,(LEFT))").formula.CanCalculate());
    for (const std::string_view text : {"1+Total", "NOPE()", "AREAS(A1)", "SUM(1+S!A1)"})
        EXPECT_FALSE(Parsed(text).formula.CanCalculate()) << text;
}

TEST(FormulaServices, ARangeAnswersForEitherCornerAndShiftsPartsOfOneKind) {
    Parsed parsed("B$2:C3");
    CellReference& range = *parsed.formula.CollectReferences().at(0);
    EXPECT_TRUE(range.IsRowAbsolute() && range.IsRowRelative() && range.IsColumnRelative());
    EXPECT_FALSE(range.IsColumnAbsolute());
    // With false the relative parts move: B to C, C to D and 3 to 5, while $2 stays. With true, $2
    // would go above the first row, so the shift is refused and the text below must be unchanged.
    EXPECT_TRUE(range.Shift({.columns = 1, .rows = 2}, {0, 0}, false));
    EXPECT_FALSE(range.Shift({.rows = -2}, {0, 0}, true));
    EXPECT_EQ(range.Text({0, 0}, ReferenceStyle::A1), u"C$2:D5");
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
