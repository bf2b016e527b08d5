// How rows are cut into chunks, and what is too much for a host document.
#include <gtest/gtest.h>

#include <tuple>

#include "support/fake_system.h"
#include "support/workbook_builder.h"

namespace QuorvaneFilters::Testing {
namespace {

/// A row whose text, with its paragraph mark, has that many units.
std::string RowOfUnits(std::size_t units) {
    return RowOf(TextCell("", std::string(units - 1, 'x')));
}

std::string StringOf(std::size_t length) {
    return "<si><t>" + std::string(length, 'x') + "</t></si>";
}

TEST(Limits, AChunkClosesAt2000UnitsButNeverInsideAMerge) {
    const std::tuple<std::vector<std::size_t>, std::string, std::vector<int>> cases[] = {
        {{1999, 2, 2000, 2}, "", {2, 1, 1}},
        {{1500, 64034, 2}, "", {2, 1}},
        {{1500, 64035, 65534}, "", {1, 1, 1}},
        {{2000, 70000, 2, 2}, "A1:A3", {3, 1}},
    };
    for (const auto& [units, merge, chunks] : cases) {
        std::string rows;
        for (const std::size_t count : units)
            rows += RowOfUnits(count);
        EXPECT_EQ(ImportSheet({SheetData(rows) + MergeCells({merge})}).rowsOfChunks, chunks) << units[1];
    }
}

TEST(Limits, FarCellsCostNothingWhileTheyAreEmpty) {
    const std::string far = "<row r='2147483647'><c r='ZZZZZZ2147483647' s='0'/></row><row/><row/>";
    const auto document = ImportSheet({SheetData(RowOfUnits(2) + far) + MergeCells({"A1:XFD2"})});
    EXPECT_EQ(Grid(document, &HostDocument::Cell::mergeFlags), (std::vector<std::vector<int>>{{0}, {2}}));
}

TEST(Limits, TheSheetMayHaveMoreFontsThanAChunkCanCount) {
    constexpr int kFonts = 66'000;
    std::string rows;
    for (int i = 0; i < kFonts; ++i)
        rows +=
            RowOf("<c t='inlineStr'><is><r><rPr><rFont val='" + std::to_string(i) + "'/></rPr><t>x</t></r></is></c>");
    EXPECT_EQ(ImportSheet({SheetData(rows)}).rows.at(kFonts - 1).at(0).runs.at(0).font.face, u"65999");
}

TEST(Limits, AVeryLongNumberFormatStillShows) {
    const auto document = ImportSheet(
        {SheetData(RowOf("<c s='1'><v>1.5</v></c>")), NumberFormatStyles({"0.00" + std::string(300, '-')})});
    EXPECT_EQ(document.rows.at(0).at(0).text, u"1.50" + std::u16string(300, u'-'));
}

TEST(Limits, WhatTheHostCannotCountFailsAndLeavesNoBlock) {
    const std::string sharedRow = RowOf("<c t='s'><v>0</v></c>");
    std::string formulas;
    for (int i = 0; i < 65'534; ++i)
        formulas += "<c s='" + std::to_string(i == 0) + "'><f>" + std::to_string(i) + "</f></c>";
    const std::pair<const char*, TestWorkbook> cases[] = {
        {"a row of 65,535 units", {SheetData(RowOfUnits(65535))}},
        {"a cell of 65,537 units", {SheetData(RowOfUnits(65538))}},
        {"16,777,217 cells", {SheetData(RowOf(TextCell("A16777217", "a")))}},
        {"65,536 columns", {SheetData(RowOf(TextCell("CRXP1", "a"))) + MergeCells({"A1:CRXP1"})}},
        {"65,536 rows in a chunk", {SheetData(RowOfUnits(2) + "<row r='65536'/>") + MergeCells({"A1:A65536"})}},
        {"65,536 strings in a chunk", {SheetData(RowOf(formulas)), NumberFormatStyles({"0.0"})}},
        {"65,536 chunks", {SheetData(Repeated(sharedRow, 65536)), "", StringOf(2000)}},
        {"more than 2 GiB", {SheetData(Repeated(sharedRow, 17000)), "", StringOf(65000)}},
    };
    const FakeSystem system;
    for (const auto& [what, workbook] : cases)
        EXPECT_EQ(ImportBytes(Zip(workbook.MakeParts())).code, QV_FAILED) << what;
    EXPECT_EQ(system.liveAllocations, 0);
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
