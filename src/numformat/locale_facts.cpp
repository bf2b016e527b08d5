/*
 * Answers each locale question from an optional that is filled on the first call, either from the
 * system or from a built-in fallback. The fallback is kept like a real answer, so a later change
 * in the system goes unnoticed by the same object.
 */
#include "numformat/locale_facts.h"

#include <algorithm>
#include <span>
#include <utility>

namespace QuorvaneFilters {
namespace {

// Takes the first character that is not a pattern letter: "dd.MM.yyyy" gives '.' at index 2. A
// missing pattern, one of letters alone or one longer than 15 units gives '/'.
char16_t ReadDateSeparator() {
    constexpr std::size_t kLongestShortPattern = 15;
    const std::u16string pattern = Platform::CurrentSystem().ShortDatePattern().value_or(u"");
    const std::size_t index = pattern.find_first_not_of(u"dMyg");
    return index != std::u16string::npos && pattern.size() <= kLongestShortPattern ? pattern[index] : u'/';
}

// The lists start with Sunday and January, and the short forms are the first three letters:
// "September" gives "Sep", while "May" stays whole.
Platform::CalendarNames ClassicNames() {
    constexpr std::u16string_view kDays[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                             u"Thursday", u"Friday", u"Saturday"};
    constexpr std::u16string_view kMonths[] = {u"January",   u"February", u"March",    u"April",
                                               u"May",       u"June",     u"July",     u"August",
                                               u"September", u"October",  u"November", u"December"};
    const auto abbreviate = [](std::u16string_view name) {
        constexpr std::size_t kLength = 3;
        return name.substr(0, kLength);
    };
    Platform::CalendarNames names;
    std::ranges::copy(kDays, names.fullDays.begin());
    std::ranges::copy(kMonths, names.fullMonths.begin());
    std::ranges::transform(kDays, names.abbreviatedDays.begin(), abbreviate);
    std::ranges::transform(kMonths, names.abbreviatedMonths.begin(), abbreviate);
    return names;
}

/// Some locales pad their names to one width. False when a name is missing altogether.
bool TrimNames(std::span<std::u16string> names) {
    for (std::u16string& name : names) {
        // For a name of spaces alone find_last_not_of returns npos, and npos + 1 wraps to 0, so
        // the whole name is erased and the test below sees it as empty.
        name.erase(name.find_last_not_of(u' ') + 1);
        name.erase(0, name.find_first_not_of(u' '));
        if (name.empty())
            return false;
    }
    return true;
}

Platform::CalendarNames ReadDateNames() {
    std::optional names = Platform::CurrentSystem().DayAndMonthNames();
    // One empty name in any of the four lists rejects the whole set, so system names are never
    // mixed with the English ones. Lists already trimmed by then are simply dropped with the rest.
    if (names && TrimNames(names->abbreviatedDays) && TrimNames(names->fullDays) &&
        TrimNames(names->abbreviatedMonths) && TrimNames(names->fullMonths))
        return std::move(*names);
    return ClassicNames();
}

}  // namespace

char16_t LocaleFacts::LocaleDateSeparator() {
    if (!dateSeparator)
        dateSeparator = ReadDateSeparator();
    return *dateSeparator;
}

char16_t LocaleFacts::DecimalPoint() {
    if (!decimalPoint)
        decimalPoint = Platform::CurrentSystem().DecimalPoint().value_or(u'.');
    return *decimalPoint;
}

// The reference points into this object and stays valid as long as the object does, since the
// names are not read again once set.
const Platform::CalendarNames& LocaleFacts::GetLocaleDateNames() {
    if (!dateNames)
        dateNames = ReadDateNames();
    return *dateNames;
}

}  // namespace QuorvaneFilters
