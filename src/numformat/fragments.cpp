/*
 * Turns parsed fragments back into text in two forms. GetFormatCode rebuilds the code's own
 * notation, and GetHostFormatCode gives the host's, where an empty string makes a fragment vanish
 * from the joined result. The small classes share the helpers above them: SyntaxOf looks up
 * letters and run limits for the time parts, and Bracketed wraps the square-bracket forms.
 */
#include "numformat/fragments.h"

#include <stdexcept>

namespace QuorvaneFilters::Import::Parsers {
namespace {

struct TimePartSyntax {
    std::u16string_view letters;
    std::uint32_t longestRun;
};

/// In the order of TimeFormatPart.
constexpr TimePartSyntax kTimeParts[] = {
    {u"y", 4}, {u"m", 5}, {u"d", 4}, {u"h", 2},           {u"m", 2},           {u"s", 2},
    {u"r", 2}, {u"g", 3}, {u"e", 2}, {u"b1", UINT32_MAX}, {u"b2", UINT32_MAX},
};

// The enum starts at 1 and the table at 0, so Month (2) reads row 1, "m" with at most 5 letters. A
// new part needs its row at the same position. "m" stands in two rows, so the letter alone does
// not tell month from minute.
const TimePartSyntax& SyntaxOf(TimeFormatPart part) {
    return kTimeParts[static_cast<std::size_t>(part) - static_cast<std::size_t>(TimeFormatPart::Year)];
}

std::u16string Bracketed(std::u16string_view head, std::u16string_view tail = {}) {
    return std::u16string(u"[").append(head).append(tail).append(u"]");
}

}  // namespace

std::u16string NumberFormatFragment::GetFormatCode() const {
    switch (kind) {
        case FragmentKind::DecimalPoint:
            return u".";
        case FragmentKind::TextPlaceholder:
            return u"@";
        case FragmentKind::Percent:
            return u"%";
        default:
            // Reached by a kind that has neither a case here nor a class that overrides this
            // method.
            throw std::runtime_error("NOT IMPLEMENTED");
    }
}

// Classes without an override inherit this, so a colour or a condition adds nothing to a host
// code.
std::u16string NumberFormatFragment::GetHostFormatCode() const {
    return kind == FragmentKind::DecimalPoint || kind == FragmentKind::Percent ? GetFormatCode() : u"";
}

std::u16string TextFragment::GetFormatCode() const {
    // The code keeps its "/" whatever separator the text now holds.
    if (localised)
        return u"/";
    std::u16string code;
    for (const char16_t unit : text) {
        // Inside quotes just the quote and the backslash need escaping; outside, every character
        // that is not literal by itself does. Unquoted "a b" becomes "\a b", as the space is
        // literal and the letter is not.
        if (quoted ? unit == u'"' || unit == u'\\' : !IsLiteralFormatChar(unit))
            code += u'\\';
        code += unit;
    }
    return quoted ? u'"' + code + u'"' : code;
}

std::u16string ExponentFragment::GetFormatCode() const {
    return std::u16string(minus ? u"E-" : u"E+").append(zeroCount, u'0');
}

std::u16string ColorFragment::GetFormatCode() const {
    const auto row = std::ranges::find(ColorNameTable, color, &NamedColor::color);
    return Bracketed(row != ColorNameTable.end() ? row->name : u"UNKNOWN COLOR");
}

std::u16string LocaleCodeFragment::GetFormatCode() const {
    return Bracketed(u"$-", code);
}

std::u16string CurrencyFormatFragment::GetFormatCode() const {
    return Bracketed(u"$", code.empty() ? symbol : symbol + u'-' + code);
}

std::u16string CurrencyFormatFragment::GetHostFormatCode() const {
    return u'"' + symbol + u'"';
}

std::u16string ConditionFragment::GetFormatCode() const {
    // The range check comes first, so that OperatorOf is asked only for ids within the table.
    const bool known = static_cast<std::size_t>(operatorId) < OperatorTable.size();
    return Bracketed(known ? OperatorOf(operatorId).symbol : u"UNKNOWN OPERATOR", value);
}

std::u16string TimeFormatFragment::GetFormatCode() const {
    std::u16string run;
    for (std::uint32_t i = 0; i < count; ++i)
        run += SyntaxOf(part).letters;
    return elapsed ? Bracketed(run) : run;
}

std::u16string TimeFormatFragment::GetHostFormatCode() const {
    // Relies on the enum's order: the era and calendar parts come after Second and have no host
    // form.
    return part <= TimeFormatPart::Second ? GetFormatCode() : u"";
}

bool TimeFormatFragment::IsValid() const {
    // Years are written with two or four letters; one or three are refused here, five or more by
    // the limit below.
    if (part == TimeFormatPart::Year && count % 2 != 0)
        return false;
    return count > 0 && count <= SyntaxOf(part).longestRun;
}

std::u16string DigitPlaceholderFragment::GetFormatCode() const {
    return symbol == DigitPlaceholderSymbol::QuestionMark ? std::u16string(count, u'?') : GetHostFormatCode();
}

std::u16string DigitPlaceholderFragment::GetHostFormatCode() const {
    return std::u16string(count, symbol == DigitPlaceholderSymbol::Zero ? u'0' : u'#');
}

}  // namespace QuorvaneFilters::Import::Parsers
