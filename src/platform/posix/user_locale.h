#pragma once

#include <langinfo.h>

#include <clocale>
#include <optional>
#include <string>

#include "platform/system.h"

namespace QuorvaneFilters::Platform {

/// One category of the locale that the environment names, opened beside the process's own locale, which is neither
/// read nor changed. Every answer is empty when that locale is not installed. Its texts are read in the character set
/// of that category's own locale, which need not be the one of LC_CTYPE.
class UserLocale {
public:
    /// `category` is LC_TIME_MASK or LC_NUMERIC_MASK.
    explicit UserLocale(int category);
    ~UserLocale();
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

    std::optional<std::u16string> ShortDatePattern() const;
    std::optional<char16_t> DecimalPoint() const;
    std::optional<CalendarNames> DayAndMonthNames() const;

private:
    std::u16string Text(nl_item item) const;

    locale_t locale;
    nl_item codeSet;
};

}  // namespace QuorvaneFilters::Platform
