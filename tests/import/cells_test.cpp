// What a cell shows, and where it goes.
#include <gtest/gtest.h>

#include <tuple>

#include "support/workbook_builder.h"

namespace QuorvaneFilters::Testing {
namespace {

using HostDocument::Alignment;
using HostDocument::Cell;
using Texts = std::vector<std::vector<std::u16string>>;

/// The cell, in a row that a second one keeps from being trimmed.
Cell ImportCell(const std::string& markup) {
    // Styles count this list from 1, so s='2' is the date format and s='0' means no format. Shared
    // strings count from 0, and item 1 is empty. With empty markup, B1 still makes the row two
    // cells wide, so at(0) finds a filler cell in column A and does not throw.
    return ImportSheet({.sheet = SheetData(RowOf(markup + TextCell("B1", "end"))),
                        .styles = NumberFormatStyles({"#,##0.00;[Red]0", "yyyy-mm-dd hh:mm:ss.000", "General",
                                                      R"("a;b"\;0;0)", R"(00\ 00\ 00\ 00\ 00)"}),
                        .sharedStrings =
                            "<si><t>first</t><t>second</t></si><si/>"
                            "<si><t>plain</t><r><t>ru</t></r><r/><r><t>ns</t></r><rPh><t>sound</t></rPh></si>"
                            "<si><r><t>課きく</t></r><rPh sb='0' eb='1'><r><t>カ</t></r></rPh><phoneticPr/></si>"})
        .rows.at(0)
        .at(0);
}

// Flag and alignment follow the type and the format, not the text: 12abc under an unknown type
// counts as a number, a date does not, and a t='str' cell is flagged though it stands left.
TEST(Cells, EachTypeHasItsTextItsAlignmentAndItsFlag) {
    using enum Alignment;
    // Several v elements are joined, so items 2 and 0 give plainrunsfirst, while the indexes 9 and
    // -1 add nothing. CR LF is one \v but LF CR is two, and control character 1 is dropped. In
    // _x005F_x0041_ the first escape gives an underscore and the result is not decoded again.
    // Phonetic text and the foreign x:r are skipped, yet markup inside a t still gives its text.
    const std::tuple<std::string, std::u16string, Alignment, bool> cases[] = {
        {"<c><v>1.50</v></c>", u"1.5", Right, true},
        {"<c t='odd' s='99'><v>12abc</v></c>", u"12abc", Right, true},
        {"<c s='1'><v>-1234.5</v></c>", u"-1,234.50", Right, true},
        {"<c s='2'><v>45000.5</v></c>", u"2023-03-15 12:00:00.000", Left, false},
        {"<c s='3'><v>0.25</v></c>", u"0.25", Right, true},
        {"<c s='4'><v>7</v></c>", u"a;b;7", Right, true},
        {"<c s='5'><v>123456789</v></c>", u"01 23 45 67 89", Right, true},
        {"<c/>", u"", Right, true},
        {"", u"", Left, false},
        {"<c t='b'><v>1</v></c>", u"TRUE", Center, false},
        {"<c t='b'><v>yes</v></c>", u"", Center, false},
        {"<c t='e'><v>#N/A</v></c>", u"", Left, false},
        {"<c t='str'><v>a&#10;&#1;b&#x1F600;_x000D_&#10;_x005F_x0041_</v></c>", u"a\vb😀\v_x0041_", Left, true},
        {"<c t='str'><v>a&#13;&#10;b&#13;c&#10;&#13;d</v></c>", u"a\vb\vc\v\vd", Left, true},
        {"<c t='s'><v>0</v></c>", u"first", Left, false},
        {"<c t='s'><v>1</v><v>9</v><v>-1</v></c>", u"", Left, false},
        {"<c t='s'><v>2</v><v>0</v></c>", u"plainrunsfirst", Left, false},
        {"<c t='s'><v>3</v></c>", u"課きく", Left, false},
        {"<c t='inlineStr'><is><rPh><r><t>b</t></r></rPh><x:r xmlns:x='urn:x'><r><t>c</t></r></x:r><t>a</t></is></c>",
         u"a", Left, false},
        {"<c t='inlineStr'><v>1</v><is><t>in<x:y xmlns:x='urn:x'/>li<b>n</b>e</t></is></c>", u"inline", Left, false},
        {"<c><is><t>inline</t></is></c>", u"", Right, true},
    };
    for (const auto& [markup, text, alignment, isNumeric] : cases) {
        const Cell cell = ImportCell(markup);
        EXPECT_EQ(std::tuple(cell.text, cell.alignment, cell.isNumeric), std::tuple(text, alignment, isNumeric))
            << markup;
    }
}

TEST(Cells, AStringDecodesItsEscapesAndAnyBreakIsOneLineBreak) {
    // Escapes are decoded before breaks are joined, so _x000D__x000A_ is one \v and the reverse
    // order two. A tab stays, while the characters 0 and 1 and a surrogate without its partner are
    // dropped. _x41_ and _x00zz_ lack four hex digits and stay as written.
    const std::pair<std::string, std::u16string> strings[] = {
        {"<t>ABC_x000D_\nDEF</t>", u"ABC\vDEF"},
        {"<t>a&#13;&#10;b&#13;c_x000D__x000A_d_x000A__x000D_e</t>", u"a\vb\vc\vd\v\ve"},
        {"<t>a_x0009_b_x0000_c_x0001_d_xD83D__xDE00__xDE00_</t>", u"a\tbcd😀"},
        {"<t>A_x005F_x0030_B _x41_ _x00zz_</t>", u"A_x0030_B _x41_ _x00zz_"},
        {"<r><t>_x005f_</t></r><r><rPr><b/></rPr><t>_x0041_&#13;</t></r><rPh><t>_x0042_</t></rPh>", u"_A\v"},
    };
    for (const auto& [string, shown] : strings) {
        // The shared table and the inline string must decode the same markup alike, so each case
        // expects its text twice.
        const HostDocument::Document document = ImportSheet({
            .sheet = SheetData(RowOf("<c t='s'><v>0</v></c><c t='inlineStr'><is>" + string + "</is></c>")),
            .sharedStrings = "<si>" + string + "</si>",
        });
        EXPECT_EQ(Grid(document, &Cell::text), (Texts{{shown, shown}})) << string;
    }
}

// Each run as its text and its weight; equal neighbours join.
TEST(Cells, ATextBeforeTheRunsIsTheFirstRunWithTheCellsFont) {
    using Runs = std::vector<std::pair<std::u16string, int>>;
    // The first t before the runs counts; a second one, or one after a run, is dropped. An empty t
    // makes no run. Runs without properties have the cell's weight of 400, which is why tval,
    // rval1 and rval2 end up as one.
    const std::pair<std::string, Runs> strings[] = {
        {"<t>tval</t><r><t>rval1</t></r><r><t>rval2</t></r>", {{u"tvalrval1rval2", 400}}},
        {"<t>ARREST BOOKINGS for </t><r><rPr><b/></rPr><t>_x0031_0/2</t></r>",
         {{u"ARREST BOOKINGS for ", 400}, {u"10/2", 700}}},
        {"<t>x</t><t>y</t><rPh><t>sound</t></rPh><r><t>z</t></r>", {{u"xz", 400}}},
        {"<t/><r><rPr><b/></rPr><t>z</t></r>", {{u"z", 700}}},
        {"<r><t>z</t></r><t>after</t>", {{u"z", 400}}},
        {"<t>only</t><rPh><t>sound</t></rPh>", {{u"only", 400}}},
    };
    for (const auto& [string, runs] : strings) {
        const HostDocument::Document document = ImportSheet({
            .sheet = SheetData(RowOf("<c t='s'><v>0</v></c><c t='inlineStr'><is>" + string + "</is></c>")),
            .sharedStrings = "<si>" + string + "</si>",
        });
        for (const Cell& cell : document.rows.at(0)) {
            Runs shown;
            for (const HostDocument::Run& run : cell.runs)
                shown.emplace_back(run.text, run.font.weight);
            EXPECT_EQ(shown, runs) << string;
        }
    }
}

TEST(Cells, TheHostGetsItsOwnFormOfTheNumberFormat) {
    // Here the host gets the first section alone, without the [Red]0 for negative numbers.
    EXPECT_EQ(ImportCell("<c s='1'/>").numberFormat, u"#,##0.00");
    // General becomes an empty format, which is not the same as the missing one of style 0.
    EXPECT_EQ(ImportCell("<c s='3'/>").numberFormat, u"");
    EXPECT_EQ(ImportCell("<c s='0'/>").numberFormat, std::nullopt);
}

TEST(Cells, AnIsoDateIsShownLikeItsSerialNumberOrElseAsItIsStored) {
    // Zones are read but not applied: 08:30-0500 stays 08:30. Hour 24 is midnight of the next day.
    // A time alone falls on day 0, shown as 1900-01-00. The cases around the end of February 1900
    // guard the serial numbers' leap day that never was: 28 February is 59 and 1 March is 61.
    const std::pair<std::string, std::u16string> dates[] = {
        {"2023-03-15", u"2023-03-15 00:00:00.000"},         {"2024-02-29T08:30:15.25Z", u"2024-02-29 08:30:15.250"},
        {"19650302T0830-0500", u"1965-03-02 08:30:00.000"}, {"2023-12-31T24:00:00+01:00", u"2024-01-01 00:00:00.000"},
        {"1900-01-01", u"1900-01-01 00:00:00.000"},         {"1900-02-28T12:00", u"1900-02-28 12:00:00.000"},
        {"1900-03-01", u"1900-03-01 00:00:00.000"},         {"08:30", u"1900-01-00 08:30:00.000"},
        {"T23:59:59", u"1900-01-00 23:59:59.000"},
    };
    for (const auto& [stored, shown] : dates)
        EXPECT_EQ(ImportCell("<c t='d' s='2'><v>" + stored + "</v></c>").text, shown) << stored;
    // A day, hour or minute out of range, a dangling T or point, trailing text or a bare serial
    // number makes the whole value plain text, even under a date format.
    for (const std::string stored :
         {"2023-02-29", "2023-03-15T", "2023-03-15T25:00", "08:60", "08:30:15.", "45000", "2023-03-15 x"})
        EXPECT_EQ(ImportCell("<c t='d' s='2'><v>" + stored + "</v></c>").text,
                  std::u16string(stored.begin(), stored.end()));
    // Without a date format the stored text stays, where the serial number would show as
    // 45,000.00.
    EXPECT_EQ(ImportCell("<c t='d' s='1'><v>2023-03-15</v></c>").text, u"2023-03-15");
}

TEST(Cells, AWorkbookOfThe1904DateSystemCountsItsDatesFrom1904) {
    const TestWorkbook workbook = {
        .sheet = SheetData(RowOf("<c s='1'><v>43100.75</v></c><c s='2'><v>1.5</v></c><c s='3'><v>43100</v></c>"
                                 "<c s='1' t='d'><v>2022-01-01T18:00</v></c>")),
        .styles = NumberFormatStyles({"yyyy-mm-dd ddd h:mm", "[h]:mm", "0.00"}),
    };
    // The 1904 system moves a serial date by 1462 days: 43100 is 2017-12-31 in one and 2022-01-01
    // in the other. The elapsed 36:00, the plain number and the ISO date must come out the same
    // under both.
    const std::pair<std::string, std::u16string> cases[] = {
        {"", u"2017-12-31 Sun 18:00"},
        {"<workbookPr/>", u"2017-12-31 Sun 18:00"},
        {"<workbookPr date1904='0'/>", u"2017-12-31 Sun 18:00"},
        {"<workbookPr date1904='1'/>", u"2022-01-01 Sat 18:00"},
        {"<workbookPr date1904='true' showObjects='none'/>", u"2022-01-01 Sat 18:00"},
    };
    for (const auto& [properties, date] : cases) {
        Parts parts = workbook.MakeParts();
        std::string& book = parts.at("xl/workbook.xml");
        // The text must contain <sheets>, because insert throws when find returns npos.
        book.insert(book.find("<sheets>"), properties);
        const ImportResult result = ImportBytes(Zip(parts));
        // This has to stop the test on failure, since the document is dereferenced next.
        ASSERT_EQ(result.code, QV_OK) << properties;
        EXPECT_EQ(Grid(HostDocument::Read(*result.document), &Cell::text),
                  (Texts{{date, u"36:00", u"43100.00", u"2022-01-01 Sat 18:00"}}))
            << properties;
    }
}

TEST(Cells, RowsAndCellsNeverMoveBackwardsAndEmptyEndsAreTrimmed) {
    // A cell or row that points back takes the next free place: A1 after B1 lands in C1, and row 1
    // after row 2 becomes row 3. A2 inside row 1 does move down, but to column B, as A is taken.
    // A4294967299 is 2^32 + 3 and must not wrap to A3. A formula keeps its column even without a
    // value; empty cells at the ends do not.
    const std::pair<std::string, Texts> cases[] = {
        {RowOf(TextCell("C1", "a")) + RowOf(TextCell("", "b")), {{u"", u"", u"a"}, {u"b", u"", u""}}},
        {RowOf(TextCell("B1", "a") + TextCell("A1", "b") + TextCell("A4294967299", "c")), {{u"", u"a", u"b", u"c"}}},
        {"<row r='2'>" + TextCell("", "a") + "</row><row r='1'>" + TextCell("A1", "b") + "</row>",
         {{u""}, {u"a"}, {u"b"}}},
        {RowOf(TextCell("A1", "a") + TextCell("A2", "b")) + RowOf(TextCell("", "c")),
         {{u"a", u""}, {u"", u"b"}, {u"c", u""}}},
        {RowOf(TextCell("A1", "a") + "<c r='D1' s='0'/>") + "<row r='9'><c/></row>", {{u"a"}}},
        {RowOf("<c/><c><f>1</f></c>"), {{u"", u""}}},
        {RowOf("<c/>"), {}},
        {"<row r='2' xmlns:r='urn:r'><c r='C2' xmlns:r='urn:r'><v>1</v></c></row>",
         {{u"", u"", u""}, {u"", u"", u"1"}}},
    };
    for (const auto& [rows, texts] : cases)
        EXPECT_EQ(Grid(ImportSheet({SheetData(rows)}), &Cell::text), texts) << rows;
    // A negative style fails the whole import, unlike s='99', which is shown without a format.
    EXPECT_EQ(ImportBytes(Zip(TestWorkbook{SheetData(RowOf("<c s='-1'/>"))}.MakeParts())).code, QV_FAILED);
}

TEST(Cells, OnlyExternalHyperlinksInsideTheTableAreKept) {
    // On A1 the later link r1 replaces r0. B1 and C1 end up without one, as a target of NULL and a
    // mere location give none. E1 lies past the last column and must not widen the table, and D is
    // no cell reference.
    const HostDocument::Document document = ImportSheet({
        .sheet = SheetData(RowOf(TextCell("D1", "a"))) +
                 "<hyperlinks><hyperlink ref='A1' r:id='r0'/><hyperlink ref='A1:C1' r:id='r1'/><hyperlink ref='B1' "
                 "r:id='r2'/>"
                 "<hyperlink ref='C1' location='A1'/><hyperlink ref='D1' r:id='r0'/><hyperlink ref='E1' r:id='r0'/>"
                 "<hyperlink ref='D' r:id='r1'/></hyperlinks>",
        .hyperlinks = {"mailto:a%20b", "../b.html", "NULL"},
    });
    EXPECT_EQ(Grid(document, &Cell::hyperlink), (Texts{{u"../b.html", u"", u"", u"mailto:a%20b"}}));
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
