// What the operators do to values.
#pragma once

#include "common/operator_table.h"
#include "formula/calculation/calculation_result.h"
#include "formula/tree/parse_tree.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {

/// Neither operand may be an error. Operands that do not suit the operator give #VALUE!; a number that is not finite is
/// no error until it is printed.
CalculationResult EvaluateBinaryOperator(OperatorId id, CalculationResult left, const CalculationResult& right);

/// Plus signs alone change nothing, not even a range or an array.
bool HasMinusSign(const Formula& operand);

/// A minus sign makes of its operand what 0 minus it makes, but reads a string written in the formula as a number, and
/// a plus sign leaves it as it is, its source too. An error stays what it is.
void ApplyPrefixOperators(const Formula& operand, CalculationResult& result);

/// A percent sign makes of its operand what a division by 100 makes, and reads it as a minus sign does.
void ApplyPostfixOperators(const Formula& operand, CalculationResult& result);

/// The one and then the other.
CalculationResult WithUnaryOperators(const Formula& operand, CalculationResult result);

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
