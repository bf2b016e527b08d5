#include "numformat/date_time_path.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "common/number_text.h"
#include "common/serial_date.h"

namespace QuorvaneFilters {
namespace {

using namespace Import::Parsers;
using namespace std::chrono;

constexpr sys_days kEndOfCalendar = year(10000) / January / 1;

/// What the length of a run of 'm' or 'd' asks for, beyond one or two digits.
enum NameLength : std::uint32_t { kAbbreviated = 3, kFull = 4, kInitial = 5 };

struct DateFields {
    year_month_day date;
    weekday dayOfWeek;
    hours hour;
};

struct Moment {
    seconds total;           ///< Since serial 0.
    milliseconds subsecond;  ///< With the sign of the value.
    std::optional<DateFields> fields;
};

std::optional<Moment> MomentOf(double serial) {
    constexpr std::int64_t kSecondsPerDay = seconds(days(1)).count();
    constexpr std::int64_t kCountableDays = seconds::max().count() / kSecondsPerDay;
    constexpr double kMillisecondsPerDay = milliseconds(days(1)).count();
    if (std::isnan(serial) || std::abs(serial) >= kCountableDays)
        return std::nullopt;
    const auto wholeDays = static_cast<std::int64_t>(serial);
    const milliseconds timeOfDay(std::llround((serial - static_cast<double>(wholeDays)) * kMillisecondsPerDay));
    Moment moment{.total = seconds(wholeDays * kSecondsPerDay) + duration_cast<seconds>(timeOfDay),
                  .subsecond = timeOfDay % seconds(1),
                  .fields = std::nullopt};
    if (moment.total >= kEndOfCalendar - kSerialDayZero)
        return std::nullopt;
    if (serial >= 0) {
        const sys_days date = kSerialDayZero + duration_cast<days>(moment.total);
        moment.fields = DateFields{date, weekday(date), duration_cast<hours>(moment.total % days(1))};
    }
    return moment;
}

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
            constexpr std::size_t kMillisecondDigits = 3;
            if (digits->symbol == DigitPlaceholderSymbol::Zero)
                AppendInteger(out, moment.subsecond.count(), kMillisecondDigits);
        } else if (const auto* amPm = fragment.As<AMPMFragment>()) {
            out += is_am(moment.fields->hour) ? u'A' : u'P';
            if (!amPm->shortForm)
                out += u'M';
        } else if (fragment.kind == FragmentKind::DecimalPoint) {
            out += afterSecond ? locale.DecimalPoint() : u'.';
        }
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
                    return WriteElapsed<hours>();
                return AppendInteger(out, (hasAmPm ? make12(moment.fields->hour) : moment.fields->hour).count(),
                                     time.count);
            case TimeFormatPart::Minute:
                return time.elapsed ? WriteElapsed<minutes>() : WriteWithin<minutes, hours>(time.count);
            case TimeFormatPart::Second:
                return time.elapsed ? WriteElapsed<seconds>() : WriteWithin<seconds, minutes>(time.count);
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
        const std::u16string_view name = (count == kFull ? names.fullMonths : names.abbreviatedMonths)[number - 1];
        out += count == kInitial ? name.substr(0, 1) : name;
    }

    void WriteDay(std::uint32_t count) {
        if (count < kAbbreviated)
            return AppendInteger(out, static_cast<unsigned>(moment.fields->date.day()), count);
        const Platform::CalendarNames& names = locale.GetLocaleDateNames();
        out += (count == kFull ? names.fullDays : names.abbreviatedDays)[moment.fields->dayOfWeek.c_encoding()];
    }

    template <typename Unit>
    void WriteElapsed() {
        AppendInteger(out, duration_cast<Unit>(moment.total).count());
    }

    /// The units that have passed of the current larger one.
    template <typename Unit, typename Larger>
    void WriteWithin(std::uint32_t width) {
        AppendInteger(out, duration_cast<Unit>(moment.total % Larger(1)).count(), width);
    }

    const Moment& moment;
    bool hasAmPm;
    LocaleFacts& locale;
    std::u16string& out;
    bool afterSecond = false;
};

/// Empty when the section cannot be shown.
std::u16string BuildDateTimeText(const Moment& moment, FragmentSpan section, LocaleFacts& locale) {
    const bool hasAmPm =
        std::ranges::any_of(section, [](const auto& fragment) { return fragment->kind == FragmentKind::AmPm; });
    std::u16string text;
    DateTimeWriter writer(moment, hasAmPm, locale, text);
    for (const auto& fragment : section) {
        if (!moment.fields && NeedsDateFields(*fragment))
            return {};
        writer.Write(*fragment);
    }
    return text;
}

}  // namespace

std::optional<std::u16string> FormatDateTimeValue(double value, FragmentSpan section, LocaleFacts& locale) {
    const std::optional moment = MomentOf(value);
    if (!moment)
        return std::nullopt;
    std::u16string text = BuildDateTimeText(*moment, section, locale);
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

}  // namespace QuorvaneFilters
