/*
 * Settles the width of each column in twips from the sheet's column formats and its default width.
 * The setters keep the default in characters and drop the cached measurement, which DefaultWidth
 * takes anew when next asked. Measuring uses the workbook's default font, so a width should be
 * asked for only once that font is known.
 */
#include "import/model/column_widths.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace QuorvaneFilters::Import {

std::int32_t AddWidths(std::int32_t a, std::int32_t b) {
    // Comparing with the room left avoids overflow for an `a` that is not negative: with 10 left,
    // a `b` of 50 adds 10.
    return a + std::min(b, INT32_MAX - a);
}

void ColumnWidths::SetBaseWidth(double characters) {
    defaultColumnWidth = characters;
    measuredDefault.reset();
}

void ColumnWidths::SetDefaultWidth(double paddedCharacters) {
    constexpr double kTwipsPerPixel = 15;
    constexpr double kPaddingPixels = 5;
    // If 10 characters measure 960 twips, that is 64 pixels or 6.4 a character, and 59 / 6.4 gives
    // about 9.22.
    const double pixels = std::round(MeasureInDefaultFont(paddedCharacters) / kTwipsPerPixel);
    SetBaseWidth((pixels - kPaddingPixels) / (pixels / paddedCharacters));
}

std::int32_t ColumnWidths::DefaultWidth() {
    if (!measuredDefault)
        measuredDefault = AddWidths(MeasureInDefaultFont(defaultColumnWidth), kColumnPadding);
    return *measuredDefault;
}

std::vector<std::int32_t> ColumnWidths::Resolve(std::uint32_t columnCount) {
    // A column leaves the set with its first format, so formats that overlap cost nothing more.
    std::set<std::uint32_t> undecided;
    for (std::uint32_t column = 0; column < columnCount; ++column)
        undecided.insert(undecided.end(), column);
    std::vector<std::int32_t> widths(columnCount);
    for (const ColumnFormat& format : formats) {
        auto column = undecided.lower_bound(format.firstColumn);
        // After a format for columns 0 to 5, one for 3 to 8 sets only 6 to 8.
        for (; column != undecided.end() && *column <= format.lastColumn; column = undecided.erase(column))
            widths[*column] = format.width;
    }
    // A format of width 0 has still claimed its columns, so they get the default even if a later
    // format holds them.
    for (std::int32_t& width : widths)
        width = width != 0 ? width : DefaultWidth();
    return widths;
}

std::int32_t ColumnWidths::MeasureInDefaultFont(double characters) const {
    return workbook.device.MeasureColumnWidth(characters, workbook.DefaultFontName(), workbook.DefaultFontSize());
}

}  // namespace QuorvaneFilters::Import
