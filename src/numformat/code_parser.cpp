/*
 * Turns a number format code into sections of typed fragments, then settles what only the
 * neighbours of a fragment can tell. The parser is a state machine that reads one unit at a time:
 * literal text gathers in `pendingText`, repeated symbols are counted in `run`, and both are
 * stored in the current section before anything else may follow them. The first number or date
 * symbol fixes the category of the whole code, and a symbol that does not fit it throws. Two
 * passes over the finished fragments then tell minutes from months and put in the locale's date
 * separator.
 */
#include "numformat/code_parser.h"

#include <array>
#include <optional>
#include <string_view>

#include "common/ascii.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

constexpr const char* kUnexpectedEnd = "Unexpected end of input.";

// DigitPlaceholders, DateTimeLetters and AmPm are entered with their first unit still unread.
// QuotedText, EscapedCharacter, ExponentSign, SquareBrackets and CalendarId are entered just
// behind the unit that opens them.
enum class NumberFormatParserState : std::uint32_t {
    Generic,
    QuotedText,
    EscapedCharacter,
    ExponentSign,
    ExponentZeros,
    SquareBrackets,
    DigitPlaceholders,
    DateTimeLetters,
    AmPm,
    CalendarId,
};

std::optional<DigitPlaceholderSymbol> SymbolOf(char16_t unit) {
    switch (unit) {
        case u'0':
            return DigitPlaceholderSymbol::Zero;
        case u'#':
            return DigitPlaceholderSymbol::Hash;
        case u'?':
            return DigitPlaceholderSymbol::QuestionMark;
        default:
            return std::nullopt;
    }
}

/// The part of each date and time letter, by its ASCII unit; an 'm' is a month until its neighbours are known.
/// Writers store Y, M, D, H and S for the lower-case letters, in runs that may mix both. No other letter has an
/// upper-case form: E is the exponent, A begins AM/PM.
constexpr auto kPartOfLetter = [] {
    using enum TimeFormatPart;
    constexpr std::size_t kAsciiUnits = 128;
    std::array<std::optional<TimeFormatPart>, kAsciiUnits> parts{};
    for (const auto& [letter, part] : {std::pair{u'y', Year}, {u'm', Month}, {u'd', Day}, {u'h', Hour}, {u's', Second}})
        parts[letter] = parts[ToAsciiUpper(letter)] = part;
    parts[u'r'] = EraAndYear;
    parts[u'g'] = Era;
    parts[u'e'] = YearOfEra;
    return parts;
}();

std::optional<TimeFormatPart> PartOf(char16_t letter) {
    // The bound keeps units beyond ASCII from indexing past the table; they count as no letter.
    return letter < kPartOfLetter.size() ? kPartOfLetter[letter] : std::nullopt;
}

// Each of these reads the content of square brackets, which is not empty, and answers null for any other kind.

/// "$-409", "$€-407" or "$€".
std::unique_ptr<NumberFormatFragment> ReadLocaleOrCurrency(std::u16string_view content) {
    constexpr std::size_t kShortestWithDash = 4;
    if (!content.starts_with(u'$'))
        return nullptr;
    // Measured before the '$' is taken off: "$-409" has 5 units and passes, "$€-" has 3 and is
    // dropped for its dash, "$€" has 2 but no dash and is kept.
    const bool shortContent = content.size() < kShortestWithDash;
    content.remove_prefix(1);
    const std::size_t dash = content.find(u'-');
    // A short content is only a symbol: "$-4" and "$€-" are dropped.
    if (content.empty() || (shortContent && dash != std::u16string_view::npos))
        return nullptr;
    const std::u16string_view code = dash != std::u16string_view::npos ? content.substr(dash + 1) : u"";
    // With the '$' gone, a dash in front means that there is no symbol: "-409" is a locale with
    // the code "409", while "€-407" is the currency "€" with the code "407".
    if (dash == 0)
        return std::make_unique<LocaleCodeFragment>(code);
    // Without a dash, `dash` is npos and substr takes the whole rest as the symbol, with an empty
    // code.
    return std::make_unique<CurrencyFormatFragment>(content.substr(0, dash), code);
}

