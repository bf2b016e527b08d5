#include "formula/calculation/operators.h"

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "common/value_readers.h"
#include "platform/mathematics.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {
namespace {

/// A text that came from a cell, where it did not read as a number. The empty cell is one.
bool IsCellText(const CalculationResult& value) {
    return value.Type() == ResultType::String && value.source != nullptr;
}

bool IsEmptyCell(const CalculationResult& value) {
    return IsCellText(value) && value.IsEmptyText();
}

/// A cell's text counts as 0, but one that is written in the formula is no number, whatever it says.
bool IsArithmeticOperand(const CalculationResult& value) {
    return value.Type() == ResultType::Number || value.Type() == ResultType::Logical || IsCellText(value);
}

/// What an operator or a sign makes of a value is the value of no cell.
void SetComputedNumber(CalculationResult& result, double number) {
    result.SetNumber(number);
    result.source = nullptr;
    result.fromRange = false;
}

/// The left operand's place takes the result.
template <typename Operation>
CalculationResult ApplyArithmeticStep(CalculationResult left, const CalculationResult& right, Operation operation) {
    if (!IsArithmeticOperand(left) || !IsArithmeticOperand(right))
        return ErrorResult(ErrorConstantID::Value);
    SetComputedNumber(left, operation(left.ToNumber(), right.ToNumber()));
    return left;
}

CalculationResult AddValues(CalculationResult left, const CalculationResult& right) {
    return ApplyArithmeticStep(std::move(left), right, std::plus());
}

CalculationResult SubtractValues(CalculationResult left, const CalculationResult& right) {
    return ApplyArithmeticStep(std::move(left), right, std::minus());
}

CalculationResult MultiplyValues(CalculationResult left, const CalculationResult& right) {
    return ApplyArithmeticStep(std::move(left), right, std::multiplies());
}

CalculationResult DivideValues(CalculationResult left, const CalculationResult& right) {
    if (IsArithmeticOperand(left) && IsArithmeticOperand(right) && right.ToNumber() == 0.0)
        return ErrorResult(ErrorConstantID::DivisionByZero);
    return ApplyArithmeticStep(std::move(left), right, std::divides());
}

CalculationResult PowerValues(const CalculationResult& left, const CalculationResult& right) {
    if (left.Type() != ResultType::Number || right.Type() != ResultType::Number)
        return ErrorResult(ErrorConstantID::Value);
    return NumberResult(Platform::Pow(left.ToNumber(), right.ToNumber()));
}

/// The elements that CHOOSE picks can share one text, and only printing the array multiplies it. Without a bound,
/// CHOOSE({1,1},...)&"" would double a text with each level of nesting until the host's memory is gone. A text's first
/// use and short texts do not count: they stay in proportion to the input.
bool RepeatsTooMuchText(const CalculationResult& value) {
    constexpr std::size_t kLongestShortText = 255;
    constexpr std::size_t kMaxRepeatedUnits = std::size_t{1} << 20;
    if (value.Type() != ResultType::Array)
        return false;
    std::set<const char16_t*> seen;
    std::size_t repeatedUnits = 0;
    for (const CalculationResult& element : value.GetArray().elements) {
        const std::u16string_view text = element.Type() == ResultType::String ? element.GetString() : u"";
        if (text.size() > kLongestShortText && !seen.insert(text.data()).second)
            repeatedUnits += text.size();
    }
    return repeatedUnits > kMaxRepeatedUnits;
}

// The left text grows in place, so that a chain costs no more than its result.
CalculationResult ConcatenateValues(CalculationResult left, const CalculationResult& right) {
    if (RepeatsTooMuchText(left) || RepeatsTooMuchText(right))
        return ErrorResult(ErrorConstantID::Value);
    const std::u16string tail = right.ToText();
    if (left.Type() != ResultType::String)
        left.SetString(left.ToText());
    left.AppendString(tail);
    left.source = nullptr;
    left.fromRange = false;
    return left;
}

/// Values of different types are neither equal nor ordered, so that only <> is true of them.
bool CompareValues(OperatorId id, const CalculationResult& left, const CalculationResult& right) {
    switch (id) {
        case OperatorId::Less:
            return ValueLess(left, right);
        case OperatorId::LessOrEqual:
            return ValueLess(left, right) || ValuesEqual(left, right);
        case OperatorId::NotEqual:
            return !ValuesEqual(left, right);
        case OperatorId::Equal:
            return ValuesEqual(left, right);
        case OperatorId::Greater:
            return ValueLess(right, left);
        case OperatorId::GreaterOrEqual:
            return ValueLess(right, left) || ValuesEqual(left, right);
        default:
            throw FormulaResultCode::CalculationError;
    }
}

/// An empty cell that meets a number is 0, and one that meets a logical FALSE, so that IF(A1=0,0,B1/A1) guards over
/// an empty A1. Against a text, and against another empty cell, it stays the empty text.
std::optional<CalculationResult> EmptyCellAs(const CalculationResult& value, const CalculationResult& other) {
    if (!IsEmptyCell(value))
        return std::nullopt;
    if (other.Type() == ResultType::Number)
        return NumberResult(0.0);
    if (other.Type() == ResultType::Logical)
        return LogicalResult(false);
    return std::nullopt;
}

CalculationResult CompareOperands(OperatorId id, const CalculationResult& left, const CalculationResult& right) {
    const std::optional<CalculationResult> leftValue = EmptyCellAs(left, right);
    const std::optional<CalculationResult> rightValue = EmptyCellAs(right, left);
    return LogicalResult(CompareValues(id, leftValue ? *leftValue : left, rightValue ? *rightValue : right));
}

/// Unions and intersections parse, but are not calculated.
CalculationResult ReferenceOperatorValue() {
    return ErrorResult(ErrorConstantID::NotAvailable);
}

/// A minus or a percent sign reads its operand as 0-x and x/100 read it: a logical is 1 or 0, and a cell's text that is
/// no number, the empty one too, is 0. Only a string that is written in the formula, which those refuse, is read as a
/// number here, and one that holds none becomes #VALUE!. False when the operand is, or has become, an error.
bool PrepareForUnaryOperator(CalculationResult& result) {
    if (result.Type() == ResultType::String && !IsCellText(result)) {
        if (const std::optional<double> number = ParseDouble(result.GetString()))
            result.SetNumber(*number);
        else
            result.SetError(ErrorConstantID::Value);
    }
    return result.Type() != ResultType::Error;
}

/// -x is 0-x. Subtracting from 0 leaves no negative zero.
void Negate(CalculationResult& result) {
    if (PrepareForUnaryOperator(result))
        SetComputedNumber(result, 0.0 - result.ToNumber());
}

}  // namespace

