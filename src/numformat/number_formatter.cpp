/*
 * Produces the text for a value, trying the format code first and falling back to the general
 * format when the code yields nothing. The general format in turn prefers fixed notation and
 * changes to scientific when the whole part gets too long.
 */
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
// Counts the minus sign as well as the digits. The buffer in FormatGeneral is sized from this and
// kGeneralDecimals.
constexpr std::size_t kMostBeforePoint = 10;

// An empty optional sends the caller to the general format. The parsed format belongs to the
// cache, so it is used up here and not kept.
std::optional<std::u16string> FormatByCode(double value, std::u16string_view code, DateSystem dateSystem) {
    const auto* format = code.empty() ? nullptr : Import::Parsers::TryParseNumberFormat(code);
    if (format == nullptr || format->category == NumberFormatCategory::None)
        return std::nullopt;
    if (format->category == NumberFormatCategory::Number)
        return FormatNumberValue(value, format->FirstSection());
    return FormatDateTimeValue(value, format->FirstSection(), UserLocaleFacts(), dateSystem);
}

/// "%.9e", but rounded as the fixed form is.
std::u16string FormatScientific(double value) {
    std::u16string text;
    if (!std::isfinite(value)) {
        FormatWideString(text, std::chars_format::scientific, kGeneralDecimals, value);
        return text;
    }
    constexpr std::size_t kExponentDigits = 2;
    // Ten digits, one for before the point and nine for after it: 12345678901 becomes
    // 1.234567890e+10.
    const SignificantDigits number = RoundToSignificantDigits(std::abs(value), kGeneralDecimals + 1);
    if (std::signbit(value))
        text += u'-';
    text += number.digits.front();
    text += u'.';
    text.append(number.digits.begin() + 1, number.digits.end());
    text += number.exponent < 0 ? u"e-" : u"e+";
    AppendInteger(text, std::abs(number.exponent), kExponentDigits);
    return text;
}

}  // namespace

std::u16string FormatValue(double value, std::u16string_view code, bool checkFinite, DateSystem dateSystem) {
    // Checked before the code is looked at, so it throws even where the code would show text
    // alone.
    if (checkFinite && !std::isfinite(value))
        throw FormulaResultCode::CalculationError;
    std::optional text = FormatByCode(value, code, dateSystem);
    return text ? std::move(*text) : FormatGeneral(value);
}

std::u16string FormatGeneral(double value) {
    if (!std::isfinite(value) || std::abs(value) >= kPowersOfTen[kMostBeforePoint])
        return FormatScientific(value);
    const DecimalDigits digits = RoundToDecimals(std::abs(value), kGeneralDecimals);
    // A text of zeros has no sign, whatever the value was.
    const bool isZero = digits.whole == "0" && digits.fraction.empty();
    const std::size_t signLength = std::signbit(value) && !isZero ? 1 : 0;
    // The sign takes one of the ten places: 1234567890 is shown as it is, but -1234567890 needs
    // eleven and becomes -1.234567890e+09. This check also keeps the copy below within its buffer.
    if (signLength + digits.whole.size() > kMostBeforePoint)
        return FormatScientific(value);

    // The minus waits in the first slot. With signLength 0 the digits start there and overwrite
    // it; with 1 they start after it.
    char16_t text[kMostBeforePoint + 1 + kGeneralDecimals] = {u'-'};
    char16_t* end = std::ranges::copy(digits.whole, text + signLength).out;
    if (!digits.fraction.empty())
        *end++ = u'.';
    return {text, std::ranges::copy(digits.fraction, end).out};
}

}  // namespace QuorvaneFilters
