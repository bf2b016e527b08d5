// The pieces that a number-format code is parsed into.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/non_copyable.h"
#include "common/operator_table.h"

namespace QuorvaneFilters::Import::Parsers {

enum class FragmentKind : std::uint32_t {
    Text,
    Exponent,
    Color,
    LocaleCode,
    Currency,
    Condition,
    Time,
    DigitPlaceholder,
    DecimalPoint,
    ThousandsSeparator,
    TextPlaceholder,
    Percent,
    RepeatNextChar,
    AmPm,
    NextCharWidth,
};

enum class TimeFormatPart : std::uint32_t {
    Year = 1,
    Month,
    Day,
    Hour,
    Minute,
    Second,
    EraAndYear,         ///< r
    Era,                ///< g
    YearOfEra,          ///< e
    GregorianCalendar,  ///< b1
    HijriCalendar,      ///< b2
};

enum class DigitPlaceholderSymbol : std::uint32_t { Zero = 1, Hash, QuestionMark };

struct NamedColor {
    std::u16string_view name;
    std::uint32_t color;  ///< 0x00BBGGRR.
};

inline constexpr auto ColorNameTable = std::to_array<NamedColor>({
    {u"Black", 0x000000},
    {u"Blue", 0xFF0000},
    {u"Cyan", 0xFFFF00},
    {u"Green", 0x00FF00},
    {u"Magenta", 0xFF00FF},
    {u"Red", 0x0000FF},
    {u"White", 0xFFFFFF},
    {u"Yellow", 0x00FFFF},
});
static_assert(std::ranges::is_sorted(ColorNameTable, {}, &NamedColor::name));

/// The characters that stand for themselves without quotes or a backslash.
constexpr bool IsLiteralFormatChar(char16_t unit) {
    return std::u16string_view(u" !$&'()+-/:<=>^{}~").find(unit) != std::u16string_view::npos;
}

/// The base of all fragments, and itself the decimal point, the text placeholder and the percent sign.
struct NumberFormatFragment : NonCopyable {
    explicit NumberFormatFragment(FragmentKind kind) : kind(kind) {}
    virtual ~NumberFormatFragment() = default;

    /// The fragment as it is written in a code.
    virtual std::u16string GetFormatCode() const;
    /// The fragment in the host's reduced codes; empty where they have nothing like it.
    virtual std::u16string GetHostFormatCode() const;
    virtual bool IsValid() const { return true; }

    /// Null unless the fragment is of that class.
    template <typename Fragment>
    const Fragment* As() const {
        return kind == Fragment::kKind ? static_cast<const Fragment*>(this) : nullptr;
    }
    template <typename Fragment>
    Fragment* As() {
        return kind == Fragment::kKind ? static_cast<Fragment*>(this) : nullptr;
    }

    const FragmentKind kind;
};

/// Ties a class to its kind.
template <FragmentKind Kind>
struct FragmentOfKind : NumberFormatFragment {
    static constexpr FragmentKind kKind = Kind;
    FragmentOfKind() : NumberFormatFragment(Kind) {}
};

struct TextFragment final : FragmentOfKind<FragmentKind::Text> {
    TextFragment(std::u16string text, bool quoted) : text(std::move(text)), quoted(quoted) {}
    std::u16string GetFormatCode() const override;
    std::u16string GetHostFormatCode() const override { return GetFormatCode(); }

    std::u16string text;
    bool quoted;
    bool localised = false;  ///< A "/" that became the locale's date separator.
};

/// E+00
struct ExponentFragment final : FragmentOfKind<FragmentKind::Exponent> {
    explicit ExponentFragment(bool minus) : minus(minus) {}
    std::u16string GetFormatCode() const override;
    bool IsValid() const override { return zeroCount > 0; }

    bool minus;
    std::uint32_t zeroCount = 0;
};

/// [Red]
struct ColorFragment final : FragmentOfKind<FragmentKind::Color> {
    explicit ColorFragment(std::uint32_t color) : color(color) {}
    std::u16string GetFormatCode() const override;

    std::uint32_t color;
};

/// [$-409]
struct LocaleCodeFragment final : FragmentOfKind<FragmentKind::LocaleCode> {
    explicit LocaleCodeFragment(std::u16string_view code) : code(code) {}
    std::u16string GetFormatCode() const override;

    std::u16string code;
};

/// [$EUR] or [$€-407]
struct CurrencyFormatFragment final : FragmentOfKind<FragmentKind::Currency> {
    CurrencyFormatFragment(std::u16string_view symbol, std::u16string_view code) : symbol(symbol), code(code) {}
    std::u16string GetFormatCode() const override;
    std::u16string GetHostFormatCode() const override;

    std::u16string symbol;
    std::u16string code;
};

/// [<=100]
struct ConditionFragment final : FragmentOfKind<FragmentKind::Condition> {
    ConditionFragment(OperatorId operatorId, std::u16string_view value) : operatorId(operatorId), value(value) {}
    std::u16string GetFormatCode() const override;

    OperatorId operatorId;
    std::u16string value;
};

/// A run of one date or time letter.
struct TimeFormatFragment final : FragmentOfKind<FragmentKind::Time> {
    TimeFormatFragment(TimeFormatPart part, std::uint32_t count, bool elapsed)
        : part(part), count(count), elapsed(elapsed) {}
    std::u16string GetFormatCode() const override;
    std::u16string GetHostFormatCode() const override;
    bool IsValid() const override;

    TimeFormatPart part;
    std::uint32_t count;
    bool elapsed;  ///< Written in square brackets: a duration, which does not wrap round as the clock does.
};

/// A run of '0', '#' or '?'.
struct DigitPlaceholderFragment final : FragmentOfKind<FragmentKind::DigitPlaceholder> {
    DigitPlaceholderFragment(DigitPlaceholderSymbol symbol, std::uint32_t count) : symbol(symbol), count(count) {}
    std::u16string GetFormatCode() const override;
    std::u16string GetHostFormatCode() const override;

    DigitPlaceholderSymbol symbol;
    std::uint32_t count;
};

/// A comma. Whether it groups digits or scales the value follows from its place in the section.
struct ThousandsSeparatorFragment final : FragmentOfKind<FragmentKind::ThousandsSeparator> {
    std::u16string GetFormatCode() const override { return u","; }
    std::u16string GetHostFormatCode() const override { return GetFormatCode(); }
};

/// '*' and the character that fills the cell.
struct RepeatNextCharFragment final : FragmentOfKind<FragmentKind::RepeatNextChar> {
    explicit RepeatNextCharFragment(char16_t character) : character(character) {}
    std::u16string GetFormatCode() const override { return {u'*', character}; }

    char16_t character;
};

struct AMPMFragment final : FragmentOfKind<FragmentKind::AmPm> {
    static constexpr std::u16string_view kShortCode = u"A/P";
    static constexpr std::u16string_view kLongCode = u"AM/PM";

    explicit AMPMFragment(bool shortForm) : shortForm(shortForm) {}
    std::u16string GetFormatCode() const override { return std::u16string(shortForm ? kShortCode : kLongCode); }
    std::u16string GetHostFormatCode() const override { return GetFormatCode(); }

    bool shortForm;
};

/// '_' and the character whose width is left blank.
struct NextCharWidthFragment final : FragmentOfKind<FragmentKind::NextCharWidth> {
    explicit NextCharWidthFragment(char16_t character) : character(character) {}
    std::u16string GetFormatCode() const override { return {u'_', character}; }

    char16_t character;
};

}  // namespace QuorvaneFilters::Import::Parsers
