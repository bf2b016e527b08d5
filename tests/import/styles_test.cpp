/*
 * Imports small sheets with hand-written style markup and checks the fonts, colors, fills,
 * borders, alignment and number formats that reach the host document. The simpler tests go through
 * helpers that import one text cell with one cell format; the others build a whole row, so that
 * several formats or runs are compared in one import. Many cases turn on order: which of two
 * entries with one id counts, what a format takes from its style, and what a list held when a
 * style was read. The last test imports one package before and after a very different one, to show
 * that no state passes between imports.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "common/color.h"
#include "common/unicode.h"
#include "support/fake_system.h"
#include "support/workbook_builder.h"

namespace QuorvaneFilters::Testing {
namespace {

using HostDocument::Alignment;
using HostDocument::Cell;

// Theme colors are numbered by their place here, with the dark and light entry of each pair
// swapped: 0 is lt1, 1 is dk1, 2 is lt2 and 3 is dk2. The extension list takes no number, so
// accent1 is 4 and hlink is 6. The entries include faulty and surplus values on purpose: a color
// of three digits, a system color without a last value, and a second color in lt2.
constexpr const char* kColorScheme =
    "<dk1><sysClr val='windowText' lastClr='111111'/></dk1><lt1><sysClr val='window'/></lt1><extLst/>"
    "<dk2><sysClr val='captionText' lastClr='1F497D'/></dk2><lt2><srgbClr val='EEECE1'/><prstClr val='red'/></lt2>"
    "<accent1><srgbClr val='4F81BD'/></accent1><accent2><srgbClr val='FFF'/></accent2><hlink><sysClr "
    "val='grayText'/></hlink>";

/// A text cell with the first cell format of those styles.
Cell StyledCell(const std::string& styles, void* device = nullptr) {
    // The cell is returned by value, since the document it belongs to is a temporary. Without a
    // device the import has nothing to measure text with.
    return ImportSheet({.sheet = SheetData(RowOf(TextCell("A1", "a"))), .styles = styles, .colorScheme = kColorScheme},
                       device)
        .rows.at(0)
        .at(0);
}

// The only cell format points to the only font, and the plain text of the cell makes a single run,
// so the first run shows that font.
HostDocument::Run RunInFont(const std::string& properties) {
    return StyledCell("<fonts><font>" + properties + "</font></fonts><cellXfs><xf fontId='0'/></cellXfs>").runs.at(0);
}

/// Face, height, weight, then italic, underline, strike-out and script as four digits.
std::string Describe(const HostDocument::Run& run) {
    // Heights are negative and in twentieths of a point, so 11 points read as -220. Underline and
    // script are numbers rather than flags: 2 stands for a double underline or a subscript.
    const HostDocument::Font& font = run.font;
    return ToUtf8(font.face) + " " + std::to_string(font.height) + " " + std::to_string(font.weight) + " " +
           std::to_string(font.italic) + std::to_string(font.underline) + std::to_string(font.strikeOut) +
           std::to_string(run.script);
}

TEST(Styles, FontPropertiesChangeTheDefaultFontInTurn) {
    // Later properties override earlier ones, and values that cannot be used change nothing: a
    // size of 0, a missing name and an unknown underline leave what was there. 10.57 points are
    // 211.4 twentieths and become -211. A size that is too large stops at -32767, and a face name
    // is cut to 31 characters, which with its final zero fill the 32 of a Windows font record.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Calibri -220 400 0000"},
        {"<b/><i/><u/><strike/><sz val='10.57'/><name val='Arial'/>", "Arial -211 700 1110"},
        {"<b/><b val='0'/><i/><i val='maybe'/><sz val='0'/><name/>", "Calibri -220 400 1000"},
        {"<u val='doubleAccounting'/><u val='wavy'/><vertAlign val='subscript'/>", "Calibri -220 400 0202"},
        {"<vertAlign val='superscript'/><sz val='1e300'/><name val='" + std::string(40, 'x') + "'/>",
         std::string(31, 'x') + " -32767 400 0001"},
    };
    for (const auto& [properties, font] : cases)
        EXPECT_EQ(Describe(RunInFont(properties)), font) << properties;
}

TEST(Styles, ColorsComeByIndexByValueOrFromTheTheme) {
    // Expected colors have red in the lowest byte, so FF0000 in the markup is 0x0000FF here. A
    // malformed rgb wins over a valid index and gives the text color, while a malformed tint is
    // ignored. A tint of 0.4 moves each channel 40% of the way to 255: 0x4F is 79, and 79 + 0.4 ×
    // 176 = 149, or 0x95. Theme numbers outside the scheme give the text color.
    const std::pair<std::string, Color> cases[] = {
        {"rgb='FFFF0000'", 0x0000FF},
        {"rgb='00FF00'", 0x00FF00},
        {"indexed='2' rgb='12345'", SystemTextColor},
        {"indexed='65'", SystemWindowColor},
        {"indexed='64' tint='0.5'", 0x808080},
        {"indexed='4' tint='0.5x'", 0xFF0000},
        {"theme='0'", kWhite},
        {"theme='1'", kBlack},
        {"theme='2'", 0xE1ECEE},
        {"theme='3'", 0x7D491F},
        {"theme='4' tint='0.4'", 0xD7B395},
        {"theme='5'", SystemTextColor},
        {"theme='6'", 0x7F7F7F},
        {"theme='7'", SystemTextColor},
        {"theme='-1'", SystemTextColor},
    };
    for (const auto& [attributes, color] : cases)
        EXPECT_EQ(RunInFont("<color " + attributes + "/>").color, color) << attributes;
}

TEST(Styles, APatternBecomesAFlatColor) {
    // The pattern sets the share of the foreground in a mix with the background. The gray125
    // pattern is one eighth black on white, 255 × 0.875 = 223 or 0xDF, and lightGray is a quarter,
    // which gives 0xBF. darkGray is three quarters of blue on black, so only the blue byte is
    // left, at 0xBF. Without a pattern type the foreground does not count.
    const std::pair<std::string, Color> cases[] = {
        {"patternType='solid'><fgColor rgb='FF0000'/>", 0x0000FF},
        {"patternType='solid'>", kBlack},
        {"patternType='gray125'>", 0xDFDFDF},
        {"patternType='lightGray'><fgColor indexed='64'/><bgColor indexed='65'/>", 0xBFBFBF},
        {"patternType='darkGray'><fgColor rgb='0000FF'/><bgColor rgb='000000'/>", 0xBF0000},
        {"patternType='none'><fgColor rgb='FF0000'/>", SystemWindowColor},
        {"><fgColor rgb='FF0000'/>", SystemWindowColor},
    };
    for (const auto& [pattern, color] : cases) {
        // Each pattern holds the rest of the start tag as well as the child elements, so a case
        // can leave out the type and still name a color.
        const std::string fills = "<fills><fill><patternFill " + pattern + "</patternFill></fill></fills>";
        EXPECT_EQ(StyledCell(fills + "<cellXfs><xf fillId='0'/></cellXfs>").frame.background, color) << pattern;
    }
}

TEST(Styles, AFormatInheritsFromItsStyleAndItsFlagsDecideWhatApplies) {
    // Code 164 is given twice, and the first one must count. The only style uses the bold font,
    // the red fill and the first border, so a value that comes from it differs from the default.
    // The diagonal line has no place among the four widths.
    const std::string lists =
        "<numFmts><numFmt numFmtId='2' formatCode='0%'/><numFmt numFmtId='164' formatCode='#'/>"
        "<numFmt numFmtId='164' formatCode='0'/></numFmts>"
        "<fonts><font/><font><b/></font></fonts>"
        "<fills><fill/><fill><patternFill patternType='solid'><fgColor indexed='2'/></patternFill></fill></fills>"
        "<borders><border><start style='thin'/><top style='mediumDashed'/><end style='double'/><diagonal "
        "style='thin'/></border>"
        "<border><left style='none'/><top><color indexed='2'/></top></border></borders>"
        "<cellStyleXfs><xf fontId='1' fillId='1' borderId='0' numFmtId='2'>"
        "<alignment horizontal='centerContinuous' vertical='top' indent='2'/></xf></cellStyleXfs>";
    // The widths are in the order left, top, right, bottom, and the color taken is that of the
    // top. A cell without a number format is written as none.
    const auto properties = [&](const std::string& xf) {
        const Cell cell = StyledCell(lists + "<cellXfs>" + xf + "</cellXfs>");
        return std::tuple(cell.runs.at(0).font.weight, cell.frame.background, cell.frame.borderWidths,
                          cell.frame.borderColors[1], cell.numberFormat.value_or(u"none"), cell.alignment,
                          cell.frame.verticalAlignment, cell.indent);
    };
    using Properties = decltype(properties(""));
    // The first format names a font that does not exist and an empty fill, so both stay as in the
    // style, while id 0 removes the style's percent code. In the second, attributes of a foreign
    // namespace are ignored. The third merges borders side by side: left is switched off, top gets
    // a color but keeps its width of 30, and right stays at 45. The last has no valid style and
    // its flags switch off everything but the number format.
    const std::pair<std::string, Properties> cases[] = {
        {"<xf xfId='0' fontId='7' fillId='0' numFmtId='0'/>",
         {700, 0xFF, {15, 30, 45, 0}, SystemTextColor, u"none", Alignment::Center, 0, 300}},
        {"<xf xmlns:z='urn:z' xfId='0' z:xfId='1' fontId='0' z:fontId='7'/>",
         {400, 0xFF, {15, 30, 45, 0}, SystemTextColor, u"0%", Alignment::Center, 0, 300}},
        {"<xf xfId='0' fontId='0' borderId='1' numFmtId='164'><alignment horizontal='justify' "
         "vertical='distributed'/></xf>",
         {400, 0xFF, {0, 30, 45, 0}, 0xFF, u"#", Alignment::Justified, 1, 300}},
        {"<xf xfId='1' fontId='1' fillId='1' borderId='0' numFmtId='2' applyFont='0' applyFill='0' applyBorder='0' "
         "applyNumberFormat='0' applyAlignment='0'><alignment horizontal='right' vertical='top' indent='2'/></xf>",
         {400, SystemWindowColor, {}, SystemTextColor, u"0%", Alignment::Left, 0, 0}},
    };
    for (const auto& [xf, expected] : cases)
        EXPECT_EQ(properties(xf), expected) << xf;
}

// Some writers number their own codes from 0; only where the workbook gives id 0 no code is it General.
TEST(Styles, Id0IsTheWorkbooksOwnCodeOrElseGeneralWhichUndoesTheStylesFormat) {
    // The value is the same in all cases, so the text alone tells which code was used. The flag
    // tells whether the host gets a code, which it does not for General.
    const auto shown = [](const std::string& ownCodes, const std::string& styleId, const std::string& attributes) {
        const std::string styles = "<numFmts>" + ownCodes +
                                   "<numFmt numFmtId='164' formatCode='0.0'/></numFmts>"
                                   "<cellStyleXfs><xf numFmtId='" +
                                   styleId + "'/></cellStyleXfs><cellXfs><xf xfId='0' " + attributes + "/></cellXfs>";
        const Cell cell = ImportSheet({SheetData(RowOf("<c><v>543</v></c>")), styles}).rows.at(0).at(0);
        return std::pair(cell.text, cell.numberFormat.has_value());
    };
    const std::string zero = "<numFmt numFmtId='0' formatCode='0.00'/>";
    const std::string date = "<numFmt numFmtId='0' formatCode='dd\\.mm\\.yyyy'/>";
    // Id 9 is the built-in percent code, so 54300% means that the style's format was kept. That
    // happens when the cell's id is unknown, is not a number or is left out. With a date code the
    // serial number 543 is 26 June 1901.
    const std::tuple<std::string, std::string, std::string, std::pair<std::u16string, bool>> cases[] = {
        {"", "9", "numFmtId='0'", {u"543", false}},
        {"", "0", "", {u"543", false}},
        {"", "9", "numFmtId='77'", {u"54300%", true}},
        {zero, "9", "numFmtId='0'", {u"543.00", true}},
        {zero, "0", "", {u"543.00", true}},
        {zero, "9", "", {u"54300%", true}},
        {zero, "9", "numFmtId='77'", {u"54300%", true}},
        {zero, "9", "numFmtId='General'", {u"54300%", true}},
        {zero, "0", "numFmtId='164'", {u"543.0", true}},
        {date, "9", "numFmtId='0'", {u"26.06.1901", true}},
    };
    for (const auto& [ownCodes, styleId, attributes, expected] : cases)
        EXPECT_EQ(shown(ownCodes, styleId, attributes), expected) << ownCodes << " " << styleId << " " << attributes;
}

// A workbook may give a built-in id a code of its own, and then that is the id's code, for its text, for the code the
// host gets and for whether the cell is a date. An id given twice keeps its first code, and one that it leaves out or
// gives an empty code keeps its built-in row.
TEST(Styles, AWorkbooksOwnCodeForABuiltInIdIsThatIdsCode) {
    // The codes deliberately change the kind of a format: id 22 is normally a date and time and id
    // 49 is text, and here both are plain numbers. The last three cell formats test a code that
    // comes through a style, with and without an id of their own.
    const std::string styles =
        "<numFmts><numFmt numFmtId='1' formatCode='#,##0.00;[Red]\\-#,##0.00'/>"
        "<numFmt numFmtId='2' formatCode='#,##0.00%'/><numFmt numFmtId='14' formatCode='dd\\.mm\\.yyyy'/>"
        "<numFmt numFmtId='22' formatCode='0.000'/><numFmt numFmtId='49' formatCode='0.0'/>"
        "<numFmt numFmtId='1' formatCode='0'/><numFmt numFmtId='3' formatCode=''/></numFmts>"
        "<cellStyleXfs><xf numFmtId='2'/><xf numFmtId='10'/></cellStyleXfs>"
        "<cellXfs><xf numFmtId='1'/><xf numFmtId='2'/><xf numFmtId='14'/><xf numFmtId='22'/><xf numFmtId='49'/>"
        "<xf numFmtId='3'/><xf numFmtId='15'/><xf xfId='0'/><xf xfId='1'/><xf xfId='0' numFmtId='4'/></cellXfs>";
    // The code for the host is kept apart from the text, because the two can differ. For id 1 the
    // host gets only the first section, although the text of a negative number is formed with the
    // second.
    struct Case {
        int style;
        std::string value;
        std::u16string text;
        std::u16string hostCode;
        bool isNumeric;
    };
    const Case cases[] = {
        {0, "258961.620007466", u"258,961.62", u"#,##0.00", true},
        {0, "-2.5", u"-2.50", u"#,##0.00", true},
        {1, "0.318725099601594", u"31.87%", u"#,##0.00%", true},
        {2, "42737", u"02.01.2017", u"dd\\.mm\\.yyyy", false},
        {3, "42737.5", u"42737.500", u"0.000", true},
        {4, "5", u"5.0", u"0.0", true},
        {5, "1234.5", u"1,235", u"#,##0", true},
        {6, "42737", u"2-Jan-17", u"d-mmm-yy", false},
        {7, "0.5", u"50.00%", u"#,##0.00%", true},
        {8, "0.5", u"50.00%", u"0.00%", true},
        {9, "1234.5", u"1,234.50", u"#,##0.00", true},
    };
    std::string cells;
    for (const Case& item : cases)
        cells += "<c s='" + std::to_string(item.style) + "'><v>" + item.value + "</v></c>";
    const std::vector<Cell> row = ImportSheet({SheetData(RowOf(cells)), styles}).rows.at(0);
    // The loop indexes the cases by the cells of the row, so the counts must agree before it
    // starts.
    ASSERT_EQ(row.size(), std::size(cases));
    for (std::size_t i = 0; i < row.size(); ++i) {
        const Case& item = cases[i];
        EXPECT_EQ(std::tuple(row[i].text, row[i].numberFormat.value_or(u"none"), row[i].isNumeric),
                  std::tuple(item.text, item.hostCode, item.isNumeric))
            << item.style << " " << item.value;
    }
}

// A built-in row that a style found before the numFmts were read does not keep the workbook's own code out.
TEST(Styles, AnOwnCodeGivenAfterItsBuiltInRowWasFoundIsStillTaken) {
    // The style comes ahead of the codes, so when it is read id 2 can only be the built-in 0.00.
    // The first cell uses the id directly and the second takes its format from the style.
    const std::string styles =
        "<cellStyleXfs><xf numFmtId='2'/></cellStyleXfs><numFmts><numFmt numFmtId='2' formatCode='0.0%'/></numFmts>"
        "<cellXfs><xf numFmtId='2'/><xf xfId='0'/></cellXfs>";
    const std::vector<Cell> row =
        ImportSheet({SheetData(RowOf("<c><v>0.25</v></c><c s='1'><v>0.25</v></c>")), styles}).rows.at(0);
    // The style itself keeps the row it found, as any format keeps what the lists held when it was read.
    EXPECT_EQ(row.at(0).text, u"25.0%");
    EXPECT_EQ(row.at(1).text, u"0.25");
}

TEST(Styles, RunsKeepTheirOwnFontsAndEqualNeighboursJoin) {
    // The third run has no text and must vanish, which makes b and c neighbours with equal fonts,
    // so they join into one run. The run e names no face and should take that of the default font.
    const std::string runs =
        "<r><t>a</t></r><r><rPr><b/></rPr><t>b</t></r><r><rPr><i/></rPr></r><r><rPr><b/></rPr><t>c</t></r>"
        "<r><rPr><rFont val='Calibri'/><sz val='9'/></rPr><t>d</t></r><r><rPr><sz val='9'/></rPr><t>e</t></r>";
    const auto document = ImportSheet({
        .sheet = SheetData(RowOf("<c t='s'><v>0</v></c><c t='inlineStr'><is>" + runs + "</is></c>")),
        .styles = "<fonts><font><name val='Normal'/><sz val='10.5'/><i/></font></fonts><cellStyleXfs><xf/><xf "
                  "fontId='0'/></cellStyleXfs>"
                  "<cellStyles><cellStyle builtinId='0' xfId='0'/><cellStyle builtinId='0' xfId='1'/></cellStyles>",
        .sharedStrings = "<si>" + runs + "</si>",
    });
    std::vector<std::vector<std::string>> described;
    // Each cell gives a list of its runs, so one comparison covers their texts, their fonts and
    // where they were joined. A run with properties of its own takes only the face from the
    // default font: its height starts again at 11 points and it is not italic.
    for (const Cell& cell : document.rows.at(0)) {
        described.emplace_back();
        for (const HostDocument::Run& run : cell.runs)
            described.back().push_back(ToUtf8(run.text) + ": " + Describe(run));
    }
    // A run of a shared string starts from the workbook's own default font, though the styles are read after it.
    const std::vector<std::string> runsOfOneString = {"a: Normal -210 400 1000", "bc: Normal -220 700 0000",
                                                      "d: Calibri -180 400 0000", "e: Normal -180 400 0000"};
    // The first cell uses the shared string and the second has the same runs inline, and both must
    // come out alike.
    EXPECT_EQ(described, (std::vector{runsOfOneString, runsOfOneString}));
}

TEST(Styles, NothingOfOneImportIsLeftForTheNext) {
    const FakeSystem system;
    const std::string indented = "<cellXfs><xf><alignment indent='2'/></xf></cellXfs>";
    const Bytes plain =
        Zip(TestWorkbook{SheetData(RowOf(TextCell("A1", "a") + TextCell("B1", "b", 1))), indented}.MakeParts());
    // This document is the reference for the last line, so it has to be made before the other
    // workbook is imported.
    const std::optional<Bytes> before = ImportBytes(plain).document;

    // The device gives 165 for three spaces in Arial at 20 points and 1 for anything else, so a
    // wrong font or height would show at once in the indent.
    FakeDevice device = [](std::u16string_view face, int height, std::u16string_view text) {
        return face == u"Arial" && height == -400 && text == u"   " ? 165 : 1;
    };
    // This workbook changes the default font, the column width and the row height, which are
    // settings that would show in the next document if any of them were kept.
    const TestWorkbook other = {
        "<sheetFormatPr baseColWidth='20' defaultRowHeight='40'/>" + SheetData(RowOf(TextCell("A1", "a"))),
        "<fonts><font><name val='Arial'/><sz val='20'/></font></fonts><cellStyleXfs><xf fontId='0'/></cellStyleXfs>" +
            indented + "<cellStyles><cellStyle builtinId='0' xfId='0'/></cellStyles>"};
    // Two steps of the measured 165 make 330. Without a device the same indent is 300, as in the
    // test of inherited formats, so a measure that was kept would alter the plain document below.
    EXPECT_EQ(ImportSheet(other, &device).rows.at(0).at(0).indent, 330);
    EXPECT_EQ(ImportBytes(plain).document, before.value());
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
