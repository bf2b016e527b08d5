#pragma once

#include <cstddef>

#include "import/model/sheet_table.h"

namespace QuorvaneFilters::Import {

/// A row between its neighbours, each of which is null at the edge of the text block.
struct RowWindow {
    const Row* above;
    const Row& row;
    const Row* below;
};

/// The table record of a cell: its format's, with the row's height, and with a neighbour's line on each edge where
/// that is the stronger one.
CellInfo MakeCellInfo(const RowWindow& rows, std::size_t column);

}  // namespace QuorvaneFilters::Import
