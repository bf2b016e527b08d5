// The interface of the kernels, and what their families share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/a1_reference.h"
#include "formula/calculation/calculation_result.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {

/// The values of a call's arguments. An omitted one is an empty result. None is an error, but an array may hold one.
using Arguments = std::span<const CalculationResult>;

/// Calculates one worksheet function.
class FunctionKernel {
public:
    /// The function's own failures are error values. Most throw FormulaResultCode::Failed for a wrong number of
    /// arguments. None looks whether its result is finite.
    virtual CalculationResult Calculate(const Arguments& arguments, const CellPosition& cell) const = 0;

    /// Which of the `count` arguments Calculate reads, now that the first is known: an empty list (the default) for
    /// all. A kernel that picks among its arguments marks the first and those that it picks. The others are not
    /// evaluated, so that an error in them has no effect, and reach Calculate as omitted ones.
    virtual std::vector<bool> ChosenArguments(const CalculationResult& first, std::size_t count) const;

protected:
    ~FunctionKernel() = default;
};

/// Ten digits, not the nearest double: the results in stored documents were calculated with these.
inline constexpr double kPi = 3.141592654;

inline constexpr std::size_t kAnyCount = SIZE_MAX;

/// Throws Failed for any other number of arguments.
void RequireCount(const Arguments& arguments, std::size_t least, std::size_t most);

/// The one argument; throws Failed when there are more or none.
const CalculationResult& OnlyArgument(const Arguments& arguments);

/// #VALUE!, #NUM! and #DIV/0!.
CalculationResult ValueError();
CalculationResult NumberError();
CalculationResult DivisionError();

inline bool IsNumeric(const CalculationResult& value) {
    return value.Type() == ResultType::Number;
}

enum class Logicals { Accepted, Refused };

/// A number, a string that is nothing but a number, or a logical if those are accepted. An array is none.
std::optional<double> ReadNumberArgument(const CalculationResult& argument, Logicals logicals = Logicals::Accepted);

/// The elements of an array, row by row; any other value by itself.
Arguments FlattenArrayRows(const CalculationResult& value);

/// The same for each argument in turn. The pointers are into the arguments.
std::vector<const CalculationResult*> FlattenArguments(const Arguments& arguments);

/// Of the integer part; 1 for anything below 1, and infinity from 171 on.
double Factorial(double x);

/// A whole number has no negative zero.
constexpr double WithoutSignedZero(double x) {
    return x == 0.0 ? 0.0 : x;
}

/// The skeleton of the kernels of one number: `compute` gets the number and returns a result.
template <typename Compute>
CalculationResult WithOneNumber(const Arguments& arguments, Logicals logicals, Compute compute) {
    const std::optional<double> x = ReadNumberArgument(OnlyArgument(arguments), logicals);
    return x ? compute(*x) : ValueError();
}

struct TwoNumberRules {
    Logicals logicals = Logicals::Accepted;
    std::optional<double> secondIfAbsent = std::nullopt;  ///< Without it, both arguments are needed.
};

/// The same for two numbers.
template <typename Compute>
CalculationResult WithTwoNumbers(const Arguments& arguments, const TwoNumberRules& rules, Compute compute) {
    RequireCount(arguments, rules.secondIfAbsent ? 1 : 2, 2);
    const std::optional<double> a = ReadNumberArgument(arguments[0], rules.logicals);
    const std::optional<double> b =
        arguments.size() > 1 ? ReadNumberArgument(arguments[1], rules.logicals) : rules.secondIfAbsent;
    return a && b ? compute(*a, *b) : ValueError();
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
