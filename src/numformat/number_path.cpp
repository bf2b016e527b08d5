#include "numformat/number_path.h"

#include <cmath>

#include "numformat/decimal_digits.h"

namespace QuorvaneFilters {
namespace {

using namespace Import::Parsers;

/// What a section asks of the number.
struct NumberLayout {
    FragmentSpan before;   ///< The fragments before the first digit placeholder, or all of them.
    FragmentSpan between;  ///< From the first digit placeholder to the last, both included.
    FragmentSpan after;    ///< Those after the last.
    std::size_t scalingCommas = 0;
    std::size_t percents = 0;
    std::size_t intPlaceholders = 0;
    std::size_t minIntDigits = 0;
    std::size_t decimals = 0;
    std::size_t minDecimals = 0;
    bool grouping = false;
};

NumberLayout LayoutOf(FragmentSpan section) {
    NumberLayout layout{.before = section, .between = {}, .after = {}};
    bool inFraction = false;
    bool hasWholeComma = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const NumberFormatFragment& fragment = *section[i];
        if (const auto* digits = fragment.As<DigitPlaceholderFragment>()) {
            (inFraction ? layout.decimals : layout.intPlaceholders) += digits->count;
            if (digits->symbol == DigitPlaceholderSymbol::Zero)
                (inFraction ? layout.minDecimals : layout.minIntDigits) += digits->count;
            layout.before = layout.before.first(std::min(i, layout.before.size()));
            layout.after = section.subspan(i + 1);
            layout.grouping = hasWholeComma;
        } else if (fragment.kind == FragmentKind::ThousandsSeparator) {
            hasWholeComma = hasWholeComma || !inFraction;
        } else if (fragment.kind == FragmentKind::DecimalPoint) {
            inFraction = true;
        } else if (fragment.kind == FragmentKind::Percent) {
            ++layout.percents;
        }
    }
    // The commas right after the last placeholder scale. The first comma before the point groups unless it is one.
    while (layout.scalingCommas < layout.after.size() &&
           layout.after[layout.scalingCommas]->kind == FragmentKind::ThousandsSeparator)
        ++layout.scalingCommas;
    if (layout.scalingCommas == 0)
        layout.grouping = hasWholeComma;
    layout.between = section.subspan(layout.before.size(), section.size() - layout.before.size() - layout.after.size());
    return layout;
}

/// Text or a currency symbol among the digit placeholders, which then keep their own places. A bare '/' there is
/// the bar of a fraction, which is shown as the whole number, as the digits of any other code are.
bool HasLiteralAmongDigits(FragmentSpan between) {
    bool literal = false;
    for (const auto& fragment : between) {
        if (const auto* text = fragment->As<TextFragment>()) {
            if (!text->quoted && text->text.find(u'/') != std::u16string::npos)
                return false;
            literal = literal || !text->text.empty();
        } else {
            literal = literal || fragment->kind == FragmentKind::Currency;
        }
    }
    return literal;
}

double Scale(double magnitude, const NumberLayout& layout) {
    constexpr double kThousand = 1000;
    constexpr double kHundred = 100;
    for (std::size_t i = 0; i < layout.scalingCommas; ++i)
        magnitude /= kThousand;
    for (std::size_t i = 0; i < layout.percents; ++i)
        magnitude *= kHundred;
    return magnitude;
}

void AppendLiteral(std::u16string& out, const NumberFormatFragment& fragment) {
    if (const auto* literal = fragment.As<TextFragment>())
        out += literal->text;
    else if (const auto* currency = fragment.As<CurrencyFormatFragment>())
        out += currency->symbol;
    else if (fragment.kind == FragmentKind::Percent)
        out += u'%';
}

void AppendLiterals(std::u16string& out, FragmentSpan fragments) {
    for (const auto& fragment : fragments)
        AppendLiteral(out, *fragment);
}

constexpr std::size_t kGroupSize = 3;

/// Writes the digits of the whole part one by one, with a group separator where the grouping wants one.
class WholeDigitWriter {
public:
    WholeDigitWriter(std::u16string& out, bool grouping, std::size_t count)
        : out(out), grouping(grouping), remaining(count) {}

