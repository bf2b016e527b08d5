// The functions that reduce a list of values to one number. They differ above all in which values they take.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "formula/kernels/kernels.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {
namespace {

using Value = const CalculationResult&;

/// Of a range only the numbers are meant; anything else that is given was given on purpose.
bool IsMeant(Value value) {
    // An omitted argument is Empty and fails here. A text given directly passes even when it is no
    // number, and the caller decides what it is worth: Sum skips it, while Average and the
    // extremes take it as 0.
    return value.fromRange ? IsNumeric(value) : value.Type() != ResultType::Empty;
}

/// Combines, from the left, the numbers that `read` makes of the values. 0 when it makes none.
template <typename Read, typename Combine>
CalculationResult Reduce(const Arguments& arguments, Read read, Combine combine) {
    RequireCount(arguments, 1, kAnyCount);
    // Empty until the first number arrives, which then seeds the total. Starting from 0 would make
    // every product 0 and the greatest of -3 and -5 come out as 0 instead of -3.
    std::optional<double> total;
    for (const CalculationResult* value : FlattenArguments(arguments)) {
        if (const std::optional<double> number = read(*value))
            total = total ? combine(*total, *number) : *number;
    }
    return NumberResult(total.value_or(0.0));
}

// Reduce hands back a lone -0.0 unchanged, because the first number is not added to anything; the
// sign is dropped here.
template <typename Read>
CalculationResult SumOf(const Arguments& arguments, Read read) {
    return NumberResult(WithoutSignedZero(Reduce(arguments, read, std::plus()).ToNumber()));
}

// Each flattened value reads as 1 or 0 and none is skipped, so the sum is the count, and values
// that all fail the predicate give 0.
template <typename Predicate>
CalculationResult CountOf(const Arguments& arguments, Predicate counts) {
    return SumOf(arguments, [counts](Value value) { return std::optional(counts(value) ? 1.0 : 0.0); });
}

// A value that is meant but cannot be read as a number takes part as 0, so the greatest of -5 and
// a direct "abc" is 0. A text or logical in a range is left out instead.
std::optional<double> ReadForExtreme(Value value) {
    return IsMeant(value) ? std::optional(ReadNumberArgument(value).value_or(0.0)) : std::nullopt;
}

CalculationResult Greatest(const Arguments& arguments) {
    return Reduce(arguments, ReadForExtreme, [](double found, double x) { return std::max(found, x); });
}

CalculationResult Least(const Arguments& arguments) {
    return Reduce(arguments, ReadForExtreme, [](double found, double x) { return std::min(found, x); });
}

bool IsCountable(double x) {
    return x >= 0.0 && std::isfinite(x);
}

/// Combines the integer parts of the arguments, which are not flattened, from the left, until an error comes of it.
CalculationResult OfWholeNumbers(const Arguments& arguments, CalculationResult (*combine)(double, double)) {
    RequireCount(arguments, 1, kAnyCount);
    CalculationResult total;
    for (Value argument : arguments) {
        // An array reads as no number, so a range of several cells ends in #VALUE!, as does a
        // direct logical.
        const std::optional<double> number = ReadNumberArgument(argument, Logicals::Refused);
        if (!number || !IsCountable(*number))
            return number ? NumberError() : ValueError();
        const double whole = WithoutSignedZero(std::trunc(*number));
        // Once combining has failed, the error is kept but the loop goes on, so that a later
        // argument that is invalid itself still decides the result: LCM(0,0,"x") is #VALUE!, not
        // #DIV/0!.
        if (total.Type() != ResultType::Error)
            total = IsNumeric(total) ? combine(total.ToNumber(), whole) : NumberResult(whole);
    }
    return total;
}

// fmod is exact, so this is right for every whole double.
double GreatestCommonDivisor(double a, double b) {
    // For 12 and 18 the pair goes (12,18), (18,12), (12,6), (6,0) and the result is 6. A zero on
    // one side gives the other number, and two zeros give 0, which LeastCommonMultiple tests for.
    while (b > 0.0)
        a = std::exchange(b, std::fmod(a, b));
    return a;
}

/// Whether a double holds the product of two whole numbers exactly. Factors of two cost it no digits.
bool IsExactProduct(double a, double b) {
    constexpr int kDigits = std::numeric_limits<double>::digits;
    const auto oddPart = [](double x) {
        int exponent = 0;
        // The fraction from frexp lies in [0.5, 1), so scaling it by 2^53 gives a whole number
        // with all the digits of x. For 12 that is 0.75 * 2^53, or 3 * 2^51, and shifting out the
        // 51 trailing zeros leaves 3.
        const auto digits = static_cast<std::uint64_t>(std::ldexp(std::frexp(x, &exponent), kDigits));
        // Zero needs its own case: countr_zero would give 64, and shifting a 64-bit value by 64 is
        // undefined.
        return digits == 0 ? 0.0 : static_cast<double>(digits >> std::countr_zero(digits));
    };
    // The product of the odd parts is itself odd, so it needs no more than 53 digits exactly when
    // it is below 2^53. Rounding cannot bring a larger product back under that limit.
    return std::isfinite(a * b) && oddPart(a) * oddPart(b) < std::ldexp(1.0, kDigits);
}

/// Infinity stands for a multiple that a double cannot hold. It is no error yet, since a later 0 makes the whole 0.
CalculationResult LeastCommonMultiple(double a, double b) {
    // This comes before the divisor, since fmod of infinity is NaN. Only the running multiple can
    // be infinite; OfWholeNumbers has already refused an infinite argument.
    if (std::isinf(a))
        return NumberResult(b == 0.0 ? 0.0 : a);
    const double divisor = GreatestCommonDivisor(a, b);
    if (divisor == 0.0)
        return DivisionError();
    // Dividing first is exact and keeps the product small: for 4 and 6 the divisor is 2, and 2 * 6
    // gives 12.
    return NumberResult(IsExactProduct(a / divisor, b) ? a / divisor * b : std::numeric_limits<double>::infinity());
}

}  // namespace

