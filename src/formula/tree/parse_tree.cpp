/*
 * Prints a parse tree back to text, collects the references, calls and input cells in it, and
 * checks its shape. Printing runs from Text through AppendText, which writes the unary operators,
 * to the ContentText of each node type, all adding to one TextOutput. The collectors share one
 * depth-first walk, so their lists follow the order of the text.
 */
#include "formula/tree/parse_tree.h"

#include <algorithm>

#include "formula/kernels/kernel_factory.h"
#include "formula/tree/cell_reference.h"
#include "formula/tree/constants.h"

namespace QuorvaneFilters::ExcelFormulas {
namespace {

/// Visits every node below `formula`, each before its children.
template <typename Visitor>
void VisitDescendants(const Formula& formula, const Visitor& visit) {
    for (ParseTreeNode* child : formula.children) {
        visit(*child);
        // Only groups and calls are descended into. The elements of an array constant are not
        // among its children, so no visitor sees them.
        if (child->HoldsOperands())
            VisitDescendants(static_cast<const Formula&>(*child), visit);
    }
}

// Numbers cells row by row from 1: with 10 columns, the cell in row 3 and column 2, both counted
// from 0, is 3 * 10 + 2 + 1 = 33. Widening the row first keeps the product from wrapping at 32
// bits.
std::uint64_t CellIndex(const CellPosition& cell, const TableSize& table) {
    return std::uint64_t{cell.row} * table.columns + cell.column + 1;
}

CellRange InputBounds(const CellReference& reference, const CellPosition& cell, const TableSize& table) {
    if (!reference.CanCalculate())
        throw FormulaResultCode::NotSupported;
    const CellRange bounds = reference.Bounds(cell, table);
    // The bottom right cell has the highest index of the range, so checking it alone covers the
    // others and lets CollectInputCells narrow each index to 32 bits.
    if (CellIndex(bounds.last, table) > UINT32_MAX)
        throw FormulaResultCode::InvalidReference;
    return bounds;
}

/// Whether a group would mean something else as an argument without parentheses. A union would be several arguments.
/// The sign of -(1+2) would go to the 1, and that of -(A1:B2) to a range. A sign before a single operand other than a
/// number keeps its parentheses as written, as -(TRUE) and -(A1) did when signs had their own rules there.
bool NeedsParentheses(const Formula& group) {
    const auto isUnion = [](const ParseTreeNode* child) { return child->IsOperator(OperatorId::Union); };
    if (!group.HasUnaryOperators())
        return std::ranges::any_of(group.children, isUnion);
    if (group.children.size() != 1)
        return true;
    const ParseTreeNode& operand = *group.children[0];
    // A call brings its own parentheses, and a nested group of several children gets them from
    // ContentText, so -(SUM(A1)) prints as -SUM(A1) and -(5) as -5.
    return !operand.HoldsOperands() && !IsConstant(operand, ConstantType::Numerical);
}

}  // namespace

std::u16string ParseTreeNode::Text(const CellPosition& cell, ReferenceStyle style, bool parenthesise) const {
    constexpr std::size_t kUsualLength = 48;
    TextOutput out = {cell, style};
    out.text.reserve(kUsualLength);
    AppendText(out, parenthesise);
    return std::move(out.text);
}

void Formula::AppendText(TextOutput& out, bool parenthesise) const {
    out.text += prefixOperators;
    ContentText(out, parenthesise);
    out.text += postfixOperators;
}

void Formula::ContentText(TextOutput& out, bool parenthesise) const {
    // A group without unary operators and with at most one child is never enclosed, so an omitted
    // argument prints as nothing. Children are printed with `parenthesise` set, which keeps the
    // parentheses in 3*(1+2), while the same sum at the top prints bare by default.
    const bool enclosed = (children.size() > 1 || HasUnaryOperators()) && (parenthesise || NeedsParentheses(*this));
    if (enclosed)
        out.text += u'(';
    for (const ParseTreeNode* child : children)
        child->AppendText(out, true);
    if (enclosed)
        out.text += u')';
}

std::vector<CellReference*> Formula::CollectReferences() const {
    std::vector<CellReference*> references;
    VisitDescendants(*this, [&](ParseTreeNode& node) {
        if (node.kind == ParseTreeNodeKind::Name)
            throw FormulaResultCode::NotSupported;
        if (node.kind == ParseTreeNodeKind::CellReference)
            references.push_back(static_cast<CellReference*>(&node));
    });
    return references;
}

std::vector<const Function*> Formula::CollectFunctions() const {
    std::vector<const Function*> functions;
    VisitDescendants(*this, [&](const ParseTreeNode& node) {
        if (node.kind == ParseTreeNodeKind::Function)
            functions.push_back(static_cast<const Function*>(&node));
    });
    return functions;
}

std::vector<std::uint32_t> Formula::CollectInputCells(const CellPosition& cell, const TableSize& table) const {
    const std::vector<CellReference*> references = CollectReferences();
    std::uint64_t count = 0;
    // This pass checks each reference and adds up the sizes before anything is allocated, so a
    // huge range fails here without filling memory. It also lets the second pass call Bounds
    // directly. Cells named twice count twice and stay in the list twice, as in A1+A1.
    for (const CellReference* reference : references)
        count += CellCount(InputBounds(*reference, cell, table));
    if (count > kMaxInputCells)
        throw FormulaResultCode::Failed;

    std::vector<std::uint32_t> indexes;
    indexes.reserve(count);
    for (const CellReference* reference : references) {
        const auto [first, last] = reference->Bounds(cell, table);
        for (std::uint32_t row = first.row; row <= last.row; ++row) {
            for (std::uint32_t column = first.column; column <= last.column; ++column)
                indexes.push_back(static_cast<std::uint32_t>(CellIndex({column, row}, table)));
        }
    }
    return indexes;
}

bool Formula::CanCalculate() const {
    return std::ranges::all_of(children, [](const ParseTreeNode* child) {
        // An Operator is not a Formula, so its kind has to be tested before the cast.
        return child->kind == ParseTreeNodeKind::Operator || static_cast<const Formula*>(child)->CanCalculate();
    });
}

// The parser puts an operand after every operator, so no group ends with one.
bool Formula::Validate(std::uint32_t& errorPosition) const {
    errorPosition = 0;
    bool operatorIsDue = false;
    for (const ParseTreeNode* child : children) {
        if ((child->kind == ParseTreeNodeKind::Operator) != operatorIsDue) {
            errorPosition = static_cast<std::uint32_t>(child->textPosition);
            return false;
        }
        if (child->HoldsOperands() && !static_cast<const Formula*>(child)->Validate(errorPosition))
            return false;
        // In a group the expectation flips after each child; in a call it stays false, because
        // arguments follow each other with no operator nodes between them. For the children 1, 2
        // without an operator, the 2 is reported.
        operatorIsDue = !operatorIsDue && kind != ParseTreeNodeKind::Function;
    }
    return true;
}

bool Function::CanCalculate() const {
    // The null test must come first, since the kernel lookup dereferences `info`.
    return info != nullptr && Calculation::CreateFunctionKernel(*info) != nullptr && Formula::CanCalculate();
}

void Function::ContentText(TextOutput& out, bool) const {
    out.text += name;
    out.text += u'(';
    for (const ParseTreeNode* argument : children) {
        if (argument != children[0])
            out.text += u',';
        // The commas already delimit an argument, so a sum in it needs no parentheses;
        // NeedsParentheses still adds them around a union.
        argument->AppendText(out, false);
    }
    out.text += u')';
}

}  // namespace QuorvaneFilters::ExcelFormulas
