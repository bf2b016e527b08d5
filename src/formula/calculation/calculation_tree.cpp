/*
 * Arranges a flat run of operands and binary operators as a binary tree and evaluates it.
 * BuildCalculationTree cuts the run at its loosest operators and calls itself for the pieces
 * between them. OperatorNode::Evaluate then walks the nodes with its own stack and leaves each
 * operand to EvaluateOperand. The nodes refer to the parse tree and live in the arena, so both
 * must outlast them.
 */
#include "formula/calculation/calculation_tree.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "formula/calculation/evaluation.h"
#include "formula/calculation/operators.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {
namespace {

using Children = std::span<const ParseTreeNode* const>;

/// From the loosest to the tightest.
enum class OperatorPrecedence { Comparison, Concatenation, Sum, Product, Power, Union, Intersection, None };

// None is the highest value, so operands never lower the minimum that LoosestPrecedence takes.
OperatorPrecedence PrecedenceOf(const ParseTreeNode& node) {
    if (node.kind != ParseTreeNodeKind::Operator)
        return OperatorPrecedence::None;
    const OperatorInfo& info = static_cast<const Operator&>(node).info;
    switch (info.id) {
        case OperatorId::Concatenate:
            return OperatorPrecedence::Concatenation;
        case OperatorId::Add:
        case OperatorId::Subtract:
            return OperatorPrecedence::Sum;
        case OperatorId::Multiply:
        case OperatorId::Divide:
            return OperatorPrecedence::Product;
        case OperatorId::Power:
            return OperatorPrecedence::Power;
        case OperatorId::Union:
            return OperatorPrecedence::Union;
        case OperatorId::Intersection:
            return OperatorPrecedence::Intersection;
        // All comparisons share the loosest level, so 1+2=3 is cut at the equals sign first.
        default:  // ':' between anything but two addresses cannot be calculated.
            return info.group == OperatorGroup::Comparison ? OperatorPrecedence::Comparison : OperatorPrecedence::None;
    }
}

OperatorPrecedence LoosestPrecedence(Children children) {
    // An empty run keeps None and so becomes a null subtree, which is how a missing operand shows.
    OperatorPrecedence loosest = OperatorPrecedence::None;
    for (const ParseTreeNode* child : children)
        loosest = std::min(loosest, PrecedenceOf(*child));
    return loosest;
}

}  // namespace

// One call joins a whole chain of one level, so this recurses no deeper than there are levels.
const CalculationTreeNode* BuildCalculationTree(Arena& arena, Children children) {
    if (children.size() == 1 && children[0]->kind != ParseTreeNodeKind::Operator)
        return arena.Make<OperandNode>(*children[0]);
    const OperatorPrecedence level = LoosestPrecedence(children);
    if (level == OperatorPrecedence::None)
        return nullptr;
    const auto nextOperator = [&](std::size_t index) {
        while (index < children.size() && PrecedenceOf(*children[index]) != level)
            ++index;
        return index;
    };
    std::size_t split = nextOperator(0);
    // The tree grows to the left: 10-4-3 becomes (10-4)-3. Power is no exception, so 2^3^2 is
    // (2^3)^2 = 64.
    const CalculationTreeNode* tree = BuildCalculationTree(arena, children.first(split));
    while (split < children.size()) {
        const std::size_t end = nextOperator(split + 1);
        const OperatorId id = static_cast<const Operator*>(children[split])->info.id;
        const CalculationTreeNode* right = BuildCalculationTree(arena, children.subspan(split + 1, end - split - 1));
        // Operands and operators alternate, so a well-formed run up to `end` has an odd length.
        // For 1+2*3, split is 1, end is 5 and the right side takes three children; for "1+", end
        // is 2 and the tree is null.
        tree = end % 2 != 0 ? arena.Make<OperatorNode>(id, tree, right) : nullptr;
        split = end;
    }
    return tree;
}

CalculationResult OperandNode::Evaluate(const CellPosition& cell) const {
    return EvaluateOperand(operand, cell);
}

// A chain makes a tree as deep as it is long, so the way back up is kept on the heap.
CalculationResult OperatorNode::Evaluate(const CellPosition& cell) const {
    struct Pending {
        const OperatorNode* node;
        std::optional<CalculationResult> rightValue;
    };
    // Holds the operators still waiting for a side. An entry without rightValue waits for its
    // right side, one with it for its left.
    std::vector<Pending> path;
    for (const CalculationTreeNode* next = this;;) {
        while (const OperatorNode* node = next->AsOperator()) {
            // Both sides are checked before either is evaluated, so a missing left side throws
            // even if the right one would give an error value.
            if (node->left == nullptr || node->right == nullptr)
                throw FormulaResultCode::CalculationError;
            path.push_back({node, std::nullopt});
            next = node->right;
        }
        CalculationResult value = next->Evaluate(cell);
        // Applies every operator whose sides are now both known. For (10-4)-3 the stored right
        // values are 3 and 4; the operand 10 then gives 6 and, one entry further up, 3. Popping
        // comes after the call, which still reads the entry.
        for (; !path.empty() && path.back().rightValue && value.Type() != ResultType::Error; path.pop_back())
            value = EvaluateBinaryOperator(path.back().node->id, std::move(value), *path.back().rightValue);
        // An error drops all waiting operators, so the left side of an operator whose right side
        // fails is never evaluated.
        if (path.empty() || value.Type() == ResultType::Error)
            return value;
        path.back().rightValue = std::move(value);
        next = path.back().node->left;
    }
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