// A direct text that is a number is added, so SUM("3",4) is 7; the same text in a range is passed
// over.
CalculationResult Sum::Calculate(const Arguments& arguments, const CellPosition&) const {
    return SumOf(arguments, [](Value value) { return IsMeant(value) ? ReadNumberArgument(value) : std::nullopt; });
}

CalculationResult SumSq::Calculate(const Arguments& arguments, const CellPosition&) const {
    // Only the arguments themselves are checked, before flattening, so an omitted one also gives
    // #VALUE!. With no arguments the check passes and RequireCount in Reduce throws.
    if (!std::ranges::all_of(arguments,
                             [](Value value) { return IsNumeric(value) || value.Type() == ResultType::Array; }))
        return ValueError();
    return SumOf(arguments, [](Value value) {
        return IsNumeric(value) ? std::optional(value.ToNumber() * value.ToNumber()) : std::nullopt;
    });
}

CalculationResult Product::Calculate(const Arguments& arguments, const CellPosition&) const {
    return Reduce(
        arguments, [](Value value) { return ReadNumberArgument(value); }, std::multiplies());
}

// A text that is no number adds nothing, but it counts.
CalculationResult Average::Calculate(const Arguments& arguments, const CellPosition&) const {
    std::vector<const CalculationResult*> values = FlattenArguments(arguments);
    // What remains sets the divisor, so this must come before the weight. With no arguments at all
    // the list is empty too, and the result is #DIV/0! rather than a throw.
    std::erase_if(values, [](const CalculationResult* value) { return !IsMeant(*value) || value->IsEmptyText(); });
    if (values.empty())
        return DivisionError();
    // Weighting each value before adding keeps the running sum from overflowing where the mean
    // itself fits: two values of 1e308 add 5e307 each. AVERAGE(4,"abc") is 4 * 0.5 + 0, or 2.
    const double weight = 1.0 / static_cast<double>(values.size());
    double mean = 0.0;
    for (const CalculationResult* value : values)
        mean += ReadNumberArgument(*value).value_or(0.0) * weight;
    return NumberResult(mean);
}

CalculationResult Max::Calculate(const Arguments& arguments, const CellPosition&) const {
    return Greatest(arguments);
}

CalculationResult Min::Calculate(const Arguments& arguments, const CellPosition&) const {
    return Least(arguments);
}

CalculationResult MaxA::Calculate(const Arguments& arguments, const CellPosition&) const {
    return Greatest(arguments);
}

CalculationResult MinA::Calculate(const Arguments& arguments, const CellPosition&) const {
    return Least(arguments);
}

CalculationResult Count::Calculate(const Arguments& arguments, const CellPosition&) const {
    return CountOf(arguments, [](Value value) {
        // A value that comes from a reference counts only if it is a number. One without a source
        // also counts as a logical or as a text that reads as a number.
        return value.source != nullptr ? IsNumeric(value) : ReadNumberArgument(value).has_value();
    });
}

CalculationResult CountA::Calculate(const Arguments& arguments, const CellPosition&) const {
    return CountOf(arguments, [](Value value) { return value.Type() != ResultType::Empty && !value.IsEmptyText(); });
}

CalculationResult CountBlank::Calculate(const Arguments& arguments, const CellPosition&) const {
    if (OnlyArgument(arguments).source == nullptr)
        return ValueError();
    return CountOf(arguments, [](Value value) { return value.IsEmptyText(); });
}

CalculationResult Gcd::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfWholeNumbers(arguments, [](double a, double b) { return NumberResult(GreatestCommonDivisor(a, b)); });
}

CalculationResult Lcm::Calculate(const Arguments& arguments, const CellPosition&) const {
    const CalculationResult multiple = OfWholeNumbers(arguments, LeastCommonMultiple);
    // An infinity that is still here met no later 0, so the multiple is really too large.
    return std::isinf(multiple.ToNumber()) ? NumberError() : multiple;
}

CalculationResult Multinomial::Calculate(const Arguments& arguments, const CellPosition&) const {
    RequireCount(arguments, 1, kAnyCount);
    double sum = 0.0;
    double divisor = 1.0;
    for (const CalculationResult* value : FlattenArguments(arguments)) {
        if (!IsNumeric(*value))
            return ValueError();
        if (!IsCountable(value->ToNumber()))
            return NumberError();
        // Factorial ignores the fraction, so the sum must be truncated value by value to match:
        // 2.9 and 3.9 count as 2 and 3. For 2, 3 and 4 the result is 9! / (2! * 3! * 4!), or
        // 362880 / 288 = 1260.
        sum += std::trunc(value->ToNumber());
        divisor *= Factorial(value->ToNumber());
    }
    return NumberResult(Factorial(sum) / divisor);
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
