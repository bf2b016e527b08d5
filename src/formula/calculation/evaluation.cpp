/*
 * Calculates a parsed formula for a cell and returns its text. EvaluateFormulaNode builds a
 * calculation tree for a group, and the tree's operands come back through EvaluateOperand, which
 * enters nested groups and function calls, so the recursion follows the formula's nesting. Error
 * values travel as ordinary results while a FormulaResultCode is thrown; EvaluateFormulaAtCell
 * turns the former into the latter at the end.
 */
#include "formula/calculation/evaluation.h"

#include <optional>
#include <vector>

#include "formula/calculation/calculation_tree.h"
#include "formula/calculation/operators.h"
#include "formula/kernels/kernel_factory.h"
#include "formula/tree/cell_reference.h"
#include "formula/tree/constants.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {
namespace {

// Must be asked before EvaluateOperand: a group without children gives no tree and would throw
// CalculationError.
bool IsOmitted(const ParseTreeNode& argument) {
    return argument.kind == ParseTreeNodeKind::Group && static_cast<const Formula&>(argument).children.Empty();
}

/// An argument that is not evaluated must still be one that could be: a function without a kernel, a defined name or
/// another sheet answers NotSupported wherever it stands.
void RequireCalculable(const ParseTreeNode& argument) {
    if (argument.kind != ParseTreeNodeKind::Operator && !static_cast<const Formula&>(argument).CanCalculate())
        throw FormulaResultCode::NotSupported;
}

/// Stops at the first argument that is an error, and returns that. Those that the kernel does not read stay empty.
std::optional<ErrorConstantID> EvaluateFunctionArguments(const Function& call, const FunctionKernel& kernel,
                                                         const CellPosition& cell,
                                                         std::vector<CalculationResult>& values) {
    const std::size_t count = call.children.size();
    values.reserve(count);
    std::vector<bool> chosen;
    for (const ParseTreeNode* argument : call.children) {
        // Every round adds exactly one value, so values.size() is the index of the current
        // argument, and skipped ones need a placeholder to keep the positions. An empty `chosen`
        // means that all are read; otherwise it needs an entry for each argument.
        if (!chosen.empty() && !chosen[values.size()]) {
            RequireCalculable(*argument);
            values.emplace_back();
            continue;
        }
        values.push_back(IsOmitted(*argument) ? CalculationResult() : EvaluateOperand(*argument, cell));
        if (values.back().Type() == ResultType::Error)
            return values.back().GetErrorId();
        // The choice depends on the first value alone, so the first argument is always evaluated.
        // With {true, false, true}, an error value in the second argument never surfaces.
        if (values.size() == 1)
            chosen = kernel.ChosenArguments(values.front(), count);
    }
    return std::nullopt;
}

}  // namespace

std::u16string EvaluateFormulaAtCell(const Formula& formula, const CellPosition& cell,
                                     std::u16string_view numberFormat) {
    const CalculationResult result = EvaluateFormulaNode(formula, cell);
    // The type is tested first because GetErrorId throws for a value that is no error.
    if (result.Type() == ResultType::Error && result.GetErrorId() == ErrorConstantID::Reference)
        throw FormulaResultCode::InvalidReference;
    if (result.Type() == ResultType::Error || result.Type() == ResultType::Array)
        throw FormulaResultCode::CalculationError;
    return result.ToText(numberFormat);
}

CalculationResult EvaluateFormulaNode(const Formula& group, const CellPosition& cell) {
    // The nodes die with this call, so the tree is built anew for each evaluation and must not be
    // kept.
    Arena arena;
    const CalculationTreeNode* tree = BuildCalculationTree(arena, group.children);
    if (tree == nullptr)
        throw FormulaResultCode::CalculationError;
    return WithUnaryOperators(group, tree->Evaluate(cell));
}

CalculationResult EvaluateFunctionCall(const Function& call, const CellPosition& cell) {
    // Settled before any argument is evaluated, so NotSupported wins over an error in an argument.
    const FunctionKernel* kernel = call.info != nullptr ? CreateFunctionKernel(*call.info) : nullptr;
    if (kernel == nullptr)
        throw FormulaResultCode::NotSupported;
    std::vector<CalculationResult> arguments;
    // An argument's error bypasses both the kernel and the call's own unary operators.
    if (const std::optional<ErrorConstantID> error = EvaluateFunctionArguments(call, *kernel, cell, arguments))
        return ErrorResult(*error);
    return WithUnaryOperators(call, kernel->Calculate(arguments, cell));
}

CalculationResult EvaluateOperand(const ParseTreeNode& operand, const CellPosition& cell) {
    switch (operand.kind) {
        case ParseTreeNodeKind::Group:
            return EvaluateFormulaNode(static_cast<const Formula&>(operand), cell);
        case ParseTreeNodeKind::Function:
            return EvaluateFunctionCall(static_cast<const Function&>(operand), cell);
        case ParseTreeNodeKind::Constant:
            return static_cast<const Constant&>(operand).Calculate();
        case ParseTreeNodeKind::CellReference:
            return static_cast<const CellReference&>(operand).Calculate();
        // BuildCalculationTree makes no operand of an operator, but function arguments come here
        // directly, and an operator among them ends here.
        default:
            throw FormulaResultCode::UnknownValue;
    }
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
