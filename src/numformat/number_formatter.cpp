#include "numformat/number_formatter.h"

#include <cmath>

#include "common/number_text.h"
#include "common/result_codes.h"
#include "numformat/date_time_path.h"
#include "numformat/decimal_digits.h"
#include "numformat/format_cache.h"
#include "numformat/number_path.h"

namespace QuorvaneFilters {
namespace {

constexpr int kGeneralDecimals = 9;
constexpr std::size_t kMostBeforePoint = 10;

std::optional<std::u16string> FormatByCode(double value, std::u16string_view code) {
    const auto* format = code.empty() ? nullptr : Import::Parsers::TryParseNumberFormat(code);
    if (format == nullptr || format->category == NumberFormatCategory::None)
        return std::nullopt;
    if (format->category == NumberFormatCategory::Number)
        return FormatNumberValue(value, format->FirstSection());
    return FormatDateTimeValue(value, format->FirstSection(), UserLocaleFacts());
}

std::u16string FormatScientific(double value) {
    std::u16string text;
    FormatWideString(text, std::chars_format::scientific, kGeneralDecimals, value);
    return text;
}

}  // namespace

std::u16string FormatValue(double value, std::u16string_view code, bool checkFinite) {
    if (checkFinite && !std::isfinite(value))
        throw FormulaResultCode::CalculationError;
    std::optional text = FormatByCode(value, code);
    return text ? std::move(*text) : FormatGeneral(value);
}

std::u16string FormatGeneral(double value) {
    if (!std::isfinite(value) || std::abs(value) >= kPowersOfTen[kMostBeforePoint])
        return FormatScientific(value);
    const DecimalDigits digits = RoundToDecimals(std::abs(value), kGeneralDecimals);
    const std::size_t signLength = std::signbit(value) ? 1 : 0;
    if (signLength + digits.whole.size() > kMostBeforePoint)
        return FormatScientific(value);

    char16_t text[kMostBeforePoint + 1 + kGeneralDecimals] = {u'-'};
    char16_t* end = std::ranges::copy(digits.whole, text + signLength).out;
    if (!digits.fraction.empty())
        *end++ = u'.';
    return {text, std::ranges::copy(digits.fraction, end).out};
}

}  // namespace QuorvaneFilters
