// Widths, heights, merges, borders between cells, and the page.
#include <gtest/gtest.h>

#include <tuple>

#include "support/fake_system.h"
#include "support/workbook_builder.h"

namespace QuorvaneFilters::Testing {
namespace {

using HostDocument::Cell;
using Widths = std::vector<std::uint32_t>;
using Flags = std::vector<std::vector<int>>;

constexpr std::uint32_t kWidest = INT32_MAX;

TEST(Layout, ColumnsAreMeasuredInDigitsOfTheirFont) {
    const FakeSystem system;
    // At 11 points the widest digit is 105 twips.
    FakeDevice device = [](std::u16string_view, int height, std::u16string_view text) {
        // The height arrives negative: -(-220) / 2 - 5 = 105. The widest digit is 4, so measuring
        // another one would give 1.
        return text == u"4" ? -height / 2 - 5 : 1;
    };
    // A width of 10 gives 10 * 105 + 45 = 1095, but 10 * 100 + 45 = 1045 in the 10.5-point font of
    // style 1. For column 2 the first col wins over the later one. The col without a min is
    // ignored, and one without a width leaves the default of 939. defaultColWidth goes before
    // baseColWidth.
    const std::tuple<std::string, void*, Widths> cases[] = {
        {"", nullptr, {1005, 1005, 1005}},
        {"<cols><col min='2' max='2' width='50'/></cols>", nullptr, {1005, 960, 1005}},
        {"", &device, {939, 939, 939}},
        {"<sheetFormatPr baseColWidth='10'/>", &device, {1140, 1140, 1140}},
        {"<sheetFormatPr defaultColWidth='10' baseColWidth='30'/>", &device, {1068, 1068, 1068}},
        {"<cols><col min='2' max='2' width='10' style='1'/><col max='3' width='1'/><col min='1' max='2' width='10'/>"
         "<col min='3' max='2147483647'/></cols>",
         &device,
         {1095, 1045, 939}},
        {"<sheetFormatPr defaultColWidth='1e-300'/><cols><col min='1' max='2' width='1e300'/></cols>",
         &device,
         {kWidest, kWidest, 90}},
    };
    for (const auto& [markup, context, widths] : cases) {
        const auto document =
            ImportSheet({markup + SheetData(RowOf(TextCell("C1", "a"))),
                         "<fonts><font><sz val='10.5'/></font></fonts><cellXfs><xf/><xf fontId='0'/></cellXfs>"},
                        context);
        EXPECT_EQ(Grid(document, &Cell::width).at(0), widths) << markup;
        // Two widest columns add up to 2^32 - 2, which still fits the unsigned type, so the sum is
        // capped and does not wrap.
        EXPECT_EQ(Grid(document, &Cell::x).at(0), (Widths{0, widths[0], std::min(widths[0] + widths[1], kWidest)}))
            << markup;
    }
}

TEST(Layout, OnlyACustomHeightOverridesTheSheetsDefault) {
    // Row 2 is a gap and takes the default as well. 30.26 points are 605 twips, a negative height
    // is ignored, and a huge one stops at 0xFFFE, apart from the 0xFFFF of a row without a height.
    const std::string rows = SheetData(
        "<row ht='30'/><row r='3' ht='30.26' customHeight='1'/><row ht='-4' customHeight='1'/>"
        "<row ht='1e300' customHeight='1'>" +
        TextCell("", "a") + "</row>");
    const std::pair<std::string, int> defaults[] = {{"", 0xFFFF}, {"15", 300}, {"2000", 0xFFFF}, {"1e300", 0xFFFF}};
    for (const auto& [points, height] : defaults) {
        std::vector<int> heights;
        for (const auto& row :
             ImportSheet({std::string("<sheetFormatPr defaultRowHeight='").append(points).append("'/>").append(rows)})
                 .rows)
            heights.push_back(row.at(0).frame.rowHeight);
        EXPECT_EQ(heights, (std::vector{height, height, 605, height, 0xFFFE})) << points;
    }
}

TEST(Layout, MergesMarkTheirCellsAndKeepRowsButNotColumns) {
    // The empty E3 is trimmed from the table, but it still stretches the sheet to five columns and
    // three rows, and merges are checked against that.
    const std::string rows =
        SheetData(RowOf(TextCell("A1", "a") + TextCell("C1", "b")) + "<row r='3'><c r='E3'/></row>");
    // The flags add up: 4 for a cell that goes on to the right, 1 for one joined to its left and 2
    // for one joined to the row above. B1:E1 fits the sheet and is cut at column C, while A1:F1
    // and A1:A4 reach outside it and are dropped. D2:E2 marks no cell, yet row 2 stays.
    // Overlapping merges combine, so A2 has 2 + 4 = 6.
    const std::pair<std::vector<std::string>, Flags> cases[] = {
        {{"A1:C1"}, {{4, 5, 1}}},
        {{"A1:B2"}, {{4, 1, 0}, {6, 3, 0}}},
        {{"B1:E1"}, {{0, 4, 1}}},
        {{"D2:E2"}, {{0, 0, 0}, {0, 0, 0}}},
        {{"A1:A2", "A2:B3", "A1:A2"}, {{0, 0, 0}, {6, 1, 0}, {6, 3, 0}}},
        {{"A1:F1", "A1:A4", "A:B", "A:B2", "A0:A2", "A2:A1", "B1:A2", "B3", "1:2"}, {{0, 0, 0}}},
    };
    for (const auto& [ranges, flags] : cases)
        EXPECT_EQ(Grid(ImportSheet({rows + MergeCells(ranges)}), &Cell::mergeFlags), flags) << ranges.front();

    const auto merged = ImportSheet({rows + MergeCells({"A1:C2"})});
    // The top left cell alone takes the merged width, 3 * 1005 = 3015; the covered ones keep
    // theirs.
    EXPECT_EQ(Grid(merged, &Cell::width), (std::vector<Widths>{{3015, 1005, 1005}, {1005, 1005, 1005}}));
    EXPECT_EQ(Grid(merged, &Cell::x).at(0), (Widths{0, 1005, 2010}));
    EXPECT_EQ(Grid(merged, &Cell::text).at(0), (std::vector<std::u16string>{u"a", u"", u""}));
    // A merge cannot keep rows in a sheet where no cell has any content.
    EXPECT_TRUE(ImportSheet({SheetData("<row r='2'><c r='B2'/></row>") + MergeCells({"A1:B2"})}).rows.empty());
}

TEST(Layout, ASharedEdgeTakesTheStrongerLineExceptInsideAMerge) {
    const auto box = [](const std::string& style, const std::string& color) {
        std::string edges;
        for (const char* edge : {"left", "top", "right", "bottom"})
            edges.append("<")
                .append(edge)
                .append(" style='" + style + "'><color rgb='")
                .append(color)
                .append("'/></")
                .append(edge)
                .append(">");
        return "<border>" + edges + "</border>";
    };
    const std::string styles = "<borders>" + box("thick", "FF0000") + box("thin", "FF0000") + box("thin", "0000FF") +
                               "</borders><cellXfs><xf borderId='0'/><xf borderId='1'/><xf borderId='2'/></cellXfs>";
    const std::string thickRow = RowOf(Repeated(TextCell("", "a"), 3));
    // The widths are left, top, right and bottom of the middle cell, whose neighbours have thick
    // red lines. Width alone does not decide: thin red loses to them, but thin blue wins. Style 9
    // has no lines and takes the neighbours'. With A1:B2 merged, the left and top edges lie inside
    // and keep their own 15.
    const std::tuple<int, std::string, std::array<int, 4>, std::uint32_t> cases[] = {
        {9, "", {45, 45, 45, 45}, 0x0000FF},      {1, "", {45, 45, 45, 45}, 0x0000FF},
        {2, "", {15, 15, 15, 15}, 0xFF0000},      {1, "A1:B2", {15, 15, 45, 45}, 0x0000FF},
        {1, "B2:C3", {45, 45, 15, 15}, 0x0000FF},
    };
    for (const auto& [style, merge, widths, color] : cases) {
        const std::string middleRow = RowOf(TextCell("", "a") + TextCell("", "b", style) + TextCell("", "a"));
        const std::string rows = SheetData(std::string(thickRow).append(middleRow).append(thickRow));
        const HostDocument::Frame frame = ImportSheet({rows + MergeCells({merge}), styles}).rows.at(1).at(1).frame;
        EXPECT_EQ(std::tuple(frame.borderWidths, frame.borderColors[0]), std::tuple(widths, color)) << style << merge;
    }
}

TEST(Layout, ThePageComesFromTheSheetItself) {
    using Page = std::tuple<std::uint32_t, std::uint32_t, std::array<int, 4>>;
    constexpr std::array kDefaultMargins = {1134, 1134, 1134, 1134};
    // A margin of 0.7 inch is 1008 twips, a negative one falls back to 1134, a huge one stops at
    // 65535, and 0 is kept. Landscape counts only in lower case, and the page setup of a custom
    // view is passed over.
    const std::pair<std::string, Page> cases[] = {
        {"<pageSetup paperSize='66' orientation='landscape'/>", {25228, 18255, kDefaultMargins}},
        {"<pageSetup paperSize='67' orientation='Landscape'/><pageSetup paperSize='0'/>",
         {11906, 16838, kDefaultMargins}},
        {"<pageMargins left='0.7' top='-1' right='1e300' bottom='0'/>", {11906, 16838, {1008, 1134, 65535, 0}}},
        {"<customSheetViews><customSheetView><pageSetup orientation='landscape'/></customSheetView></customSheetViews>"
         "<pageSetup paperSize='1'/>",
         {12240, 15840, kDefaultMargins}},
    };
    for (const auto& [markup, page] : cases) {
        const auto document = ImportSheet({markup});
        EXPECT_EQ(Page(document.pageWidth, document.pageHeight, document.margins), page) << markup;
    }
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