CalculationResult EvaluateBinaryOperator(OperatorId id, CalculationResult left, const CalculationResult& right) {
    switch (id) {
        case OperatorId::Intersection:
        case OperatorId::Union:
            return ReferenceOperatorValue();
        case OperatorId::Add:
            return AddValues(std::move(left), right);
        case OperatorId::Subtract:
            return SubtractValues(std::move(left), right);
        case OperatorId::Multiply:
            return MultiplyValues(std::move(left), right);
        case OperatorId::Divide:
            return DivideValues(std::move(left), right);
        case OperatorId::Power:
            return PowerValues(left, right);
        case OperatorId::Concatenate:
            return ConcatenateValues(std::move(left), right);
        default:
            return CompareOperands(id, left, right);
    }
}

bool HasMinusSign(const Formula& operand) {
    return operand.prefixOperators.find(u'-') != std::u16string_view::npos;
}

// Each minus sign acts in turn, so --TRUE is 1. A plus sign changes nothing: +A1 over an empty cell is that cell.
void ApplyPrefixOperators(const Formula& operand, CalculationResult& result) {
    for (const char16_t sign : operand.prefixOperators) {
        if (sign == u'-')
            Negate(result);
    }
}

// x% is x/100, and like it the value of no cell. A division is exact where a product with 0.01 is not: 35% is 0.35.
void ApplyPostfixOperators(const Formula& operand, CalculationResult& result) {
    constexpr double kHundred = 100.0;
    if (operand.postfixOperators.empty() || !PrepareForUnaryOperator(result))
        return;
    double number = result.ToNumber();
    for (std::size_t i = 0; i < operand.postfixOperators.size(); ++i)
        number /= kHundred;
    SetComputedNumber(result, number);
}

CalculationResult WithUnaryOperators(const Formula& operand, CalculationResult result) {
    ApplyPrefixOperators(operand, result);
    ApplyPostfixOperators(operand, result);
    return result;
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
