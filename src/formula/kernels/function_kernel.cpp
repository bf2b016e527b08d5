/*
 * Gives the kernels their common ground: checking the argument count, building error values,
 * reading numbers and opening arrays. A wrong count leaves a kernel as an exception, while a value
 * it cannot use comes back as an empty optional that the kernel turns into an error result. The
 * flattening functions hand out views into the arguments instead of copies.
 */
#include "formula/kernels/function_kernel.h"

#include <cmath>

#include "common/value_readers.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {

std::vector<bool> FunctionKernel::ChosenArguments(const CalculationResult&, std::size_t) const {
    return {};
}

void RequireCount(const Arguments& arguments, std::size_t least, std::size_t most) {
    if (arguments.size() < least || arguments.size() > most)
        throw FormulaResultCode::Failed;
}

const CalculationResult& OnlyArgument(const Arguments& arguments) {
    RequireCount(arguments, 1, 1);
    return arguments[0];
}

CalculationResult ValueError() {
    return ErrorResult(ErrorConstantID::Value);
}

CalculationResult NumberError() {
    return ErrorResult(ErrorConstantID::Number);
}

CalculationResult DivisionError() {
    return ErrorResult(ErrorConstantID::DivisionByZero);
}

std::optional<double> ReadNumberArgument(const CalculationResult& argument, Logicals logicals) {
    if (argument.Type() == ResultType::String)
        return ParseDouble(argument.GetString());
    if (IsNumeric(argument) || (argument.Type() == ResultType::Logical && logicals == Logicals::Accepted))
        return argument.ToNumber();
    return std::nullopt;
}

Arguments FlattenArrayRows(const CalculationResult& value) {
    // The span refers to the value or its elements, so the value must outlive it. Only one level
    // is opened.
    return value.Type() == ResultType::Array ? Arguments(value.GetArray().elements) : Arguments(&value, 1);
}

std::vector<const CalculationResult*> FlattenArguments(const Arguments& arguments) {
    // Counting first lets the list be allocated once.
    std::size_t count = 0;
    for (const CalculationResult& argument : arguments)
        count += FlattenArrayRows(argument).size();
    std::vector<const CalculationResult*> values;
    values.reserve(count);
    for (const CalculationResult& argument : arguments) {
        for (const CalculationResult& value : FlattenArrayRows(argument))
            values.push_back(&value);
    }
    return values;
}

double Factorial(double x) {
    double product = 1.0;
    // Stopping at infinity, reached at 171, also keeps the int factor from overflowing for a huge
    // x. For 5.9 the last factor is 5, giving 120.
    for (int factor = 2; factor <= x && std::isfinite(product); ++factor)
        product *= factor;
    return product;
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
