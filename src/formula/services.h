// What the exports and the import do with a parsed formula, beside printing it. Those that look at references throw
// FormulaResultCode::NotSupported for a formula that holds a defined name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formula/formula_parser.h"
#include "formula/tree/cell_reference.h"
#include "formula/tree/parse_tree.h"

namespace QuorvaneFilters::ExcelFormulas {

/// Hands the texts to the references in the order of CollectInputCells. Neither the texts nor the list of them is
/// copied, and texts left over are ignored. Throws Failed when they run out, RowCountNeeded, and CalculationError for
/// a range without bounds.
void AssignCellValues(Formula& formula, std::span<const std::u16string_view> values, const CellPosition& cell,
                      const TableSize& table);

/// Whether each call has as many arguments as FunctionInfoTable allows. `errorPosition` becomes the end position of the
/// first that has not, or 0.
bool CheckFunctionArgumentCounts(const Formula& formula, std::uint32_t& errorPosition);

/// The values are those of the import's cell value types.
enum class GuessedResultKind : std::uint32_t { Number = 4, String = 5 };

/// Judges by a lone string, by '&', and by the functions outside any call. Logicals and errors count as strings.
std::optional<GuessedResultKind> GuessFormulaResultKind(const Formula& group);

/// Replaces each workbook that is written as a number by that path, counted from 1. A number without a path, or with an
/// empty one, stays. The paths are not copied: they must live until the formula has been printed. True when at least
/// one workbook was replaced.
bool ResolveExternalWorkbookNames(Formula& formula, std::span<const std::u16string> paths);

/// Whether it holds BELOW, the one direction word that needs the table's row count. False for a formula with a name.
bool HasDirectionRange(const Formula& formula);

}  // namespace QuorvaneFilters::ExcelFormulas
