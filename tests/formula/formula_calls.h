// The formula engine as functions from text to text. A status other than 0 shows as <status>, before any text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "qvsheet/qvsheet.h"

namespace QuorvaneFilters::Testing {

struct Case {
    std::string formula;
    std::string expected;
};

std::u16string Widen(std::string_view ascii);

/// Frees the text.
std::string Shown(QvResult status, char16_t* text);

/// For the cell B2 of a table of three columns.
std::string Convert(std::string_view formula, std::uint16_t mode);

/// GetFormulaResult for the same cell in a table of four rows. The values are separated by '|'.
std::string Result(std::string_view formula, std::string_view values = "", const char16_t* numberFormat = nullptr);

std::string Update(std::string_view formula, std::uint32_t cellIndex, std::uint32_t columnCount, std::uint32_t first,
                   std::uint32_t last, bool insert);

/// "<status> at position", or nothing for a valid formula.
std::string Validate(std::string_view formula, std::int32_t notation = QV_NOTATION_A1);

/// The value, error value or array of the A1 formula `text` that stands in C3 of the table below, or its status.
std::string ValueOf(std::string_view text);

/// Expects the values, error values and arrays too, of A1 formulas that stand in C3 of this table:
///
///         A      B     C    D
///     1   1      2     3    -5
///     2   abc    TRUE       -3
///     3   5%     --5   *    x
///     4   -      -x    4    FALSE
///     5   -TRUE        6
void ExpectValues(std::initializer_list<Case> cases);

}  // namespace QuorvaneFilters::Testing
