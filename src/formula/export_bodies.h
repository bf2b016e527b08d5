// The bodies of the five formula exports. qvsheet.h states their contracts.
#pragma once

#include <cstdint>

#include "qvsheet/qvsheet.h"

namespace QuorvaneFilters::ExcelFormulas {

// The block in *out is a list of cell indexes closed by a 0. RowCountNeeded asks for a call with a
// row count other than 0.
QvResult RunGetFormulaInputCells(std::uint32_t cellIndex, const char16_t* text, std::uint32_t columnCount,
                                 std::uint32_t rowCount, HGLOBAL* out) noexcept;

// A null text skips the parse and formats the first of the values instead.
QvResult RunGetFormulaResult(std::uint32_t cellIndex, const char16_t* text, const char16_t* numberFormat,
                             std::uint32_t columnCount, std::uint32_t rowCount, const char16_t* values,
                             std::uint32_t valuesLength, char16_t** out) noexcept;

// A mode other than the two conversions returns NotSupported before the text is looked at.
QvResult RunConvertFormula(const char16_t* text, std::uint32_t cellIndex, std::uint32_t columnCount, std::uint16_t mode,
                           char16_t** out) noexcept;

// Any insert value but 0 means an insertion, and 0 a deletion.
QvResult RunUpdateCellReferences(const char16_t* text, std::uint32_t cellIndex, std::uint32_t columnCount,
                                 std::uint32_t firstCellIndex, std::uint32_t lastCellIndex, std::int32_t insert,
                                 char16_t** out) noexcept;

// Any notation but QV_NOTATION_R1C1 is read as A1.
QvResult RunValidateFormula(const char16_t* text, std::uint32_t* errorPosition, std::int32_t notation) noexcept;

}  // namespace QuorvaneFilters::ExcelFormulas
