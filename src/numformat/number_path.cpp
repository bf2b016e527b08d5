#include "numformat/number_path.h"

#include <cmath>

#include "numformat/decimal_digits.h"

namespace QuorvaneFilters {
namespace {

using namespace Import::Parsers;

/// What a section asks of the number.
struct NumberLayout {
    FragmentSpan before;  ///< The fragments before the first digit placeholder, or all of them.
    FragmentSpan after;   ///< Those after the last.
    std::size_t scalingCommas = 0;
    std::size_t percents = 0;
    std::size_t intPlaceholders = 0;
    std::size_t minIntDigits = 0;
    std::size_t decimals = 0;
    std::size_t minDecimals = 0;
    bool grouping = false;
};

NumberLayout LayoutOf(FragmentSpan section) {
    NumberLayout layout{.before = section, .after = {}};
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
    return layout;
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

void AppendLiterals(std::u16string& out, FragmentSpan fragments) {
    for (const auto& fragment : fragments) {
        if (const auto* literal = fragment->As<TextFragment>())
            out += literal->text;
        else if (const auto* currency = fragment->As<CurrencyFormatFragment>())
            out += currency->symbol;
        else if (fragment->kind == FragmentKind::Percent)
            out += u'%';
    }
}

void AppendDigits(std::u16string& out, DecimalDigits& digits, const NumberLayout& layout) {
    constexpr std::size_t kGroupSize = 3;
    if (layout.intPlaceholders == 0 && digits.whole == "0")
        digits.whole.clear();
    if (digits.whole.size() < layout.minIntDigits)
        digits.whole.insert(0, layout.minIntDigits - digits.whole.size(), '0');
    if (digits.fraction.size() < layout.minDecimals)
        digits.fraction.resize(layout.minDecimals, '0');

    std::size_t remaining = digits.whole.size();
    for (const char digit : digits.whole) {
        out += digit;
        if (--remaining > 0 && layout.grouping && remaining % kGroupSize == 0)
            out += u',';
    }
    if (!digits.fraction.empty())
        out += u'.';
    for (const char digit : digits.fraction)
        out += digit;
}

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
    AppendDigits(text, digits, layout);
    AppendLiterals(text, layout.after);
    return text;
}

}  // namespace QuorvaneFilters