std::unique_ptr<NumberFormatFragment> ReadColor(std::u16string_view content) {
    const NamedColor* row = FindSortedRow(ColorNameTable, content, &NamedColor::name);
    return row != nullptr ? std::make_unique<ColorFragment>(row->color) : nullptr;
}

std::unique_ptr<NumberFormatFragment> ReadCondition(std::u16string_view content) {
    constexpr std::size_t kLongestOperator = 2;
    if (content.size() < kLongestOperator)
        return nullptr;
    // The longer operator is tried first, or ">=100" would be read as ">" with the operand "=100".
    // For ">5" the two units match nothing, and the second turn finds ">" and leaves "5".
    for (std::size_t length = kLongestOperator; length > 0; --length)
        if (const OperatorInfo* row = FindOperator(content.substr(0, length)))
            return std::make_unique<ConditionFragment>(row->id, content.substr(length));
    return nullptr;
}

/// "[h]", "[mm]" or "[ss]": a letter of the hour, the minute or the second, once or twice. In brackets an 'm' can
/// only be the minutes.
std::unique_ptr<NumberFormatFragment> ReadElapsedTime(std::u16string_view content) {
    using enum TimeFormatPart;
    constexpr std::size_t kLongestElapsed = 2;
    std::optional part = PartOf(content.front());
    // Comparing the first and the last letter is enough, as there are at most two. A single letter
    // is compared with itself, and "[hm]" fails because its parts differ.
    if (!part || content.size() > kLongestElapsed || PartOf(content.back()) != part)
        return nullptr;
    if (*part == Month)
        part = Minute;
    if (*part != Hour && *part != Minute && *part != Second)
        return nullptr;
    return std::make_unique<TimeFormatFragment>(*part, static_cast<std::uint32_t>(content.size()), true);
}

/// The state machine, with a function for each state. It serves one parse.
class NumberFormatParser {
public:
    // Only a view is kept, so the text must outlive the parser.
    explicit NumberFormatParser(std::u16string_view code) : code(code) {}

    // Callable only on an expiring parser, because it moves the result out.
    ParsedNumberFormat Parse() && {
        while (position < code.size())
            Step();
        // An empty code is an error, as is one that stops inside quotes, brackets, an escape, an
        // exponent before its sign or a calendar id.
        if (code.empty() || AwaitsInput())
            Fail(kUnexpectedEnd, position);
        // The end of the code closes a run or a literal text that no later unit has closed.
        StoreFragment();
        // A last section without fragments is not stored: "0;" gives one section, while "0;;"
        // gives two, the second of them empty.
        if (!section.empty())
            EndSection();
        return std::move(result);
    }

private:
    using State = NumberFormatParserState;

    // A step may change the state without consuming a unit, but the state it leads to then sees
    // the same unit. After at most two such steps a unit is consumed or an error thrown, so the
    // loop in Parse ends.
    void Step() {
        switch (state) {
            case State::Generic:
                return InGeneric();
            case State::QuotedText:
                return InQuotedText();
            case State::EscapedCharacter:
                return InEscapedCharacter();
            case State::ExponentSign:
                return InExponentSign();
            case State::ExponentZeros:
                return InExponentZeros();
            case State::SquareBrackets:
                return InSquareBrackets();
            case State::DigitPlaceholders:
                return InDigitPlaceholders();
            case State::DateTimeLetters:
                return InDateTimeLetters();
            case State::AmPm:
                return InAmPm();
            case State::CalendarId:
                return InCalendarId();
        }
    }

    bool AwaitsInput() const {
        return state == State::QuotedText || state == State::EscapedCharacter || state == State::ExponentSign ||
               state == State::SquareBrackets || state == State::CalendarId;
    }

    // Literal characters only gather here. Anything but an escape stores them first, so that
    // fragments keep the order of the code and `pendingText` is empty when quotes or brackets
    // begin to fill it.
    void InGeneric() {
        const char16_t unit = PeekFormatChar();
        if (IsLiteralFormatChar(unit) || IsTextComma(unit)) {
            pendingText += ReadFormatChar();
        } else if (unit == u'\\') {
            // The text is not flushed, so an escaped character joins the literal text around it in
            // one fragment.
            ++position;
            StartEscape();
        } else {
            FlushLiteralText();
            if (IsNumberSymbol(unit))
                StartNumberSymbol();
            else if (unit == u'A' || unit == u'b' || PartOf(unit))
                StartDateTime();
            else
                ReadPunctuation();
        }
    }

