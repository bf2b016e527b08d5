/*
 * Checks how formulas in A1 notation become the host's R1C1 text, mostly by importing small sheets
 * and comparing the formula and the value of their cells. A formula that cannot be converted must
 * vanish without taking the stored value along. One test hands the imported text on to the export
 * functions. The shared formulas are tested twice: through whole sheets, where a master gives its
 * formula to cells that name its index or lie in its range, and directly on the collector, which
 * needs all ranges and waiting cells before it resolves them.
 */
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "import/model/limits.h"
#include "import/parsers/shared_formulas.h"
#include "support/workbook_builder.h"

namespace QuorvaneFilters::Testing {
namespace {

using HostDocument::Cell;
using Formulas = std::vector<std::vector<std::u16string>>;

// With a ref and a text this makes a master, and without a text a cell that asks for a master's
// formula.
std::string Shared(const std::string& attributes, const std::string& text = "") {
    return "<c><f t='shared' " + attributes + ">" + text + "</f></c>";
}

TEST(ImportedFormulas, BecomeR1C1OrAreDroppedWhileTheValueStays) {
    // Seen from B2, A1 is R[-1]C[-1]. Books count from 1: [2] takes the decoded target but keeps
    // %00 escaped, and [1] has an empty target and keeps its number. The text formula clears the
    // numeric flag, yet Total&1 does not, because it is dropped. A2147483649 is row 2^31 + 1, out
    // of range.
    const std::tuple<std::string, std::u16string, bool> cases[] = {
        {"SUM(A1:$C$3)", u"SUM(R[-1]C[-1]:R3C3)", true},
        {"SUM(\n A1 ,$C$3 )&#13;\n", u"SUM(R[-1]C[-1],R3C3)", true},
        {"B1\n+A1&#13;\n*2", u"R[-1]C[0]+R[-1]C[-1]*2", true},
        {"SUM(A1:&#13;\n B3)", u"SUM(R[-1]C[-1]:R[1]C[0])", true},
        {"A1&amp;\"x\"", u"R[-1]C[-1]&\"x\"", false},
        {"[2]Data!$A$1+[1]Data!$A$1", u"'[my böok%00.xlsx]Data'!R1C1+'[1]Data'!R1C1", true},
        {"Total&amp;1", u"", true},
        {"SUM(1", u"", true},
        {R"("a" "b")", u"", true},
        {"1+()", u"", true},
        {"A2147483649", u"", true},
        {"", u"", true},
    };
    for (const auto& [formula, converted, isNumeric] : cases) {
        const Cell cell = ImportSheet({.sheet = SheetData(RowOf("<c r='B2'><f>" + formula + "</f><v>1.50</v></c>")),
                                       .externalBooks = {"", "my%20b%C3%B6ok%00.xlsx"}})
                              .rows.at(1)
                              .at(1);
        EXPECT_EQ(std::tuple(cell.formula, cell.text, cell.isNumeric), std::tuple(converted, u"1.5", isNumeric))
            << formula;
    }
}

// The host hands the formulas back to the exports, which must read all that the import writes.
TEST(ImportedFormulas, ReadBackThroughTheExports) {
    // Case i stands in column i + 1, after the plain value in A1, so the same A1 is C[-1] in the
    // first case and C[-4] in the last. The prefixes _xlfn. and _xlws. go. References to another
    // sheet or book are valid formulas, but their input cells cannot be listed.
    const std::tuple<std::string, std::u16string, QvResult> cases[] = {
        {"_xlfn.XOR(A1,0)", u"XOR(R[0]C[-1],0)", QV_OK},
        {"SUM(A1:A2)*_xlfn._xlws.SORT(A1:A2)", u"SUM(R[0]C[-2]:R[1]C[-2])*SORT(R[0]C[-2]:R[1]C[-2])", QV_OK},
        {"[1]Data!$A$1+A1", u"'[file:///C:/data/Book2.xlsx]Data'!R1C1+R[0]C[-3]", QV_NOT_SUPPORTED},
        {"'Sam''s Club'!B1&amp;A1", u"'Sam''s Club'!R[0]C[-3]&R[0]C[-4]", QV_NOT_SUPPORTED},
    };
    std::string cells = "<c><v>1</v></c>";
    for (const auto& [formula, converted, inputCells] : cases)
        cells += "<c><f>" + formula + "</f><v>0</v></c>";
    const auto document =
        ImportSheet({.sheet = SheetData(RowOf(cells)), .externalBooks = {"file:///C:/data/Book2.xlsx"}});
    const auto columnCount = static_cast<std::uint32_t>(std::size(cases) + 1);
    for (std::uint32_t column = 1; column < columnCount; ++column) {
        const auto& [formula, converted, inputCells] = cases[column - 1];
        const std::u16string& imported = document.rows.at(0).at(column).formula;
        EXPECT_EQ(imported, converted) << formula;
        std::uint32_t position = 0;
        EXPECT_EQ(ValidateFormula(imported.c_str(), &position, QV_NOTATION_R1C1), QV_OK) << formula;
        HGLOBAL list = nullptr;
        EXPECT_EQ(GetFormulaInputCells(column + 1, imported.c_str(), columnCount, 1, &list), inputCells) << formula;
        TakeBlock(list);
    }
}

TEST(ImportedFormulas, ABlankOneIsNoneAndKeepsNoColumn) {
    EXPECT_EQ(ImportSheet({SheetData(RowOf(TextCell("A1", "a") + "<c><f> </f></c>"))}).rows.at(0).size(), 1U);
}

TEST(ImportedFormulas, AreRelativeToTheCellsOwnReferenceEvenWhenItIsMoved) {
    // The cell that calls itself A1 comes after B1 and lands in C1, yet its A2 is still R[1]C[0].
    // The last has no reference, so it counts from its place, D1.
    const auto document = ImportSheet({SheetData(RowOf("<c r='B1'/><c r='A1'><f>A2</f></c><c><f>A2</f></c>"))});
    EXPECT_EQ(Grid(document, &Cell::formula), (Formulas{{u"", u"", u"R[1]C[0]", u"R[1]C[-3]"}}));
}

TEST(ImportedFormulas, SharedOnesAreFoundByIndexAndOnlyWithoutOneByPosition) {
    const std::string masters = Shared("ref='A1:C3' si='0'", "$E$1") + Shared("ref='B1:B3' si='1'", "C1") +
                                Shared("ref='C1:C3' si='2'", "Name");
    // B2 lies in the ranges of masters 0 and 1, and its index decides. Index 2 leads to a dropped
    // master and index 3 to none. In the next row, without indexes, the first range that holds the
    // cell wins, so B3 gets $E$1 and not C1.
    const std::string byIndex = Shared("si='0'") + Shared("si='1'") + Shared("si='2'") + Shared("si='3'");
    const auto document = ImportSheet({SheetData(RowOf(masters) + RowOf(byIndex) + RowOf(Repeated(Shared(""), 4)))});
    EXPECT_EQ(Grid(document, &Cell::formula),
              (Formulas{{u"R1C5", u"R[0]C[1]", u""}, {u"R1C5", u"R[0]C[1]", u""}, {u"R1C5", u"R1C5", u"R1C5"}}));
}

// The cells that cannot take a master's formula keep their stored values, as a master that is dropped does.
TEST(ImportedFormulas, ACellWithoutAUsableSharedFormulaKeepsItsValueAndNoFormula) {
    // The formula argument also closes the f tag: attributes, then >, then the text.
    const auto cell = [](const std::string& at, const std::string& formula, const std::string& value) {
        return "<c r='" + at + "'><f t='shared' " + formula + "</f><v>" + value + "</v></c>";
    };
    const std::pair<std::string, Formulas> cases[] = {
        {cell("B1", "ref='B1:C1' si='0'>VLOOKUP(C1,D:E,2,FALSE)", "7") + cell("C1", "si='0'>", "8"), {{u"", u"", u""}}},
        {cell("B1", "ref='B1:C1' si='0'>Table1[Price]", "7") + cell("C1", ">", "8"), {{u"", u"", u""}}},
        {cell("B1", "ref='B1:C1' si='0'>Total", "7") + cell("C1", "si='1'>", "8"), {{u"", u"", u""}}},
        {cell("B1", "ref='A1:B1' si='0'>A1", "7") + cell("C1", "si='0'>", "8"), {{u"", u"R[0]C[-1]", u"R[0]C[-1]"}}},
        // Its formula is relative to the A1 that it gives, and from there the master's reference lies before column A.
        {cell("B1", "ref='A1:B1' si='0'>A1", "7") + cell("A1", "si='0'>", "8"), {{u"", u"R[0]C[-1]", u""}}},
        {cell("B1", "ref='A1:B1' si='0'>A1", "7") + cell("A1", ">", "8"), {{u"", u"R[0]C[-1]", u""}}},
        {cell("B1", "ref='A1:B1' si='0'>$A1", "7") + cell("A1", "si='0'>", "8"), {{u"", u"R[0]C1", u"R[0]C1"}}},
    };
    for (const auto& [cells, formulas] : cases) {
        const auto document = ImportSheet({SheetData(RowOf(cells))});
        EXPECT_EQ(Grid(document, &Cell::formula), formulas) << cells;
        EXPECT_EQ(Grid(document, &Cell::text), (Formulas{{u"", u"7", u"8"}})) << cells;
    }
}

TEST(ImportedFormulas, TheSweepFindsWhatASearchForEachCellWould) {
    constexpr std::size_t kCount = 300;
    std::mt19937 random(1);
    // Gives from up to from + span - 1. Corners start at 1 so that corner - 1 cannot wrap below
    // zero; a last cell before its corner makes an empty range, which must match nothing.
    const auto near = [&](std::uint32_t from, std::uint32_t span) {
        return static_cast<std::uint32_t>(from + random() % span);
    };
    // Both vectors have their full size from the start, since pointers into them are held until
    // the end and compared as addresses.
    std::vector<HashedString> formulas(kCount);
    std::vector<Import::Cell> cells(kCount);
    std::vector<CellRange> ranges;
    std::vector<const HashedString*> expected;
    MemoryCeiling memory{Import::kMaxImportBytes};
    Import::Parsers::SharedFormulas shared(memory);
    for (std::size_t i = 0; i < kCount; ++i) {
        const CellPosition corner = {near(1, 40), near(1, 40)};
        shared.AddRange(ranges.emplace_back(CellRange{corner, {near(corner.column - 1, 12), near(corner.row - 1, 12)}}),
                        {&formulas[i]});
        const CellPosition at = {near(0, 50), near(0, 50)};
        shared.AddWaitingCell(cells[i], at);
        // Just the ranges added so far are searched, first match first: a master that comes after
        // a cell must not serve it.
        const auto holder = std::ranges::find_if(ranges, [at](const CellRange& range) {
            return range.first.column <= at.column && at.column <= range.last.column && range.first.row <= at.row &&
                   at.row <= range.last.row;
        });
        expected.push_back(holder != ranges.end() ? &formulas[holder - ranges.begin()] : nullptr);
    }
    shared.ResolveWaitingCells();
    for (std::size_t i = 0; i < kCount; ++i)
        EXPECT_EQ(cells[i].formula, expected[i]) << i;
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
