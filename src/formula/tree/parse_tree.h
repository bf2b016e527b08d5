// The tree that a formula is parsed into. It follows the text: operands and binary operators alternate in a group, and
// precedence is left to the calculation. Failures are thrown as a FormulaResultCode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/a1_reference.h"
#include "common/arena.h"
#include "common/arena_vector.h"
#include "common/operator_table.h"
#include "common/result_codes.h"
#include "formula/function_table.h"
#include "formula/vocabulary.h"

namespace QuorvaneFilters::ExcelFormulas {

class CellReference;
class Function;

enum class ParseTreeNodeKind : std::uint8_t { Group = 1, Function, Operator, Constant, CellReference, Name };

struct TableSize {
    std::uint32_t columns;
    std::uint32_t rows;  ///< 0 when it is not known.
};

/// The text that a formula is being printed into.
struct TextOutput {
    CellPosition cell;
    ReferenceStyle style;
    std::u16string text = {};
};

/// Nodes live in the arena of their RootFormula, and no destructor runs for them.
class ParseTreeNode {
public:
    /// The node as it is written in the cell `cell`. With `parenthesise`, a group of several children is put in
    /// parentheses. Throws InvalidReference for a reference that names no cell.
    std::u16string Text(const CellPosition& cell, ReferenceStyle style, bool parenthesise = false) const;
    virtual void AppendText(TextOutput& out, bool parenthesise) const = 0;

    bool HoldsOperands() const { return kind == ParseTreeNodeKind::Group || kind == ParseTreeNodeKind::Function; }
    bool IsOperator(OperatorId id) const;

    ParseTreeNodeKind kind;
    /// Where the node, with the operators before it, starts in the text that was parsed. An operand starts after the
    /// blanks before it.
    int textPosition;

protected:
    ParseTreeNode(ParseTreeNodeKind kind, int textPosition) : kind(kind), textPosition(textPosition) {}
};

/// A binary operator.
class Operator final : public ParseTreeNode {
public:
    Operator(const OperatorInfo& info, int textPosition)
        : ParseTreeNode(ParseTreeNodeKind::Operator, textPosition), info(info) {}

    void AppendText(TextOutput& out, bool) const override { out.text += info.symbol; }

    const OperatorInfo& info;
};

/// A group of operands and operators; and, for its unary operators, the base of every operand.
class Formula : public ParseTreeNode {
public:
    /// The host could not hold a longer list, and a range can ask for billions.
    static constexpr std::size_t kMaxInputCells = std::size_t{1} << 24;

    explicit Formula(int textPosition) : ParseTreeNode(ParseTreeNodeKind::Group, textPosition) {}

    void AddChild(Arena& arena, ParseTreeNode* child) { children.Append(arena, child); }
    bool HasUnaryOperators() const { return !prefixOperators.empty() || !postfixOperators.empty(); }

    void AppendText(TextOutput& out, bool parenthesise) const final;

    /// All references below, in the order of the text. Throws NotSupported when there is a defined name among them.
    std::vector<CellReference*> CollectReferences() const;

    /// All calls below, each before those in its arguments.
    std::vector<const Function*> CollectFunctions() const;

    /// The indexes of the cells that the references name, a range row by row. Throws what CollectReferences and
    /// CellReference::Bounds fail with, NotSupported for another sheet, InvalidReference for an index beyond 32 bits
    /// and Failed for more than kMaxInputCells.
    std::vector<std::uint32_t> CollectInputCells(const CellPosition& cell, const TableSize& table) const;

    /// False when it holds a defined name, a function without a kernel or a reference to another sheet.
    virtual bool CanCalculate() const;

    /// Whether operands and operators alternate in every group. `errorPosition` becomes the text position of the first
    /// node that is out of place, or 0 when there is none.
    bool Validate(std::uint32_t& errorPosition) const;
    bool Validate() const {
        std::uint32_t unreported = 0;
        return Validate(unreported);
    }

    ArenaVector<ParseTreeNode*> children;
    std::u16string_view prefixOperators;   ///< One '+' or '-' for each, in the order of the text.
    std::u16string_view postfixOperators;  ///< One '%' for each.

protected:
    Formula(ParseTreeNodeKind kind, int textPosition) : ParseTreeNode(kind, textPosition) {}

    /// Appends what stands between the unary operators.
    virtual void ContentText(TextOutput& out, bool parenthesise) const;
};

/// A whole formula: the group at the top, and the owner of all nodes and texts below it.
class RootFormula final : public Formula {
public:
    RootFormula() : Formula(0) {}

    Arena arena;
};

/// A call. Its children are the arguments, one node each; an omitted one is a group without children.
class Function final : public Formula {
public:
    Function(std::u16string_view written, int textPosition, int endPosition)
        : Formula(ParseTreeNodeKind::Function, textPosition),
          name(ShownFunctionName(written)),
          info(FindFunction(name)),
          endPosition(endPosition) {}

    bool CanCalculate() const override;

    std::u16string_view name;  ///< As the spreadsheet shows it.
    const FunctionInfo* info;  ///< Null for an unknown name.
    int endPosition;           ///< Of the closing parenthesis, or of the last '%' after it.

private:
    void ContentText(TextOutput& out, bool parenthesise) const override;
};

/// A defined name. Nothing here knows what it stands for.
class Name final : public Formula {
public:
    Name(std::u16string_view name, std::u16string_view prefix, int textPosition)
        : Formula(ParseTreeNodeKind::Name, textPosition), name(name), prefix(prefix) {}

    bool CanCalculate() const override { return false; }

    std::u16string_view name;
    /// The workbook or sheet that the name belongs to, as it was written with its '!' or ']'. It reads the same in
    /// both notations.
    std::u16string_view prefix;

private:
    void ContentText(TextOutput& out, bool) const override {
        out.text += prefix;
        out.text += name;
    }
};

inline bool ParseTreeNode::IsOperator(OperatorId id) const {
    return kind == ParseTreeNodeKind::Operator && static_cast<const Operator*>(this)->info.id == id;
}

}  // namespace QuorvaneFilters::ExcelFormulas
