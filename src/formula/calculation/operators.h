// What the operators do to values.
#pragma once

#include "common/operator_table.h"
#include "formula/calculation/calculation_result.h"
#include "formula/tree/parse_tree.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {

/// Neither operand may be an error. Operands that do not suit the operator give #VALUE!; a number that is not finite is
/// no error until it is printed.
CalculationResult EvaluateBinaryOperator(OperatorId id, CalculationResult left, const CalculationResult& right);

/// A string is read as a number first, and an error stays. An even number of minus signs changes nothing more.
void ApplyPrefixOperators(const Formula& operand, CalculationResult& result);
void ApplyPostfixOperators(const Formula& operand, CalculationResult& result);

/// The one and then the other.
CalculationResult WithUnaryOperators(const Formula& operand, CalculationResult result);

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
