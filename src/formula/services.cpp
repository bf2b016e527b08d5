/*
 * Reads a parsed formula, or changes it in place, through the flat lists of references and calls
 * that the tree collects. The guess at the result kind walks the groups itself instead. Texts and
 * paths go into the nodes as views, so the caller's storage has to outlive their use. Failures
 * travel as thrown FormulaResultCode values. The argument check instead answers false and gives a
 * position.
 */
#include "formula/services.h"

#include <algorithm>

#include "common/value_readers.h"
#include "formula/tree/constants.h"

namespace QuorvaneFilters::ExcelFormulas {
namespace {

// RowCountNeeded passes through unchanged, so a caller can tell a missing row count from a range
// that has no bounds. Any other code becomes CalculationError.
CellRange BoundsForValues(const RangeCellRef& range, const CellPosition& cell, const TableSize& table) {
    try {
        return range.Bounds(cell, table);
    } catch (FormulaResultCode code) {
        throw code == FormulaResultCode::RowCountNeeded ? code : FormulaResultCode::CalculationError;
    }
}

std::optional<GuessedResultKind> KindOfCall(const Function& call) {
    switch (call.info != nullptr ? call.info->resultKind : FunctionResultKind::Any) {
        case FunctionResultKind::Number:
            return GuessedResultKind::Number;
        case FunctionResultKind::Text:
        case FunctionResultKind::Logical:
        case FunctionResultKind::Error:
            return GuessedResultKind::String;
        default:
            return std::nullopt;
    }
}

}  // namespace

void AssignCellValues(Formula& formula, std::span<const std::u16string_view> values, const CellPosition& cell,
                      const TableSize& table) {
    const auto take = [&values](std::uint64_t count) {
        // The count is checked before the span is cut, since first() and subspan() require it to
        // fit. References served before the throw keep the texts they were given.
        if (count > values.size())
            throw FormulaResultCode::Failed;
        const std::span taken = values.first(count);
        values = values.subspan(count);
        return taken;
    };
    for (CellReference* reference : formula.CollectReferences()) {
        if (reference->referenceKind == ReferenceKind::Single) {
            static_cast<SingleCellRef*>(reference)->valueText = take(1).front();
        } else {
            auto& range = static_cast<RangeCellRef&>(*reference);
            const CellRange bounds = BoundsForValues(range, cell, table);
            // The texts of a range lie row by row: bounds of 2 rows and 3 columns take 6 texts and
            // set valuesPerRow to 3. The next reference starts at the seventh.
            range.valueTexts = take(CellCount(bounds));
            range.valuesPerRow = ColumnCount(bounds);
        }
    }
}

bool CheckFunctionArgumentCounts(const Formula& formula, std::uint32_t& errorPosition) {
    errorPosition = 0;
    for (const Function* call : formula.CollectFunctions()) {
        // A call without info has no known limits and passes.
        if (call->info != nullptr && !call->info->Takes(call->children.size())) {
            errorPosition = static_cast<std::uint32_t>(call->endPosition);
            return false;
        }
    }
    return true;
}

std::optional<GuessedResultKind> GuessFormulaResultKind(const Formula& group) {
    const auto isConcatenation = [](const ParseTreeNode* child) { return child->IsOperator(OperatorId::Concatenate); };
    if ((group.children.size() == 1 && IsConstant(*group.children[0], ConstantType::String)) ||
        std::ranges::any_of(group.children, isConcatenation))
        return GuessedResultKind::String;
    std::optional<GuessedResultKind> kind;
    // Calls on this level come before groups, wherever they stand. The first with a known kind
    // decides, so a numeric call beside a bracketed '&' still gives Number.
    for (const ParseTreeNode* child : group.children) {
        if (!kind && child->kind == ParseTreeNodeKind::Function)
            kind = KindOfCall(static_cast<const Function&>(*child));
    }
    for (const ParseTreeNode* child : group.children) {
        if (!kind && child->kind == ParseTreeNodeKind::Group)
            kind = GuessFormulaResultKind(static_cast<const Formula&>(*child));
    }
    return kind;
}

bool ResolveExternalWorkbookNames(Formula& formula, std::span<const std::u16string> paths) {
    bool replaced = false;
    for (CellReference* reference : formula.CollectReferences()) {
        // Text that is not a number becomes 0 and fails the range test below. Number 2 takes
        // paths[1].
        const std::int32_t number = ParseInt(reference->prefix.workbook).value_or(0);
        if (number >= 1 && number <= std::ssize(paths) && !paths[number - 1].empty()) {
            reference->prefix.workbook = paths[number - 1];
            replaced = true;
        }
    }
    return replaced;
}

bool HasDirectionRange(const Formula& formula) {
    const auto isBelow = [](const CellReference* reference) { return IsDirectionWord(*reference, Direction::Below); };
    // CollectReferences throws when a defined name is present, and that becomes false here rather
    // than reaching the caller.
    try {
        return std::ranges::any_of(formula.CollectReferences(), isBelow);
    } catch (FormulaResultCode) {
        return false;
    }
}

}  // namespace QuorvaneFilters::ExcelFormulas
