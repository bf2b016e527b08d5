#include "common/text.h"

#include "common/ascii.h"

namespace QuorvaneFilters {
namespace {

constexpr auto kNotFound = std::u16string_view::npos;

/// The value of the escape that `text` starts with, or 0 when there is none.
char16_t EscapedUnit(std::u16string_view text) {
    if (text.size() < 3 || text[0] != u'%')
        return 0;
    const int high = HexDigitValue(text[1]);
    const int low = HexDigitValue(text[2]);
    return high < 0 || low < 0 ? u'\0' : static_cast<char16_t>(high * 16 + low);
}

}  // namespace

void SplitString(StringSplitter& splitter, std::u16string_view text) {
    std::size_t start = text.find_first_not_of(splitter.delimiters);
    while (start != kNotFound) {
        const std::size_t end = text.find_first_of(splitter.delimiters, start);
        splitter.tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(splitter.delimiters, end);
    }
}

std::vector<std::u16string_view> SplitMultiString(const char16_t* block, std::uint32_t length) {
    std::vector<std::u16string_view> values;
    std::u16string_view rest(block, block != nullptr ? length : 0);
    for (std::size_t end = rest.find(u'\0'); end != kNotFound; end = rest.find(u'\0')) {
        values.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    return values;
}

std::u16string PercentDecode(std::u16string_view text) {
    std::u16string decoded;
    decoded.reserve(text.size());
    bool inQuery = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const char16_t escaped = EscapedUnit(text.substr(i))) {
            decoded += escaped;
            i += 2;
        } else {
            inQuery = inQuery || text[i] == u'?';
            decoded += inQuery && text[i] == u'+' ? u' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace QuorvaneFilters
