/*
 * Turns a serial day value into text through one date/time section. The section is first searched
 * for the subsecond digits it wants, because the value is rounded to that precision once, before
 * it is split into date, hour, minute and second; a carry therefore reaches every part alike. The
 * fragments are then written in order from that single rounded moment. A value below zero has no
 * date fields, and the check made before each fragment is written is what lets the writer read
 * those fields without testing them.
 */
#include "numformat/date_time_path.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "common/number_text.h"
#include "common/serial_date.h"
#include "numformat/decimal_digits.h"

namespace QuorvaneFilters {
namespace {

using namespace Import::Parsers;
using namespace std::chrono;

constexpr sys_days kEndOfCalendar = year(10000) / January / 1;

/// The most digits that a second is shown with.
constexpr std::size_t kMostSubsecondDigits = 3;

/// What the length of a run of 'm' or 'd' asks for, beyond one or two digits.
enum NameLength : std::uint32_t { kAbbreviated = 3, kFull = 4, kInitial = 5 };

struct DateFields {
    year_month_day date;  ///< Not always a valid one: 1900-01-00 and 1900-02-29 are shown too.
    // Taken from the running count of days and not from the date, which may be one that no
    // calendar has.
    weekday dayOfWeek;
    hours hour;
};

/// The magnitude of a value, rounded once.
struct Moment {
    seconds total;          ///< Since serial 0.
    std::string subsecond;  ///< The digits after the second's point, as many as were rounded to.
    std::optional<DateFields> fields;
};

/// The zeros after the point that follows the seconds; each asks for one more digit of the second.
std::size_t SubsecondDigitsOf(FragmentSpan section) {
    // Looks at three neighbours at a time: a second, a point, and zeros. The first match decides,
    // so "ss.00" gives 2, and five zeros give 3 because of the cap.
    for (std::size_t i = 2; i < section.size(); ++i) {
        const auto* time = section[i - 2]->As<TimeFormatFragment>();
        const auto* digits = section[i]->As<DigitPlaceholderFragment>();
        if (time != nullptr && time->part == TimeFormatPart::Second &&
            section[i - 1]->kind == FragmentKind::DecimalPoint && digits != nullptr &&
            digits->symbol == DigitPlaceholderSymbol::Zero)
            return std::min<std::size_t>(digits->count, kMostSubsecondDigits);
    }
    return 0;
}

/// Null past the year 9999.
std::optional<DateFields> FieldsOf(seconds total, DateSystem dateSystem) {
    const days serial = duration_cast<days>(total);
    // The total is never negative here, so both casts round down: 129600 seconds are serial 1 and
    // hour 12.
    const hours hour = duration_cast<hours>(total % days(1));
    const sys_days counted = (dateSystem == DateSystem::From1904 ? kDayZeroOf1904 : kSerialDayZero) + serial;
    if (counted >= kEndOfCalendar)
        return std::nullopt;
    // Earlier serials of the 1900 system are laid out by hand below, because their dates do not
    // follow from the day count.
    if (dateSystem == DateSystem::From1904 || serial.count() >= kFirstSerialFromDayZero)
        return DateFields{counted, weekday(counted), hour};
    constexpr unsigned kDaysOfJanuary = 31;
    const auto number = static_cast<unsigned>(serial.count());
    // Serial 0 becomes January 0, 31 January 31, 32 February 1 and 60 February 29. The date type
    // stores such days unchecked.
    const year_month_day date = number <= kDaysOfJanuary ? year(1900) / January / day(number)
                                                         : year(1900) / February / day(number - kDaysOfJanuary);
    return DateFields{date, weekday(counted), hour};
}

std::optional<Moment> MomentOf(double value, std::size_t subsecondDigits, DateSystem dateSystem) {
    constexpr double kSecondsPerDay = seconds(days(1)).count();
    // Below 2^63, with room for the rounding.
    constexpr double kMostUnits = 9e18;
    const double magnitude = std::abs(value) * kSecondsPerDay;
    // Written as a negated "less than" so that NaN is turned away along with infinity and values
    // that are too large. The power of ten counts the subsecond units too, so three digits lower
    // the limit to 9e15 seconds.
    if (!(magnitude * kPowersOfTen[subsecondDigits] < kMostUnits))
        return std::nullopt;
    // Rounding comes before any splitting: 0.999999 days are 86399.9136 seconds, which become
    // 86400 and so midnight of the next day, not a 60th second.
    DecimalDigits rounded = RoundToDecimals(magnitude, subsecondDigits);
    std::int64_t wholeSeconds = 0;
    std::from_chars(rounded.whole.data(), rounded.whole.data() + rounded.whole.size(), wholeSeconds);
    // The fraction arrives without trailing zeros, so "5" has to become "500" when three digits
    // were asked for.
    rounded.fraction.resize(subsecondDigits, '0');
    Moment moment{.total = seconds(wholeSeconds), .subsecond = std::move(rounded.fraction), .fields = std::nullopt};
    if (!(value < 0)) {
        moment.fields = FieldsOf(moment.total, dateSystem);
        // A date past the calendar rejects the value even if the section shows elapsed time only.
        if (!moment.fields)
            return std::nullopt;
    }
    return moment;
}

// Must cover every fragment for which the writer reads the date fields. The comparison relies on
// the order of the enumerators: whatever is declared up to Hour needs them, unless it is elapsed.
bool NeedsDateFields(const NumberFormatFragment& fragment) {
    if (const auto* time = fragment.As<TimeFormatFragment>())
        return time->part <= TimeFormatPart::Hour && !time->elapsed;
    return fragment.kind == FragmentKind::AmPm;
}

/// Writes the fragments of one section. The moment must have the date fields of every fragment that needs them.
class DateTimeWriter {
public:
    DateTimeWriter(const Moment& moment, bool hasAmPm, LocaleFacts& locale, std::u16string& out)
        : moment(moment), hasAmPm(hasAmPm), locale(locale), out(out) {}

