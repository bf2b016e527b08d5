/*
 * Answers the host's formula requests: listing the cells a formula reads, calculating it,
 * converting its notation, moving its references for an insertion or deletion, and checking it.
 * Each body runs inside Answer, so helpers at any depth can throw a FormulaResultCode and have it
 * become the returned status. A body parses the text into a local RootFormula first, and only then
 * turns cell indexes into positions and works on the tree. Results are copied into memory from
 * Platform::CurrentSystem as the last step, so an earlier failure leaves the host's output
 * cleared.
 */
#include "formula/export_bodies.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/text.h"
#include "formula/calculation/evaluation.h"
#include "formula/reference_moving.h"
#include "formula/services.h"
#include "numformat/services.h"
#include "platform/system.h"

namespace QuorvaneFilters::ExcelFormulas {
namespace {

using enum FormulaResultCode;

/// Clears *out and runs the body, which returns or throws its status. Any other exception is Failed.
template <typename Out, typename Body>
QvResult Answer(Out* out, Body body) noexcept {
    if (out == nullptr)
        return QV_FAILED;
    *out = {};
    // The function is noexcept, so an exception that got past these handlers would end the
    // process.
    try {
        return static_cast<QvResult>(body());
    } catch (FormulaResultCode code) {
        return static_cast<QvResult>(code);
    } catch (...) {
        return QV_FAILED;
    }
}

/// Whatever ends a parse, exhausted memory too, is a syntax error to the host.
void Parse(const char16_t* text, RootFormula& formula, ReferenceStyle notation, std::uint32_t* reported = nullptr) {
    // Checked outside the try block, because the handler below would turn Failed into SyntaxError.
    if (text == nullptr)
        throw Failed;
    // The parser resets its position to kNoErrorPosition at the start. Writing to a local keeps
    // that marker out of the host's variable, which stays 0 when no position is known.
    std::uint32_t errorPosition = kNoErrorPosition;
    try {
        FormulaParser::Parse(text, formula, notation, errorPosition);
    } catch (...) {
        if (reported != nullptr && errorPosition != kNoErrorPosition)
            *reported = errorPosition;
        throw SyntaxError;
    }
}

// Cell indexes count from 1, row by row, while positions count from 0. With 5 columns, index 7 is
// column 6 % 5 = 1 and row 6 / 5 = 1. No columns would mean a division by zero, so that fails
// first.
CellPosition PositionOf(std::uint32_t cellIndex, std::uint32_t columnCount) {
    if (columnCount == 0)
        throw Failed;
    return {(cellIndex - 1) % columnCount, (cellIndex - 1) / columnCount};
}

char16_t* MakeHostString(const std::u16string& text) {
    char16_t* copy = Platform::CurrentSystem().AllocateHostString(text.c_str());
    return copy != nullptr ? copy : throw Failed;
}

/// Null for the empty formula.
char16_t* MakeFormulaString(const std::u16string& text) {
    return text.empty() ? nullptr : MakeHostString(text);
}

// The list ends with a 0, which is no cell index, as those start at 1. Two indexes take three
// elements, 12 bytes, and an empty list is a block that holds just the 0.
HGLOBAL MakeInputCellList(const std::vector<std::uint32_t>& indexes) {
    const std::size_t size = (indexes.size() + 1) * sizeof(std::uint32_t);
    HGLOBAL list = Platform::CurrentSystem().AllocateBlock(Platform::BlockKind::Fixed, size);
    if (list == nullptr)
        throw Failed;
    *std::ranges::copy(indexes, static_cast<std::uint32_t*>(list)).out = 0;
    return list;
}

std::u16string Evaluate(const Formula& formula, const CellPosition& cell, const char16_t* numberFormat) {
    try {
        return Calculation::EvaluateFormulaAtCell(formula, cell, numberFormat != nullptr ? numberFormat : u"");
    } catch (const std::exception&) {
        // Exceptions of the standard library, exhausted memory too, become CalculationError here
        // instead of the Failed that Answer would make of them. A thrown FormulaResultCode is no
        // std::exception and passes through unchanged.
        throw CalculationError;
    }
}

}  // namespace

QvResult RunGetFormulaInputCells(std::uint32_t cellIndex, const char16_t* text, std::uint32_t columnCount,
                                 std::uint32_t rowCount, HGLOBAL* out) noexcept {
    return Answer(out, [&] {
        RootFormula formula;
        Parse(text, formula, ReferenceStyle::R1C1);
        if (rowCount == 0 && HasDirectionRange(formula))
            return RowCountNeeded;
        *out =
            MakeInputCellList(formula.CollectInputCells(PositionOf(cellIndex, columnCount), {columnCount, rowCount}));
        return Ok;
    });
}

QvResult RunGetFormulaResult(std::uint32_t cellIndex, const char16_t* text, const char16_t* numberFormat,
                             std::uint32_t columnCount, std::uint32_t rowCount, const char16_t* values,
                             std::uint32_t valuesLength, char16_t** out) noexcept {
    return Answer(out, [&] {
        if (text == nullptr)
            return FormatFirstValue(numberFormat, values, valuesLength, out);
        RootFormula formula;
        Parse(text, formula, ReferenceStyle::R1C1);
        const std::vector<std::u16string_view> texts = SplitMultiString(values, valuesLength);
        const CellPosition cell = PositionOf(cellIndex, columnCount);
        // Must come before the evaluation, which reads the texts that this step hands to the
        // references.
        AssignCellValues(formula, texts, cell, {columnCount, rowCount});
        *out = MakeHostString(Evaluate(formula, cell, numberFormat));
        return Ok;
    });
}

QvResult RunConvertFormula(const char16_t* text, std::uint32_t cellIndex, std::uint32_t columnCount, std::uint16_t mode,
                           char16_t** out) noexcept {
    return Answer(out, [&] {
        if (mode != QV_R1C1_TO_A1 && mode != QV_A1_TO_R1C1)
            return NotSupported;
        const bool toA1 = mode == QV_R1C1_TO_A1;
        RootFormula formula;
        Parse(text, formula, toA1 ? ReferenceStyle::R1C1 : ReferenceStyle::A1);
        // Printed, operands without an operator between them would run together into another meaning.
        if (!formula.Validate())
            return SyntaxError;
        const CellPosition cell = PositionOf(cellIndex, columnCount);
        *out = MakeFormulaString(formula.Text(cell, toA1 ? ReferenceStyle::A1 : ReferenceStyle::R1C1));
        return Ok;
    });
}

QvResult RunUpdateCellReferences(const char16_t* text, std::uint32_t cellIndex, std::uint32_t columnCount,
                                 std::uint32_t firstCellIndex, std::uint32_t lastCellIndex, std::int32_t insert,
                                 char16_t** out) noexcept {
    return Answer(out, [&] {
        RootFormula formula;
        Parse(text, formula, ReferenceStyle::R1C1);
        const CellPosition cell = PositionOf(cellIndex, columnCount);
        const CellRange band = {PositionOf(firstCellIndex, columnCount), PositionOf(lastCellIndex, columnCount)};
        // The band has to start at the table's left or top edge. With 5 columns, a first index of
        // 6 is column 0 of row 1 and passes, while 7 is column 1 of row 1 and is refused.
        if (band.first.column != 0 && band.first.row != 0)
            return Failed;
        const TableEdit edit = insert != 0 ? TableEdit::Insertion : TableEdit::Deletion;
        const FormulaResultCode status = UpdateReferencesForInsertDelete(formula, cell, band, columnCount, edit);
        // A reference that names no cell is reported even when the band was refused.
        const std::u16string moved = formula.Text(cell, ReferenceStyle::R1C1);
        // Statuses other than Failed still deliver the moved text, so the host can get a string
        // together with a status that is not Ok.
        if (status != Failed)
            *out = MakeFormulaString(moved);
        return status;
    });
}

QvResult RunValidateFormula(const char16_t* text, std::uint32_t* errorPosition, std::int32_t notation) noexcept {
    return Answer(errorPosition, [&] {
        RootFormula formula;
        Parse(text, formula, notation == QV_NOTATION_R1C1 ? ReferenceStyle::R1C1 : ReferenceStyle::A1, errorPosition);
        // The checks run from syntax to operand order to argument counts, and the first that fails
        // decides the status. The latter two get the host's variable directly for their position.
        if (!formula.Validate(*errorPosition))
            return SyntaxError;
        return CheckFunctionArgumentCounts(formula, *errorPosition) ? Ok : WrongArgumentCount;
    });
}

}  // namespace QuorvaneFilters::ExcelFormulas
