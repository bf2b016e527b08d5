// The operands and binary operators of one group, arranged by precedence.
#pragma once

#include <span>

#include "common/arena.h"
#include "formula/calculation/calculation_result.h"
#include "formula/tree/parse_tree.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {

class OperatorNode;

class CalculationTreeNode {
public:
    /// Throws a FormulaResultCode; an error value is a result like any other.
    virtual CalculationResult Evaluate(const CellPosition& cell) const = 0;
    virtual const OperatorNode* AsOperator() const { return nullptr; }
};

class OperandNode final : public CalculationTreeNode {
public:
    explicit OperandNode(const ParseTreeNode& operand) : operand(operand) {}

    CalculationResult Evaluate(const CellPosition& cell) const override;

private:
    const ParseTreeNode& operand;
};

class OperatorNode final : public CalculationTreeNode {
public:
    /// A subtree is null where its children are not well formed. That fails when the evaluation gets to this node.
    OperatorNode(OperatorId id, const CalculationTreeNode* left, const CalculationTreeNode* right)
        : id(id), left(left), right(right) {}

    /// The right side comes first, and the first error value that is met is the result.
    CalculationResult Evaluate(const CellPosition& cell) const override;
    const OperatorNode* AsOperator() const override { return this; }

private:
    OperatorId id;
    const CalculationTreeNode* left;
    const CalculationTreeNode* right;
};

/// Operators of one level group from the left. Null when the children give no tree.
const CalculationTreeNode* BuildCalculationTree(Arena& arena, std::span<const ParseTreeNode* const> children);

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
