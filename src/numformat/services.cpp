/*
 * Offers the number formats to the rest of the program, as plain functions and as two noexcept
 * entry points that turn exceptions into result codes. Conversion and category queries go through
 * the caching parse, whereas validation uses the throwing one, since it needs the error's
 * position.
 */
#include "numformat/services.h"

#include <new>

#include "common/number_parse_stream.h"
#include "common/text.h"
#include "common/value_readers.h"
#include "numformat/number_formatter.h"
#include "platform/system.h"

namespace QuorvaneFilters {

using namespace Import::Parsers;

// Text that is not a number comes back unchanged. Infinities and NaNs do not throw here, as
// checkFinite is false.
std::u16string FormatCellValue(std::u16string_view valueText, std::u16string_view code, DateSystem dateSystem) {
    const std::optional value = ParseDouble(valueText);
    return value ? FormatValue(*value, code, false, dateSystem) : std::u16string(valueText);
}

std::optional<double> ParseNumberText(std::u16string_view text) {
    constexpr double kHundred = 100;
    // Tries to read a number at each stop and skips on when there is none, so the first number in
    // the text wins. A percent sign counts only at the very end of the text: "50%" gives 0.5.
    for (NumberParseStream stream(text); !stream.AtEnd(); stream.Skip())
        if (const std::optional value = stream.Extract())
            return text.ends_with(u'%') ? *value / kHundred : *value;
    return std::nullopt;
}

// None stands both for a code that does not parse and for one without number or date symbols.
NumberFormatCategory CategoryOfNumberFormat(std::u16string_view code) {
    const ParsedNumberFormat* format = TryParseNumberFormat(code);
    return format != nullptr ? format->category : NumberFormatCategory::None;
}

// "[Red]0.0?" becomes "0.0#": the colour drops out and '?' turns into '#'. A code that does not
// parse gives an empty string.
std::u16string ConvertNumberFormatCode(std::u16string_view code) {
    std::u16string hostCode;
    if (const ParsedNumberFormat* format = TryParseNumberFormat(code))
        for (const auto& fragment : format->FirstSection())
            hostCode += fragment->GetHostFormatCode();
    return hostCode;
}

bool ValidateNumberFormatCode(std::u16string_view code, std::uint32_t& position) {
    position = 0;
    try {
        // Nothing is stored, so codes that are merely checked do not fill the cache. An empty code
        // is valid without a parse.
        if (!code.empty())
            ParseNumberFormat(code, false);
        return true;
    } catch (const NumberFormatError& error) {
        position = error.position;
        return false;
    }
}

QvResult RunValidateNumberFormat(const char16_t* code, std::uint32_t* errorPosition) noexcept {
    if (code == nullptr || errorPosition == nullptr)
        return QV_FAILED;
    try {
        return ValidateNumberFormatCode(code, *errorPosition) ? QV_OK : QV_SYNTAX_ERROR;
    } catch (const std::bad_alloc&) {
        return QV_OUT_OF_MEMORY;
    } catch (...) {
        return QV_FAILED;
    }
}

FormulaResultCode FormatFirstValue(const char16_t* code, const char16_t* values, std::uint32_t length,
                                   char16_t** out) noexcept {
    if (out == nullptr)
        return FormulaResultCode::Failed;
    *out = nullptr;
    try {
        const std::vector texts = SplitMultiString(values, length);
        if (texts.empty())
            return FormulaResultCode::Failed;
        // Only the first string is used. Without a number in it, it is shown as it stands; a null
        // code counts as empty and so gives the general format.
        const std::optional value = ParseNumberText(texts.front());
        const std::u16string shown =
            value ? FormatValue(*value, code != nullptr ? code : u"", false) : std::u16string(texts.front());
        *out = Platform::CurrentSystem().AllocateHostString(shown.c_str());
        // A failed allocation shows up as null, which also leaves the caller's pointer null, as on
        // the other failures after it was cleared.
        return *out != nullptr ? FormulaResultCode::Ok : FormulaResultCode::Failed;
    } catch (...) {
        return FormulaResultCode::Failed;
    }
}

}  // namespace QuorvaneFilters
