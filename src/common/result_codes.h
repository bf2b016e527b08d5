#pragma once

#include <cstdint>

#include "qvsheet/qvsheet.h"

namespace QuorvaneFilters {

/// What the filter-object exports answer.
enum class FilterResult : std::uint16_t {
    Ok = QV_OK,
    NotAWorkbook = QV_NOT_A_WORKBOOK,
    OutOfMemory = QV_OUT_OF_MEMORY,
    ReadError = QV_READ_ERROR,
    Failed = QV_FAILED,
    NoExport = QV_NO_EXPORT,
};

/// Ends an import. The code travels as a plain int, which the export catches and answers with.
[[noreturn]] inline void Fail(FilterResult result) {
    throw static_cast<int>(result);
}

/// The status of the formula engine and of the number formats. It is returned, or thrown as it is.
enum class FormulaResultCode : std::uint16_t {
    Ok = QV_OK,
    UnknownValue = QV_UNKNOWN_VALUE,
    NotSupported = QV_NOT_SUPPORTED,
    Failed = QV_FAILED,
    SyntaxError = QV_SYNTAX_ERROR,
    InvalidReference = QV_INVALID_REFERENCE,
    CalculationError = QV_CALCULATION_ERROR,
    WrongArgumentCount = QV_WRONG_ARGUMENT_COUNT,
    RowCountNeeded = QV_ROW_COUNT_NEEDED,
};

}  // namespace QuorvaneFilters