    void Put(char digit) {
        out += digit;
        if (--remaining > 0 && grouping && remaining % kGroupSize == 0)
            out += u',';
    }

private:
    std::u16string& out;
    bool grouping;
    std::size_t remaining;  ///< Digits still to come, the padding zeros among them.
};

/// A zero without a place before the point is not shown, and the fraction has a digit for every '0' after it.
void DropAndPad(DecimalDigits& digits, const NumberLayout& layout) {
    if (layout.intPlaceholders == 0 && digits.whole == "0")
        digits.whole.clear();
    if (digits.fraction.size() < layout.minDecimals)
        digits.fraction.resize(layout.minDecimals, '0');
}

void AppendDigits(std::u16string& out, DecimalDigits& digits, const NumberLayout& layout) {
    DropAndPad(digits, layout);
    if (digits.whole.size() < layout.minIntDigits)
        digits.whole.insert(0, layout.minIntDigits - digits.whole.size(), '0');

    WholeDigitWriter whole(out, layout.grouping, digits.whole.size());
    for (const char digit : digits.whole)
        whole.Put(digit);
    if (!digits.fraction.empty())
        out += u'.';
    for (const char digit : digits.fraction)
        out += digit;
}

/// What a placeholder shows where the number has no digit for it.
void AppendWithoutDigit(std::u16string& out, DigitPlaceholderSymbol symbol) {
    if (symbol == DigitPlaceholderSymbol::Zero)
        out += u'0';
    else if (symbol == DigitPlaceholderSymbol::QuestionMark)
        out += u' ';
}

/// Spreads a number over the placeholders of a section that holds literals among them, which stay where they are.
/// The whole digits fill the placeholders before the point from the right, and the leftmost takes all that are left
/// over; the fraction digits fill those after it from the left.
class DigitsInPlace {
public:
    /// The digits have been through DropAndPad.
    DigitsInPlace(std::u16string& out, const DecimalDigits& digits, const NumberLayout& layout)
        : out(out),
          whole(digits.whole),
          fraction(digits.fraction),
          places(layout.intPlaceholders),
          nextPlace(places),
          inFraction(places == 0),
          writer(out, layout.grouping, whole.size() + ZeroPadding(layout.between)) {}

    void Append(FragmentSpan between) && {
        // Without a place before the point, the whole digits stand in front of it, as they do in every other code.
        if (inFraction)
            AppendPoint(whole);
        for (const auto& fragment : between) {
            if (const auto* run = fragment->As<DigitPlaceholderFragment>()) {
                for (std::uint32_t i = 0; i < run->count; ++i) {
                    if (inFraction)
                        FillFractionPlace(run->symbol);
                    else
                        FillWholePlace(run->symbol);
                }
            } else if (fragment->kind == FragmentKind::DecimalPoint) {
                if (!inFraction)
                    AppendPoint({});
                inFraction = true;
            } else {
                AppendLiteral(out, *fragment);
            }
        }
    }

private:
    /// The zeros that placeholders before the point show for want of digits, which the grouping counts as digits.
    std::size_t ZeroPadding(FragmentSpan between) const {
        std::size_t zeros = 0;
        std::size_t place = places;
        for (const auto& fragment : between) {
            if (fragment->kind == FragmentKind::DecimalPoint)
                break;
            if (const auto* run = fragment->As<DigitPlaceholderFragment>())
                for (std::uint32_t i = 0; i < run->count; ++i)
                    zeros += --place >= whole.size() && run->symbol == DigitPlaceholderSymbol::Zero ? 1 : 0;
        }
        return zeros;
    }

    void AppendPoint(std::string_view wholeDigits) {
        for (const char digit : wholeDigits)
            writer.Put(digit);
        if (!fraction.empty())
            out += u'.';
    }

    /// The places count from the right: the last whole digit is in place 0.
    char DigitIn(std::size_t place) const { return whole[whole.size() - 1 - place]; }

    void FillWholePlace(DigitPlaceholderSymbol symbol) {
        if (nextPlace == places)
            for (std::size_t extra = whole.size(); extra-- > places;)
                writer.Put(DigitIn(extra));
        const std::size_t place = --nextPlace;
        if (place < whole.size())
            writer.Put(DigitIn(place));
        else if (symbol == DigitPlaceholderSymbol::Zero)
            writer.Put('0');
        else
            AppendWithoutDigit(out, symbol);
    }

    void FillFractionPlace(DigitPlaceholderSymbol symbol) {
        if (nextFractionPlace < fraction.size())
            out += fraction[nextFractionPlace];
        else
            AppendWithoutDigit(out, symbol);
        ++nextFractionPlace;
    }

    std::u16string& out;
    const std::string& whole;
    const std::string& fraction;
    std::size_t places;  ///< Before the point.
    std::size_t nextPlace;
    std::size_t nextFractionPlace = 0;
    bool inFraction;
    WholeDigitWriter writer;
};

}  // namespace

std::optional<std::u16string> FormatNumberValue(double value, FragmentSpan section) {
    const NumberLayout layout = LayoutOf(section);
    std::u16string text;
    AppendLiterals(text, layout.before);
    if (layout.intPlaceholders + layout.decimals == 0)
        return text;
    const double magnitude = Scale(std::abs(value), layout);
    if (!std::isfinite(magnitude))
        return std::nullopt;
    if (value < 0)  // Not for -0.0, but for a value that only rounds to zero.
        text += u'-';
    DecimalDigits digits = RoundToDecimals(magnitude, layout.decimals);
    if (HasLiteralAmongDigits(layout.between)) {
        DropAndPad(digits, layout);
        DigitsInPlace(text, digits, layout).Append(layout.between);
    } else {
        AppendDigits(text, digits, layout);
    }
    AppendLiterals(text, layout.after);
    return text;
}

}  // namespace QuorvaneFilters
