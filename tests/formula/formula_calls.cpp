/*
 * Wraps the engine's calls so that a test can compare plain strings. A wrapper widens its ASCII
 * input, calls one C function and passes status and text on to Shown, which takes the text over.
 * ValueOf goes past the C functions: it parses, fills in cell values from a fixed table and
 * evaluates, so there a status arrives as a thrown FormulaResultCode.
 */
#include "formula/formula_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "common/unicode.h"
#include "formula/calculation/evaluation.h"
#include "formula/services.h"
#include "support/host.h"

namespace QuorvaneFilters::Testing {
namespace {

using namespace ExcelFormulas;

// Cells count from 1, row by row: in three columns B2 is 1 * 3 + 2 = 5.
constexpr std::uint32_t kB2 = 5;

}  // namespace

std::string ValueOf(std::string_view text) {
    constexpr std::u16string_view kCells[5][4] = {
        {u"1", u"2", u"3", u"-5"},     {u"abc", u"TRUE", u"", u"-3"}, {u"5%", u"--5", u"", u"x"},
        {u"-", u"-x", u"4", u"FALSE"}, {u"-TRUE", u"", u"6", u""},
    };
    constexpr TableSize kTable = {4, 5};
    constexpr CellPosition kC3 = {2, 2};
    RootFormula formula;
    // Parsing stands before the try block, so a syntax error leaves as an exception and does not
    // become a status text.
    FormulaParser::Parse(Widen(text), formula, ReferenceStyle::A1);
    try {
        std::vector<std::u16string_view> values;
        // The values must be in the order of the collected indexes, since AssignCellValues gets no
        // indexes. Index 8 gives row 7 / 4 = 1 and column 7 % 4 = 3, which is D2.
        for (const std::uint32_t index : formula.CollectInputCells(kC3, kTable))
            values.push_back(kCells[(index - 1) / kTable.columns][(index - 1) % kTable.columns]);
        AssignCellValues(formula, values, kC3, kTable);
        return ToUtf8(Calculation::EvaluateFormulaNode(formula, kC3).ToText());
    } catch (FormulaResultCode code) {
        return Shown(static_cast<QvResult>(code), nullptr);
    }
}

std::u16string Widen(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

std::string Shown(QvResult status, char16_t* text) {
    std::ostringstream shown;
    if (status != QV_OK)
        shown << '<' << status << '>';
    shown << ToUtf8(TakeString(text).value_or(u""));
    return shown.str();
}

std::string Convert(std::string_view formula, std::uint16_t mode) {
    char16_t* text = nullptr;
    const QvResult status = ConvertFormula(Widen(formula).c_str(), kB2, 3, mode, &text);
    return Shown(status, text);
}

std::string Result(std::string_view formula, std::string_view values, const char16_t* numberFormat) {
    // The added separator ends the last value too: "1|2" becomes four units, two of them
    // terminators. Without values the block is a single terminator.
    std::u16string block = Widen(values) + u'|';
    std::ranges::replace(block, u'|', u'\0');
    char16_t* text = nullptr;
    const QvResult status = GetFormulaResult(kB2, Widen(formula).c_str(), numberFormat, 3, 4, block.data(),
                                             static_cast<std::uint32_t>(block.size()), &text);
    return Shown(status, text);
}

std::string Update(std::string_view formula, std::uint32_t cellIndex, std::uint32_t columnCount, std::uint32_t first,
                   std::uint32_t last, bool insert) {
    char16_t* text = nullptr;
    const QvResult status =
        UpdateCellReferences(Widen(formula).c_str(), cellIndex, columnCount, first, last, insert ? 1 : 0, &text);
    return Shown(status, text);
}

std::string Validate(std::string_view formula, std::int32_t notation) {
    // Starts at a value that no valid formula reports, so a call that leaves the position unset
    // does not pass as valid.
    std::uint32_t position = UINT32_MAX;
    const QvResult status = ValidateFormula(Widen(formula).c_str(), &position, notation);
    return status == QV_OK && position == 0 ? "" : Shown(status, nullptr) + " at " + std::to_string(position);
}

void ExpectValues(std::initializer_list<Case> cases) {
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(ValueOf(formula), expected) << formula;
}

}  // namespace QuorvaneFilters::Testing