    void Write(const NumberFormatFragment& fragment) {
        const auto* time = fragment.As<TimeFormatFragment>();
        if (time != nullptr) {
            WriteTime(*time);
        } else if (const auto* literal = fragment.As<TextFragment>()) {
            out += literal->text;
        } else if (const auto* digits = fragment.As<DigitPlaceholderFragment>()) {
            if (digits->symbol == DigitPlaceholderSymbol::Zero)
                WriteSubsecond(digits->count);
        } else if (const auto* amPm = fragment.As<AMPMFragment>()) {
            out += is_am(moment.fields->hour) ? u'A' : u'P';
            if (!amPm->shortForm)
                out += u'M';
        } else if (fragment.kind == FragmentKind::DecimalPoint) {
            out += afterSecond ? locale.DecimalPoint() : u'.';
        }
        // Set after each fragment, so only a point directly behind a second takes the locale's
        // sign; the points in "dd.mm.yyyy" stay as they are.
        afterSecond = time != nullptr && time->part == TimeFormatPart::Second;
    }

private:
    void WriteTime(const TimeFormatFragment& time) {
        switch (time.part) {
            case TimeFormatPart::Year:
                return WriteYear(time.count);
            case TimeFormatPart::Month:
                return WriteMonth(time.count);
            case TimeFormatPart::Day:
                return WriteDay(time.count);
            case TimeFormatPart::Hour:
                if (time.elapsed)
                    return WriteElapsed<hours>(time.count);
                // With an AM/PM mark in the section, hour 0 shows as 12 and hour 13 as 1.
                return AppendInteger(out, (hasAmPm ? make12(moment.fields->hour) : moment.fields->hour).count(),
                                     time.count);
            case TimeFormatPart::Minute:
                return time.elapsed ? WriteElapsed<minutes>(time.count) : WriteWithin<minutes, hours>(time.count);
            case TimeFormatPart::Second:
                return time.elapsed ? WriteElapsed<seconds>(time.count) : WriteWithin<seconds, minutes>(time.count);
            default:
                return;  // Eras and other calendars show nothing.
        }
    }

