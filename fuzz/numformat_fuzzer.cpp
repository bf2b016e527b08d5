// The input is the eight bytes of a double, then a code, then optionally a line feed and the text of a value.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "numformat/number_formatter.h"
#include "numformat/services.h"
#include "support/fake_system.h"

using namespace QuorvaneFilters;

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

/// The general format has one sign, which a text of zeros goes without. The sign can push ten digits before the
/// point into the scientific form.
void CheckGeneralSign(double value) {
    const std::u16string shown = FormatGeneral(std::abs(value));
    const std::u16string negative = FormatGeneral(-std::abs(value));
    const bool zeros = shown.find_first_not_of(u"0.") == std::u16string::npos;
    Require(shown.front() != u'-');
    Require(zeros ? negative == shown
                  : negative.front() == u'-' &&
                        (negative.substr(1) == shown || negative.find(u'e') != std::u16string::npos));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size < sizeof value)
        return 0;
    std::memcpy(&value, data, sizeof value);
    const std::u16string text(data + sizeof value, data + size);
    const std::u16string_view code = std::u16string_view(text).substr(0, text.find(u'\n'));
    const std::u16string_view valueText = std::u16string_view(text).substr(std::min(code.size() + 1, text.size()));

    Testing::FakeSystem system;
    system.shortDatePattern = u"dd.MM.yyyy";
    std::uint32_t position = 0;
    const bool valid = ValidateNumberFormatCode(code, position);
    Require(position <= code.size());

    const std::u16string shown = FormatValue(value, code, false);
    CheckGeneralSign(value);
    Require(valid || shown == FormatGeneral(value));
    FormatCellValue(valueText, code);
    FormatValue(ParseNumberText(valueText).value_or(0), code, true);
    ConvertNumberFormatCode(code);
    if (const auto* format = Import::Parsers::TryParseNumberFormat(code))
        for (const auto& fragment : format->FirstSection())
            Require(fragment->IsValid() && !fragment->GetFormatCode().empty());

    // The cache changes no answer.
    std::uint32_t cachedPosition = 0;
    Require(ValidateNumberFormatCode(code, cachedPosition) == valid && cachedPosition == position);
    Require(FormatValue(value, code, false) == shown);
    return 0;
}