    /// Once a date or time field has made this a date code, a comma is text, as a blank is: "mmm d, yyyy".
    bool IsTextComma(char16_t unit) const { return unit == u',' && result.category == NumberFormatCategory::DateTime; }

    // An 'e' is an exponent only once the code is known to be a number: in "0e+00" it is one,
    // while at the start of a code it is the year of an era and makes a date code.
    bool IsNumberSymbol(char16_t unit) const {
        if (unit == u'e')
            return result.category == NumberFormatCategory::Number;
        return SymbolOf(unit) || unit == u'%' || unit == u',' || unit == u'.' || unit == u'E';
    }

    void StartNumberSymbol() {
        const char16_t symbol = PeekFormatChar();
        // A date code keeps its category and takes only '.' and '0' here, as for the fractions in
        // "ss.00". The symbols '#', '?', '%' and 'E' throw.
        if (result.category != NumberFormatCategory::DateTime)
            result.category = NumberFormatCategory::Number;
        else if (symbol != u'.' && symbol != u'0')
            Fail("Number formatting symbol encountered in date / time format.", position);
        // The unit stays unread, because the state for placeholders counts it itself.
        if (SymbolOf(symbol)) {
            state = State::DigitPlaceholders;
            return;
        }
        ++position;
        if (symbol == u'%')
            Append<NumberFormatFragment>(FragmentKind::Percent);
        else if (symbol == u',')
            Append<ThousandsSeparatorFragment>();
        else if (symbol == u'.')
            Append<NumberFormatFragment>(FragmentKind::DecimalPoint);
        else
            state = State::ExponentSign;
    }

    void StartDateTime() {
        MarkDateTime(position);
        state = PeekFormatChar() == u'A' ? State::AmPm : State::DateTimeLetters;
    }

    /// A letter, or an elapsed time in brackets, at `at`.
    void MarkDateTime(std::size_t at) {
        // The category belongs to the whole code and not to a section, so "0;yyyy" fails at the
        // 'y' too.
        if (result.category == NumberFormatCategory::Number)
            Fail("Date / time formatting symbol encountered in number format.", at);
        result.category = NumberFormatCategory::DateTime;
    }

    void ReadPunctuation() {
        switch (ReadFormatChar()) {
            case u'"':
                state = State::QuotedText;
                return;
            case u'[':
                state = State::SquareBrackets;
                return;
            case u'_':
                // The unit behind '_' or '*' is taken as it is, even if it would mean something
                // elsewhere. If the code ends first, the read throws.
                return Append<NextCharWidthFragment>(ReadFormatChar());
            case u'*':
                return Append<RepeatNextCharFragment>(ReadFormatChar());
            case u'@':
                return Append<NumberFormatFragment>(FragmentKind::TextPlaceholder);
            case u';':
                return EndSection();
            default:
                // The unit has already been consumed, hence the step back to its own position.
                Fail("Unexpected token in generic state.", position - 1);
        }
    }

    void InQuotedText() {
        const char16_t unit = ReadFormatChar();
        if (unit == u'"') {
            // Appended even when empty, so a pair of quotes with nothing between still leaves a
            // fragment.
            Append<TextFragment>(std::exchange(pendingText, {}), true);
            state = State::Generic;
        } else if (unit == u'\\') {
            StartEscape();
        } else {
            pendingText += unit;
        }
    }

    // Remembers where the escape began, so that it returns to the quoted text or to the generic
    // state.
    void StartEscape() { stateAfterEscape = std::exchange(state, State::EscapedCharacter); }

    void InEscapedCharacter() {
        pendingText += ReadFormatChar();
        state = stateAfterEscape;
    }

    void InExponentSign() {
        const char16_t sign = ReadFormatChar();
        if (sign != u'+' && sign != u'-')
            Fail("Unexpected token in exponent state.", position - 1);
        // The run starts with no zeros counted. It is stored only when the zeros end, and that is
        // when their absence is noticed.
        run = std::make_unique<ExponentFragment>(sign == u'-');
        state = State::ExponentZeros;
    }

    void InExponentZeros() {
        if (PeekFormatChar() != u'0')
            return LeaveRuns();
        ++position;
        ++run->As<ExponentFragment>()->zeroCount;
    }

