// Evaluates a parse tree over the texts that AssignCellValues has handed to its references. What cannot be evaluated
// throws a FormulaResultCode; what evaluates to an error value, such as #DIV/0!, returns it.
#pragma once

#include <string>
#include <string_view>

#include "formula/calculation/calculation_result.h"
#include "formula/tree/parse_tree.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {

/// The text to show for the formula. Here error values throw too: #REF! InvalidReference, and all others, like an
/// array or a number that is not finite, CalculationError.
std::u16string EvaluateFormulaAtCell(const Formula& formula, const CellPosition& cell,
                                     std::u16string_view numberFormat);

/// For a group. Throws CalculationError when it is empty, or when its operands and operators do not alternate.
CalculationResult EvaluateFormulaNode(const Formula& group, const CellPosition& cell);

/// The first argument that is an error is the result, of those that are evaluated: IF and CHOOSE evaluate only the
/// ones that their first argument chooses. Throws NotSupported for a function without a kernel, in any argument.
CalculationResult EvaluateFunctionCall(const Function& call, const CellPosition& cell);

/// For a group, a call, a constant or a reference. Throws UnknownValue for any other node.
CalculationResult EvaluateOperand(const ParseTreeNode& operand, const CellPosition& cell);

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
