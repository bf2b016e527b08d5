/*
 * Reads date, number and calendar facts from the user's locale and returns them as UTF-16. The
 * constructor opens one category, Text fetches and decodes a single item, and the public methods
 * build on it after checking that the locale was opened. The short date also passes through
 * DatePatternOf, which rewrites a strftime format as a Windows pattern.
 */
#include "platform/posix/user_locale.h"

#include <cstring>
#include <string_view>
#include <utility>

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
            // Any other conversion adds nothing to the pattern.
            return u"";
    }
}

/// A letter of any script. The spaces and the punctuation that separate numbers are none.
bool IsLetter(char16_t unit) {
    constexpr char16_t kNoBreakSpace = 0xA0;
    constexpr char16_t kFirstPunctuation = 0x2000;
    constexpr char16_t kLastPunctuation = 0x206F;
    if (unit < 0x80)
        return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    // Beyond ASCII everything counts as a letter except the no-break space and U+2000 to U+206F,
    // so U+5E74 is one and U+202F is not.
    return unit != kNoBreakSpace && (unit < kFirstPunctuation || unit > kLastPunctuation);
}

/// A Windows date pattern for a strftime format.
std::u16string DatePatternOf(std::u16string_view format) {
    // Flags and modifiers between the percent sign and its letter are skipped: "%-d" gives "dd",
    // just as "%d" does.
    constexpr std::u16string_view kModifiers = u"EO-_0^";
    std::u16string pattern;
    bool inConversion = false;
    bool afterNumber = true;  // The text before the first number is a run of its own too.
    bool inUnitName = false;
    for (const char16_t unit : format) {
        if (inConversion) {
            if (kModifiers.find(unit) != std::u16string_view::npos)
                continue;
            pattern += PatternLetters(unit);
            inConversion = false;
            afterNumber = true;
        } else if (unit == u'%') {
            inConversion = true;
        } else {
            // Text that starts with a letter names a unit, up to the next number, and separates nothing.
            if (std::exchange(afterNumber, false))
                inUnitName = IsLetter(unit);
            // The first unit after a conversion decides for the whole run: "%d.%m.%Y" becomes
            // "dd.MM.yyyy", but "%Y年%m月%d日" becomes "yyyyMMdd".
            if (!inUnitName)
                pattern += unit;
        }
    }
    return pattern;
}

}  // namespace

// newlocale returns null for a locale that is not installed, and the destructor must not pass that
// to freelocale.
UserLocale::UserLocale(int category)
    : locale(newlocale(category, "", nullptr)),
      codeSet(category == LC_NUMERIC_MASK ? _NL_NUMERIC_CODESET : _NL_TIME_CODESET) {}

UserLocale::~UserLocale() {
    if (locale != nullptr)
        freelocale(locale);
}

std::u16string UserLocale::Text(nl_item item) const {
    // Needs an opened locale, so callers test for null first.
    const char* narrow = nl_langinfo_l(item, locale);
    std::u16string text(std::strlen(narrow), u'\0');
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(narrow), text.size());
    // One unit a byte is enough room, and the surplus is cut afterwards: "März" in UTF-8 reserves
    // 5 units and keeps 4. A count of 0 leaves the text empty.
    text.resize(DecodeCharset(nl_langinfo_l(codeSet, locale), bytes, text));
    return text;
}

std::optional<std::u16string> UserLocale::ShortDatePattern() const {
    if (locale == nullptr)
        return std::nullopt;
    return DatePatternOf(Text(D_FMT));
}

std::optional<char16_t> UserLocale::DecimalPoint() const {
    const std::u16string point = locale != nullptr ? Text(RADIXCHAR) : u"";
    // Only the first unit is kept, since the answer is a single char16_t.
    return point.empty() ? std::nullopt : std::optional(point.front());
}

std::optional<CalendarNames> UserLocale::DayAndMonthNames() const {
    if (locale == nullptr)
        return std::nullopt;
    const auto read = [this](std::span<std::u16string> names, nl_item item) {
        // Relies on the items of a group being numbered consecutively; the array's length, 7 or
        // 12, ends the run.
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