    void InSquareBrackets() {
        const char16_t unit = ReadFormatChar();
        if (unit != u']') {
            pendingText += unit;
            return;
        }
        // The content began right after '['. For "[Red]" the position is now 5, and 5 - 1 - 3
        // gives 1, the index of the 'R'.
        const std::size_t contentStart = position - 1 - pendingText.size();
        if (pendingText.empty())
            Fail("Empty square bracket content.", contentStart - 1);
        // Content that none of the readers knows is dropped.
        for (const auto read : {ReadLocaleOrCurrency, ReadColor, ReadCondition, ReadElapsedTime}) {
            if (std::unique_ptr fragment = read(pendingText)) {
                // Any fragment before it counts, so a color behind a condition throws as well.
                if (fragment->kind == FragmentKind::Color && !section.empty())
                    Fail("Color is not the first element in this section.", contentStart);
                if (fragment->kind == FragmentKind::Time)
                    MarkDateTime(contentStart);
                section.push_back(std::move(fragment));
                break;
            }
        }
        // Needed for content that was dropped too, or it would turn up as literal text.
        pendingText.clear();
        state = State::Generic;
    }

    void InDigitPlaceholders() {
        if (const std::optional symbol = SymbolOf(PeekFormatChar()))
            CountInRun(&DigitPlaceholderFragment::symbol, *symbol);
        else
            LeaveRuns();
    }

    void InDateTimeLetters() {
        const char16_t unit = PeekFormatChar();
        // Letters of another part start a new run in the same state, so "mmdd" becomes two
        // fragments. The false marks a time of day rather than an elapsed time.
        if (const std::optional part = PartOf(unit))
            return CountInRun(&TimeFormatFragment::part, *part, false);
        LeaveRuns();
        // A 'b' is no part of its own. It ends the run before it, and the digit behind it names
        // the calendar.
        if (unit == u'b') {
            ++position;
            state = State::CalendarId;
        }
    }

    void InAmPm() {
        const std::u16string_view rest = code.substr(position);
        const bool shortForm = rest.starts_with(AMPMFragment::kShortCode);
        const std::u16string_view expected = shortForm ? AMPMFragment::kShortCode : AMPMFragment::kLongCode;
        // When neither spelling fits, the remaining length picks the message: too short for the
        // expected one counts as the end of the input.
        if (!rest.starts_with(expected))
            Fail(rest.size() < expected.size() ? kUnexpectedEnd : "Unexpected tokens in AM/PM state.", position);
        position += expected.size();
        Append<AMPMFragment>(shortForm);
        state = State::Generic;
    }

    void InCalendarId() {
        const char16_t id = ReadFormatChar();
        if (id != u'1' && id != u'2')
            Fail("Unexpected token in Japanese calendar ID state.", position - 1);
        const TimeFormatPart part = id == u'1' ? TimeFormatPart::GregorianCalendar : TimeFormatPart::HijriCalendar;
        Append<TimeFormatFragment>(part, 1, false);
        state = State::Generic;
    }

    /// Consumes one unit, which lengthens the current run if that is a run of `value`, and else starts the next.
    template <typename Run, typename Value, typename... Rest>
    void CountInRun(Value Run::*field, Value value, Rest... rest) {
        // For "#00" the first '0' stores the run of one '#' and starts another, which ends with a
        // count of 2. The position has not moved yet, as StoreFragment requires.
        if (run != nullptr && run->As<Run>()->*field != value)
            StoreFragment();
        // A new run starts at zero, because the unit that began it is counted just below.
        if (run == nullptr)
            run = std::make_unique<Run>(value, 0, rest...);
        ++run->As<Run>()->count;
        ++position;
    }

    void LeaveRuns() {
        StoreFragment();
        state = State::Generic;
    }

    /// The position must be just after the current run.
    void StoreFragment() {
        // A run and literal text are never pending together, since the text is flushed before a
        // run can start.
        if (run == nullptr)
            return FlushLiteralText();
        if (!run->IsValid()) {
            // Stepping back by the count gives the first letter of the run.
            if (const auto* time = run->As<TimeFormatFragment>())
                Fail("Invalid date / time placeholder length.", position - time->count);
            // With no zeros read, the position is just behind the sign: for "0E+" it is 3, and 3 -
            // 2 points at the 'E'.
            constexpr std::size_t kLetterAndSign = 2;
            Fail("Missing zero(s) after scientific format placeholder.", position - kLetterAndSign);
        }
        section.push_back(std::move(run));
    }

