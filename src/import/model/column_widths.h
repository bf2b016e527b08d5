#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "import/model/workbook.h"

namespace QuorvaneFilters::Import {

/// One col element.
struct ColumnFormat {
    std::uint32_t firstColumn;
    std::uint32_t lastColumn;
    std::int32_t width;  ///< Twips; 0 leaves the columns the default width.
};

/// The widths of a sheet's columns.
class ColumnWidths {
public:
    explicit ColumnWidths(const Workbook& workbook) : workbook(workbook) {}

    /// From sheetFormatPr: in characters without, and with, the margins and the grid line.
    void SetBaseWidth(double characters);
    void SetDefaultWidth(double paddedCharacters);

    /// In twips, measured in the workbook's default font.
    std::int32_t DefaultWidth();

    void Add(const ColumnFormat& format) { formats.push_back(format); }

    /// For each column the width of the first format that holds it, or else the default width.
    std::vector<std::int32_t> Resolve(std::uint32_t columnCount);

private:
    std::int32_t MeasureInDefaultFont(double characters) const;

    const Workbook& workbook;
    double defaultColumnWidth = 8.09;
    std::optional<std::int32_t> measuredDefault;
    CountedVector<ColumnFormat> formats{workbook.memory};
};

/// The sum of two widths, which stops at the largest one that the host can take.
std::int32_t AddWidths(std::int32_t a, std::int32_t b);

}  // namespace QuorvaneFilters::Import
