/*
 * Stores, converts and compares the values that an evaluation passes along. The variant's held
 * alternative is the type, so a setter changes the type by assigning, and the checked getters rely
 * on it. Texts and arrays sit behind shared pointers, which keeps copies cheap; a text is changed
 * in place only by its sole owner.
 */
#include "formula/calculation/calculation_result.h"

#include <functional>
#include <utility>

#include "numformat/number_formatter.h"
#include "numformat/services.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {
namespace {

template <typename Relation>
bool Compare(const CalculationResult& a, const CalculationResult& b, Relation holds) {
    // No conversion takes place: the number 1 and the logical TRUE are neither equal nor ordered.
    if (a.Type() != b.Type())
        return false;
    if (a.Type() == ResultType::String)
        return holds(a.GetString(), b.GetString());
    // Errors, arrays and empty results give false even when compared with themselves.
    return (a.Type() == ResultType::Number || a.Type() == ResultType::Logical) && holds(a.ToNumber(), b.ToNumber());
}

template <typename Value>
CalculationResult MakeResult(void (CalculationResult::*set)(Value), Value value) {
    CalculationResult result;
    (result.*set)(std::move(value));
    return result;
}

}  // namespace

void CalculationResult::SetString(std::u16string text) {
    // Both branches have the type SharedString, so an empty text still makes this a String and not
    // Empty.
    value = text.empty() ? nullptr : std::make_shared<std::u16string>(std::move(text));
}

void CalculationResult::SetArray(ResultArray array) {
    // The elements are const once shared, so arrays need no counterpart to the ownership test in
    // AppendString.
    value = std::make_shared<const ResultArray>(std::move(array));
}

void CalculationResult::SetFromText(std::u16string_view text) {
    if (text == kTrueText || text == kFalseText)
        SetLogical(text == kTrueText);
    else if (const std::optional<double> number = ParseNumberText(text))
        SetNumber(*number);
    else
        SetString(std::u16string(text));
}

void CalculationResult::AppendString(std::u16string_view text) {
    // Get throws for any other type before anything changes. The empty text is a null pointer with
    // a use count of 0, so it takes the other branch, which allocates its first buffer.
    if (const auto& own = Get<SharedString>(); own.use_count() == 1)
        own->append(text);
    else
        SetString(std::u16string(GetString()).append(text));
}

std::u16string_view CalculationResult::GetString() const {
    const auto& text = Get<SharedString>();
    return text != nullptr ? std::u16string_view(*text) : std::u16string_view();
}

std::size_t CalculationResult::ArrayElementCount() const {
    return GetArray().elements.size();
}

double CalculationResult::ToNumber() const {
    switch (Type()) {
        case ResultType::Number:
            return Get<double>();
        case ResultType::Logical:
            return GetLogical() ? 1.0 : 0.0;
        case ResultType::Array:
            // Relies on the array having an element. As no element is an array itself, this goes
            // one level down at most.
            return GetArray().elements.front().ToNumber();
        // Errors also end here as 0, so a caller that must tell them from a real zero checks Type
        // first.
        default:
            return 0.0;
    }
}

std::u16string CalculationResult::ToText(std::u16string_view numberFormat) const {
    switch (Type()) {
        case ResultType::Number:
            return FormatValue(ToNumber(), numberFormat, true);
        case ResultType::Logical:
            return std::u16string(GetLogical() ? kTrueText : kFalseText);
        case ResultType::Error:
            if (GetErrorId() == ErrorConstantID::None)
                throw FormulaResultCode::UnknownValue;
            return std::u16string(ErrorText(GetErrorId()));
        case ResultType::Array: {
            std::u16string text;
            AppendInBraces(text, GetArray().elements, GetArray().columnCount,
                           [&text](const CalculationResult& element) { text += element.ToText(); });
            return text;
        }
        // Strings and empty results arrive here; for the latter GetString throws Failed.
        default:
            return std::u16string(GetString());
    }
}

CalculationResult StringResult(std::u16string text) {
    return MakeResult(&CalculationResult::SetString, std::move(text));
}

CalculationResult NumberResult(double number) {
    return MakeResult(&CalculationResult::SetNumber, number);
}

CalculationResult LogicalResult(bool logical) {
    return MakeResult(&CalculationResult::SetLogical, logical);
}

CalculationResult ErrorResult(ErrorConstantID id) {
    return MakeResult(&CalculationResult::SetError, id);
}

CalculationResult ArrayResult(ResultArray array) {
    return MakeResult(&CalculationResult::SetArray, std::move(array));
}

bool ValuesEqual(const CalculationResult& a, const CalculationResult& b) {
    return Compare(a, b, std::equal_to());
}

// Not usable for sorting mixed types: 1 and "a" are unordered, and so are "a" and 2, yet 1 is less
// than 2.
bool ValueLess(const CalculationResult& a, const CalculationResult& b) {
    return Compare(a, b, std::less());
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
