#pragma once

#include <string>
#include <string_view>

#include "common/serial_date.h"

namespace QuorvaneFilters {

/// The text that a value shows under the first section of a number-format code, whatever its sign. The general format
/// serves where the code is empty, does not parse, has no number or date/time symbol, or cannot show the value.
///
/// With `checkFinite`, an infinity or a NaN throws FormulaResultCode::CalculationError. The date system places the
/// dates of the value's serial.
std::u16string FormatValue(double value, std::u16string_view code, bool checkFinite,
                           DateSystem dateSystem = DateSystem::From1900);

/// Up to nine decimals without trailing zeros, or "%.9e" once more than ten characters would precede the point.
std::u16string FormatGeneral(double value);

}  // namespace QuorvaneFilters
