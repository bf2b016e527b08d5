#include "platform/posix/user_locale.h"

#include <cstring>
#include <string_view>

#include "platform/posix/code_pages.h"

namespace QuorvaneFilters::Platform {
namespace {

/// What a strftime conversion is called in a Windows date pattern.
std::u16string_view PatternLetters(char16_t conversion) {
    switch (conversion) {
        case u'd':
        case u'e':
            return u"dd";
        case u'a':
        case u'A':
            return u"ddd";
        case u'm':
            return u"MM";
        case u'b':
        case u'B':
        case u'h':
            return u"MMM";
        case u'y':
            return u"yy";
        case u'Y':
            return u"yyyy";
        case u'D':
            return u"MM/dd/yy";
        case u'F':
            return u"yyyy-MM-dd";
        default:
            return u"";
    }
}

}  // namespace

UserLocale::UserLocale(int category) : locale(newlocale(category | LC_CTYPE_MASK, "", nullptr)) {}

UserLocale::~UserLocale() {
    if (locale != nullptr)
        freelocale(locale);
}

std::u16string UserLocale::Text(nl_item item) const {
    const char* narrow = nl_langinfo_l(item, locale);
    std::u16string text(std::strlen(narrow), u'\0');
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(narrow), text.size());
    text.resize(DecodeCharset(nl_langinfo_l(CODESET, locale), bytes, text));
    return text;
}

std::optional<std::u16string> UserLocale::ShortDatePattern() const {
    if (locale == nullptr)
        return std::nullopt;
    constexpr std::u16string_view kModifiers = u"EO-_0^";
    std::u16string pattern;
    bool inConversion = false;
    for (const char16_t unit : Text(D_FMT)) {
        if (!inConversion && unit != u'%') {
            pattern += unit;
        } else if (!inConversion) {
            inConversion = true;
        } else if (kModifiers.find(unit) == std::u16string_view::npos) {
            pattern += PatternLetters(unit);
            inConversion = false;
        }
    }
    return pattern;
}

std::optional<char16_t> UserLocale::DecimalPoint() const {
    const std::u16string point = locale != nullptr ? Text(RADIXCHAR) : u"";
    return point.empty() ? std::nullopt : std::optional(point.front());
}

std::optional<CalendarNames> UserLocale::DayAndMonthNames() const {
    if (locale == nullptr)
        return std::nullopt;
    const auto read = [this](std::span<std::u16string> names, nl_item item) {
        for (std::u16string& name : names)
            name = Text(item++);
    };
    CalendarNames names;
    read(names.abbreviatedDays, ABDAY_1);
    read(names.fullDays, DAY_1);
    read(names.abbreviatedMonths, ABMON_1);
    read(names.fullMonths, MON_1);
    return names;
}

}  // namespace QuorvaneFilters::Platform
