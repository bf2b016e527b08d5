// How the import, the formula engine and the exports use number formats. A code that does not parse is never an
// exception here; exhausted memory is, except in the bodies of the exports.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result_codes.h"
#include "common/serial_date.h"
#include "numformat/format_cache.h"
#include "numformat/parsed_number_format.h"

namespace QuorvaneFilters {

/// The value formatted with the code if all of its text is a number, and else the text as it is.
std::u16string FormatCellValue(std::u16string_view valueText, std::u16string_view code,
                               DateSystem dateSystem = DateSystem::From1900);

/// The first number anywhere in the text, divided by 100 when the text ends in '%'.
std::optional<double> ParseNumberText(std::u16string_view text);

/// None also for a code that does not parse.
NumberFormatCategory CategoryOfNumberFormat(std::u16string_view code);

/// The first section in the host's reduced code; empty for a code that does not parse.
std::u16string ConvertNumberFormatCode(std::u16string_view code);

/// `position` becomes 0 for a valid code, which the empty one is, and else the index of the unit at which it fails.
/// Adds nothing to the cache.
bool ValidateNumberFormatCode(std::u16string_view code, std::uint32_t& position);

/// The body of the export ValidateNumberFormat.
QvResult RunValidateNumberFormat(const char16_t* code, std::uint32_t* errorPosition) noexcept;

/// The body of the export GetFormulaResult for a cell without a formula: the first text of the host's block of values,
/// formatted with the code (null: the general format) if ParseNumberText reads it, as a new host string.
///
/// Failed, with *out null, for a block without a value and for exhausted memory; Failed also for a null `out`.
FormulaResultCode FormatFirstValue(const char16_t* code, const char16_t* values, std::uint32_t length,
                                   char16_t** out) noexcept;

}  // namespace QuorvaneFilters
