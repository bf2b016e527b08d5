/*
 * Turns an ISO 8601 date, time or both into a serial number, with the date as whole days and the
 * time as a fraction of a day. IsoReader takes fields off the front of the text, so its methods
 * must be called in the order in which the fields are written. A field that fails, or text left
 * over at the end, makes the whole result empty.
 */
#include "import/parsers/iso_date.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "common/ascii.h"
#include "common/serial_date.h"
#include "common/value_readers.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

using Seconds = std::chrono::duration<double>;

/// Takes the fields of a date and a time from the front of a text. A failure leaves the rest unusable.
class IsoReader {
public:
    explicit IsoReader(std::u16string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }

    bool Accept(char16_t unit) {
        const bool found = rest.starts_with(unit);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    /// YYYY-MM-DD or YYYYMMDD.
    std::optional<std::chrono::sys_days> Date() {
        const int year = Digits(4);
        const bool extended = Accept(u'-');
        const int month = Digits(2);
        // Both hyphens or neither: 2024-0115 and 202401-15 fail here.
        const int day = Accept(u'-') == extended ? Digits(2) : kNoDigits;
        // kNoDigits lies below every number that can be read, so the minimum shows whether any
        // field failed.
        if (std::min({year, month, day}) == kNoDigits)
            return std::nullopt;
        const auto date = std::chrono::year(year) / month / day;
        return date.ok() ? std::optional<std::chrono::sys_days>(date) : std::nullopt;
    }

    /// hh:mm or hh:mm:ss with any fraction, or the same without colons, up to 24:00; then perhaps a zone.
    std::optional<Seconds> Time() {
        const int hour = Digits(2);
        const bool extended = Accept(u':');
        const int minute = Digits(2);
        // With colons, only a second colon announces seconds; without them, any further digit
        // does, so 1430 has none and 143015 has 15.
        const bool hasSeconds = extended ? Accept(u':') : DigitCount() > 0;
        const int second = hasSeconds ? Digits(2) : 0;
        const std::optional<double> fraction = hasSeconds ? Fraction() : 0.0;
        if (std::min({hour, minute, second}) == kNoDigits || std::max(minute, second) >= 60 || !fraction || !Zone())
            return std::nullopt;
        const Seconds time = std::chrono::hours(hour) + std::chrono::minutes(minute) + Seconds(second + *fraction);
        // The hour is limited only through the total: 24:00 passes as a full day, but 24:00:01
        // does not.
        return time <= std::chrono::days(1) ? std::optional(time) : std::nullopt;
    }

private:
    static constexpr int kNoDigits = -1;

    std::size_t DigitCount() const { return std::ranges::find_if_not(rest, IsAsciiDigit) - rest.begin(); }

    int Digits(std::size_t count) {
        // Too few digits fail without taking anything from the text.
        if (DigitCount() < count)
            return kNoDigits;
        const int value = ParseInt(rest.substr(0, count)).value_or(kNoDigits);
        rest.remove_prefix(count);
        return value;
    }

    std::optional<double> Fraction() {
        if (!Accept(u'.') && !Accept(u','))
            return 0.0;
        const std::u16string_view digits = rest.substr(0, DigitCount());
        rest.remove_prefix(digits.size());
        // The separator is written anew as a point, so that ",25" and ".25" both read as 0.25.
        return ParseDouble(std::u16string(u".").append(digits));
    }

    /// Nothing, Z, or a sign and hh, hhmm or hh:mm.
    bool Zone() {
        // Without a Z or a sign nothing is taken, and what follows is left for the caller's check
        // for the end. An offset is read but not applied: 12:00+02:00 gives 0.5.
        if (Accept(u'Z') || (!Accept(u'+') && !Accept(u'-')))
            return true;
        if (Digits(2) == kNoDigits)
            return false;
        // After the hour the text may end, but a colon or anything else calls for two digits of
        // minutes, so "+01:" fails.
        return (!Accept(u':') && AtEnd()) || Digits(2) != kNoDigits;
    }

    std::u16string_view rest;
};

/// The 1900 system gives 1900 a 29th of February, so it counts the days before March from a day later.
std::int64_t SerialOf(std::chrono::sys_days date, DateSystem dateSystem) {
    if (dateSystem == DateSystem::From1904)
        return (date - kDayZeroOf1904).count();
    // 28 February 1900 becomes 59 and 1 March 61, which leaves 60 for the day that never was.
    const std::int64_t serial = (date - kSerialDayZero).count();
    return serial < kFirstSerialFromDayZero ? serial - 1 : serial;
}

}  // namespace

std::optional<double> ParseIsoDateTime(std::u16string_view text, DateSystem dateSystem) {
    IsoReader reader(text);
    // A colon at index 2 marks a bare time such as 14:30. One without colons needs the T in front,
    // or it is read as a date.
    const bool isTimeAlone = reader.Accept(u'T') || text.find(u':') == 2;
    const std::optional<std::chrono::sys_days> date = isTimeAlone ? std::nullopt : reader.Date();
    // A date without a T counts as midnight.
    const std::optional<Seconds> time = isTimeAlone || reader.Accept(u'T') ? reader.Time() : Seconds(0);
    if ((!isTimeAlone && !date) || !time || !reader.AtEnd())
        return std::nullopt;
    // In the 1900 system 2024-01-15T12:00 gives 45306.5, and T18:00 alone gives 0.75. A time of
    // 24:00 adds 1 and so lands on the next day.
    return static_cast<double>(isTimeAlone ? 0 : SerialOf(*date, dateSystem)) + *time / std::chrono::days(1);
}

}  // namespace QuorvaneFilters::Import::Parsers
