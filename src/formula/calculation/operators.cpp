#include "formula/calculation/operators.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "common/value_readers.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {
namespace {

/// A cell's text counts as 0, but one that is written in the formula is no number, whatever it says.
bool IsArithmeticOperand(const CalculationResult& value) {
    return value.Type() == ResultType::Number || value.Type() == ResultType::Logical ||
           (value.Type() == ResultType::String && value.source != nullptr);
}

/// The result keeps the source of the left operand.
template <typename Operation>
CalculationResult ApplyArithmeticStep(CalculationResult left, const CalculationResult& right, Operation operation) {
    if (!IsArithmeticOperand(left) || !IsArithmeticOperand(right))
        left.SetError(ErrorConstantID::Value);
    else if (std::is_same_v<Operation, std::divides<>> && right.ToNumber() == 0.0)
        left.SetError(ErrorConstantID::DivisionByZero);
    else
        left.SetNumber(operation(left.ToNumber(), right.ToNumber()));
    return left;
}

CalculationResult PowerValues(const CalculationResult& left, const CalculationResult& right) {
    if (left.Type() != ResultType::Number || right.Type() != ResultType::Number)
        return ErrorResult(ErrorConstantID::Value);
    return NumberResult(std::pow(left.ToNumber(), right.ToNumber()));
}

// The left text grows in place, so that a chain costs no more than its result.
CalculationResult ConcatenateValues(CalculationResult left, const CalculationResult& right) {
    const std::u16string tail = right.ToText();
    if (left.Type() != ResultType::String)
        left.SetString(left.ToText());
    left.AppendString(tail);
    left.source = nullptr;
    left.fromRange = false;
    return left;
}

bool CompareValues(OperatorId id, const CalculationResult& left, const CalculationResult& right) {
    switch (id) {
        case OperatorId::Less:
            return ValueLess(left, right);
        case OperatorId::LessOrEqual:
            return !ValueLess(right, left);
        case OperatorId::NotEqual:
            return !ValuesEqual(left, right);
        case OperatorId::Equal:
            return ValuesEqual(left, right);
        case OperatorId::Greater:
            return ValueLess(right, left);
        case OperatorId::GreaterOrEqual:
            return !ValueLess(left, right);
        default:
            throw FormulaResultCode::CalculationError;
    }
}

/// Reads a string as a number. False when the result is, or has become, an error.
bool PrepareForUnaryOperator(CalculationResult& result) {
    if (result.Type() == ResultType::String) {
        if (const std::optional<double> number = ParseDouble(result.GetString()))
            result.SetNumber(*number);
        else
            result.SetError(ErrorConstantID::Value);
    }
    return result.Type() != ResultType::Error;
}

}  // namespace

CalculationResult ApplyBinaryOperator(OperatorId id, CalculationResult left, const CalculationResult& right) {
    switch (id) {
        case OperatorId::Intersection:
        case OperatorId::Union:
            return ErrorResult(ErrorConstantID::NotAvailable);
        case OperatorId::Add:
            return ApplyArithmeticStep(std::move(left), right, std::plus());
        case OperatorId::Subtract:
            return ApplyArithmeticStep(std::move(left), right, std::minus());
        case OperatorId::Multiply:
            return ApplyArithmeticStep(std::move(left), right, std::multiplies());
        case OperatorId::Divide:
            return ApplyArithmeticStep(std::move(left), right, std::divides());
        case OperatorId::Power:
            return PowerValues(left, right);
        case OperatorId::Concatenate:
            return ConcatenateValues(std::move(left), right);
        default:
            return LogicalResult(CompareValues(id, left, right));
    }
}

void ApplyPrefixOperators(const Formula& operand, CalculationResult& result) {
    if (operand.prefixOperators.empty() || !PrepareForUnaryOperator(result))
        return;
    if (std::ranges::count(operand.prefixOperators, u'-') % 2 != 0)
        result.SetNumber(-result.ToNumber());
}

void ApplyPostfixOperators(const Formula& operand, CalculationResult& result) {
    constexpr double kPercent = 0.01;
    if (operand.postfixOperators.empty() || !PrepareForUnaryOperator(result))
        return;
    double number = result.ToNumber();
    for (std::size_t i = 0; i < operand.postfixOperators.size(); ++i)
        number *= kPercent;
    result.SetNumber(number);
}

CalculationResult WithUnaryOperators(const Formula& operand, CalculationResult result) {
    ApplyPrefixOperators(operand, result);
    ApplyPostfixOperators(operand, result);
    return result;
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