    void WriteYear(std::uint32_t count) {
        constexpr int kCentury = 100;
        const int number = static_cast<int>(moment.fields->date.year());
        AppendInteger(out, count == 2 ? number % kCentury : number, count);
    }

    void WriteMonth(std::uint32_t count) {
        const auto number = static_cast<unsigned>(moment.fields->date.month());
        if (count < kAbbreviated)
            return AppendInteger(out, number, count);
        const Platform::CalendarNames& names = locale.GetLocaleDateNames();
        // Only a run of four takes the full name; longer runs fall back to the abbreviated one,
        // which also supplies the initial.
        const std::u16string_view name = (count == kFull ? names.fullMonths : names.abbreviatedMonths)[number - 1];
        out += count == kInitial ? name.substr(0, 1) : name;
    }

    void WriteDay(std::uint32_t count) {
        if (count < kAbbreviated)
            return AppendInteger(out, static_cast<unsigned>(moment.fields->date.day()), count);
        const Platform::CalendarNames& names = locale.GetLocaleDateNames();
        // The encoding runs from 0 for Sunday to 6, so the lists of day names must start with
        // Sunday.
        out += (count == kFull ? names.fullDays : names.abbreviatedDays)[moment.fields->dayOfWeek.c_encoding()];
    }

    /// "[h]" is not padded, "[hh]" to two digits.
    template <typename Unit>
    void WriteElapsed(std::uint32_t width) {
        AppendInteger(out, duration_cast<Unit>(moment.total).count(), width);
    }

    /// The units that have passed of the current larger one.
    template <typename Unit, typename Larger>
    void WriteWithin(std::uint32_t width) {
        // For 3725 seconds, the remainder within the hour is 125, which gives 2 minutes; the
        // remainder within the minute gives 5 seconds.
        AppendInteger(out, duration_cast<Unit>(moment.total % Larger(1)).count(), width);
    }

    /// The digits that the second was rounded to, and zeros beyond them.
    void WriteSubsecond(std::size_t count) {
        // Cuts without rounding again. With "123" held, a count of 5 writes "12300".
        const std::string_view digits = std::string_view(moment.subsecond).substr(0, count);
        out.append(digits.begin(), digits.end());
        out.append(count - digits.size(), u'0');
    }

    const Moment& moment;
    bool hasAmPm;
    LocaleFacts& locale;
    std::u16string& out;
    bool afterSecond = false;
};

/// Empty when the section cannot be shown.
std::u16string BuildDateTimeText(const Moment& moment, FragmentSpan section, LocaleFacts& locale) {
    // Searched for ahead of writing, since the hour usually stands before the mark that changes
    // it.
    const bool hasAmPm =
        std::ranges::any_of(section, [](const auto& fragment) { return fragment->kind == FragmentKind::AmPm; });
    std::u16string text;
    DateTimeWriter writer(moment, hasAmPm, locale, text);
    for (const auto& fragment : section) {
        // Gives up the whole text, including what is already written, before the writer could
        // touch absent fields.
        if (!moment.fields && NeedsDateFields(*fragment))
            return {};
        writer.Write(*fragment);
    }
    return text;
}

}  // namespace

std::optional<std::u16string> FormatDateTimeValue(double value, FragmentSpan section, LocaleFacts& locale,
                                                  DateSystem dateSystem) {
    const std::optional moment = MomentOf(value, SubsecondDigitsOf(section), dateSystem);
    if (!moment)
        return std::nullopt;
    std::u16string text = BuildDateTimeText(*moment, section, locale);
    if (text.empty())
        return std::nullopt;
    // The moment holds only the magnitude, so the sign has to come from the value itself.
    if (value < 0)
        text.insert(0, 1, u'-');
    return text;
}

}  // namespace QuorvaneFilters
