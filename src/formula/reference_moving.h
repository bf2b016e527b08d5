#pragma once

#include <cstdint>

#include "formula/tree/parse_tree.h"

namespace QuorvaneFilters::ExcelFormulas {

enum class TableEdit : std::uint8_t { Insertion, Deletion };

/// Rewrites the references of a formula in R1C1 notation, so that each names the surviving cells that it named before,
/// and a range also those inserted inside it. Every part stays absolute or relative, and direction words stay. The
/// table is one sheet: a reference with a sheet or a workbook before it stays as it is.
///
/// `band` is whole rows if it runs from the first column to the last, else whole columns, and must then start in the
/// first row. It and `cell` count in the table that holds the band: after an insertion, but before a deletion.
///
/// Answers InvalidReference when a deletion took all cells of a reference, which then prints as #REF!; and Failed, with
/// nothing changed, for a band that is neither rows nor columns, runs backwards or holds the formula. Throws what
/// CollectReferences and CellReference::Bounds throw; the row count is not known here, so BELOW always does.
FormulaResultCode UpdateReferencesForInsertDelete(Formula& formula, const CellPosition& cell, const CellRange& band,
                                                  std::uint32_t columnCount, TableEdit edit);

}  // namespace QuorvaneFilters::ExcelFormulas
