#pragma once

#include <span>
#include <vector>

#include "import/dom/node.h"
#include "import/model/workbook.h"
#include "import/styles/borders_and_fills.h"

namespace QuorvaneFilters::Import {

/// What an xf element refers to by index.
struct StyleLists {
    explicit StyleLists(MemoryCeiling& memory) : fonts(memory), borders(memory), fills(memory) {}

    CountedVector<const QVLogFont*> fonts;
    CountedVector<BorderEdges> borders;
    CountedVector<Color> fills;
};

/// The format of an xf element: that of its parent among `parents`, if it names one, changed by what it says itself.
/// An index outside its list changes nothing.
CellFormat ConvertCellFormat(const DOM::Element& xf, const StyleLists& lists, std::span<const CellFormat> parents,
                             Workbook& workbook);

}  // namespace QuorvaneFilters::Import