    void FlushLiteralText() {
        if (!pendingText.empty())
            Append<TextFragment>(std::exchange(pendingText, {}), false);
    }

    // The exchange leaves an empty section ready for what follows the semicolon.
    void EndSection() { result.sections.push_back(std::exchange(section, {})); }

    template <typename Fragment, typename... Arguments>
    void Append(Arguments&&... arguments) {
        section.push_back(std::make_unique<Fragment>(std::forward<Arguments>(arguments)...));
    }

    char16_t PeekFormatChar() const {
        if (position >= code.size())
            Fail(kUnexpectedEnd, position);
        return code[position];
    }

    char16_t ReadFormatChar() {
        const char16_t unit = PeekFormatChar();
        ++position;
        return unit;
    }

    // The position is an index into the code as it was passed in.
    [[noreturn]] static void Fail(const char* message, std::size_t at) {
        throw NumberFormatError(message, static_cast<std::uint32_t>(at));
    }

    std::u16string_view code;
    std::size_t position = 0;
    State state = State::Generic;
    State stateAfterEscape = State::Generic;
    std::u16string pendingText;                 ///< Literal characters, or the content of square brackets.
    std::unique_ptr<NumberFormatFragment> run;  ///< The digits, letters or exponent being counted.
    NumberFormatSection section;
    ParsedNumberFormat result;
};

/// "m" and "mm" are minutes after an hour and before a second. Only text and semicolons may come between.
void FixUpMinutes(ParsedNumberFormat& format) {
    // Three or more letters stay a month wherever they stand, as do those that neither neighbour
    // claims.
    const auto monthToMinute = [](TimeFormatFragment& time) {
        if (time.part == TimeFormatPart::Month && time.count <= 2)
            time.part = TimeFormatPart::Minute;
    };
    // Kept across sections, so a semicolon does not part an hour from its minutes.
    TimeFormatFragment* previous = nullptr;
    for (NumberFormatSection& section : format.sections) {
        for (const auto& fragment : section) {
            if (fragment->kind == FragmentKind::Text)
                continue;
            auto* time = fragment->As<TimeFormatFragment>();
            if (time != nullptr && previous != nullptr) {
                // In "yyyy-mm-dd hh:mm:ss" the first "mm" follows a year and stays a month. The
                // second follows an hour and becomes minutes, so the "ss" behind it finds nothing
                // left to change.
                if (previous->part == TimeFormatPart::Hour)
                    monthToMinute(*time);
                if (time->part == TimeFormatPart::Second)
                    monthToMinute(*previous);
            }
            // Null after a fragment that is neither text nor time, which therefore cuts the link
            // between its neighbours.
            previous = time;
        }
    }
}

/// A bare "/" right after a year, a month or a day stands for the locale's date separator.
void LocalizeDateSeparators(ParsedNumberFormat& format, LocaleFacts& locale) {
    bool afterDatePart = false;
    for (NumberFormatSection& section : format.sections) {
        for (const auto& fragment : section) {
            auto* literal = fragment->As<TextFragment>();
            // The text must be the slash alone: in "m/d/yy" both are replaced, but with blanks
            // around it the literal stays as written.
            if (afterDatePart && literal != nullptr && !literal->quoted && literal->text == u"/") {
                literal->text.front() = locale.LocaleDateSeparator();
                literal->localised = true;
            }
            const auto* time = fragment->As<TimeFormatFragment>();
            // Relies on year, month and day standing first in the order of the enumeration.
            afterDatePart = time != nullptr && time->part <= TimeFormatPart::Day;
        }
    }
}

}  // namespace

ParsedNumberFormat ParseFormatCode(std::u16string_view code, LocaleFacts& locale) {
    ParsedNumberFormat format = NumberFormatParser(code).Parse();
    // Must come before the separators: a slash behind minutes is no date separator, and until this
    // pass those minutes still count as a month.
    FixUpMinutes(format);
    LocalizeDateSeparators(format, locale);
    return format;
}

}  // namespace QuorvaneFilters::Import::Parsers
