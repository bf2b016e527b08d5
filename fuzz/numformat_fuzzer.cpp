// The input is the eight bytes of a double, then a code, then optionally a line feed and the text of a value.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/number_text.h"
#include "numformat/number_formatter.h"
#include "numformat/services.h"
#include "support/fake_system.h"

using namespace QuorvaneFilters;

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

/// The general format the slow way.
std::u16string PrintGeneral(double value) {
    std::u16string text;
    FormatWideString(text, std::chars_format::fixed, 9, value);
    if (text.find(u'.') > 10) {
        FormatWideString(text, std::chars_format::scientific, 9, value);
        return text;
    }
    text.erase(text.find_last_not_of(u'0') + 1);
    if (text.ends_with(u'.'))
        text.pop_back();
    return text;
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
    Require(FormatGeneral(value) == PrintGeneral(value));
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
