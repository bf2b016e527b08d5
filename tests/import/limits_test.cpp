// How rows are cut into chunks, and what is too much for a host document.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "import/in_time.h"
#include "support/fake_system.h"
#include "support/workbook_builder.h"
#include "support/zip_builder.h"

namespace QuorvaneFilters::Testing {
namespace {

/// A row whose text, with its paragraph mark, has that many units.
std::string RowOfUnits(std::size_t units) {
    // A count of 2 gives one letter and the mark. The count has to be at least 1, because 0 would
    // wrap around to the largest size and the string could not be built.
    return RowOf(TextCell("", std::string(units - 1, 'x')));
}

// Here the length leaves out the paragraph mark, unlike in RowOfUnits: a row that shows a string
// of 2000 characters comes to 2001 units.
std::string StringOf(std::size_t length) {
    return "<si><t>" + std::string(length, 'x') + "</t></si>";
}

TEST(Limits, AChunkClosesAt2000UnitsButNeverInsideAMerge) {
    // In the first case 1999 units leave the chunk open, so the row of 2 joins it, and the row of
    // 2000 then fills one alone. 1500 + 64034 = 65534 still fits together, while one unit more
    // makes the chunk close early, at 1500. The merge in the last case ties three rows of 72,002
    // units into one chunk, past both marks.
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
        // The second count differs in each case, so it is enough to tell which one failed.
        EXPECT_EQ(ImportSheet({SheetData(rows) + MergeCells({merge})}).rowsOfChunks, chunks) << units[1];
    }
}

// The far row has the largest number that a signed 32-bit integer holds, and the two rows after it
// have no number of their own, so counting on from it would overflow. The merge spans 16,384
// columns, yet the grid must come out as two rows of one cell.
TEST(Limits, FarCellsCostNothingWhileTheyAreEmpty) {
    const std::string far = "<row r='2147483647'><c r='ZZZZZZ2147483647' s='0'/></row><row/><row/>";
    const auto document = ImportSheet({SheetData(RowOfUnits(2) + far) + MergeCells({"A1:XFD2"})});
    EXPECT_EQ(Grid(document, &HostDocument::Cell::mergeFlags), (std::vector<std::vector<int>>{{0}, {2}}));
}

// Each row is 2 units, so a chunk closes after 1000 rows and has to count only about 1000 of the
// 66,000 fonts. An index over the whole sheet in 16 bits would wrap, and the last row would show
// font 463 instead of 65999.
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
    // The dashes are literal characters of the code, so they follow the two decimals unchanged and
    // the text is 304 characters long.
    EXPECT_EQ(document.rows.at(0).at(0).text, u"1.50" + std::u16string(300, u'-'));
}

TEST(Limits, FormattingWithLongCodesHasABudget) {
    // The piece has 11 characters, so 4454 of them make 48,994, and six spaces bring the code to
    // 49,000. A formatted date is as long as its code, since year, month and day keep their
    // widths.
    std::string dateCode = Repeated("yyyy-mm-dd ", 4454);
    dateCode.resize(49'000, ' ');
    TestWorkbook workbook = {.sheet = SheetData(Repeated(RowOf("<c s='1'><v>45000.5</v></c>"), 20'000)),
                             .styles = NumberFormatStyles({dateCode})};
    // 20,000 cells of 49,000 characters would be 980 million characters, from a sheet that packs
    // into very little.
    EXPECT_EQ(ImportInTime(Zip(workbook.MakeParts())).code, QV_FAILED);

    // Two cells with the same code go through, which shows that the total is what fails above and
    // not the length of the code.
    workbook.sheet = SheetData(Repeated(RowOf("<c s='1'><v>45000.5</v></c>"), 2));
    EXPECT_EQ(ImportSheet(workbook).rows.at(1).at(0).text.size(), dateCode.size());
}

// Three references in each of 5000 formulas name a path of 10,000 characters. Charging each
// reference would count 150 million characters, and the import has to succeed all the same.
TEST(Limits, APathIsChargedOnceForEachTextThatKeepsIt) {
    const std::string path(10'000, 'p');
    std::string rows;
    for (int row = 1; row <= 5000; ++row) {
        const std::string r = std::to_string(row);
        std::string cell = "<c r='D";
        cell.append(r).append("'><f>[1]Data!A").append(r).append("+[1]Data!B").append(r).append("+[1]Data!C").append(r);
        rows += RowOf(cell.append("</f></c>"));
    }
    const auto document = ImportSheet({.sheet = SheetData(rows), .externalBooks = {path}});
    // The cell is in column D and refers to A, B and C of its own row, which are 3, 2 and 1
    // columns to the left. In relative notation the formulas of all rows are therefore one and the
    // same text, so the first and the last row are compared with the same string.
    const std::u16string prefix = u"'[" + std::u16string(path.size(), u'p') + u"]Data'!R[0]C";
    const std::u16string formula = prefix + u"[-3]+" + prefix + u"[-2]+" + prefix + u"[-1]";
    EXPECT_EQ(document.rows.at(0).at(3).formula, formula);
    EXPECT_EQ(document.rows.at(4999).at(3).formula, formula);
}

// A search through 505 open paragraphs for each of 16,000,000 end tags would take about 8 billion
// steps, far too many for the time that ImportInTime allows.
TEST(Limits, StrayEndTagsCostNoWalkDownTheOpenElements) {
    // The paragraphs stop every stray end tag, and the end tags match none of them: the sheet packs into 64 KB.
    const std::string rows = RowOf(TextCell("A1", "a")) + Repeated("<p>", 505) + Repeated("</x>", 16'000'000);
    const ImportResult result = ImportInTime(Zip(TestWorkbook{SheetData(rows)}.MakeParts()));
    // The next line dereferences the document, which a failed import does not have, so the test
    // has to stop here.
    ASSERT_EQ(result.code, QV_OK);
    EXPECT_EQ(HostDocument::Read(*result.document).rows.at(0).at(0).text, u"a");
}

/// Attributes whose names all differ: plain ones, or prefixed ones that each come with the declaration of their prefix.
std::string ManyAttributes(std::size_t count, bool declared) {
    std::string attributes;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        // The first round gives a declaration of p0 and the attribute p0:val, so each count adds
        // two attributes here and one otherwise. The prefixes all stand for the same namespace and
        // the local names are all val: only the prefixes tell the names apart.
        if (declared)
            attributes.append(" xmlns:p").append(n).append("='u' p").append(n).append(":val='1'");
        else
            attributes.append(" a").append(n).append("='1'");
    }
    return attributes;
}

TEST(Limits, AnElementMayHaveManyAttributesButNotMillions) {
    // Each attribute cost a search of those before it, and the namespaces in force were not counted: one element of
    // millions took many seconds and most of the memory that an import may hold, and was imported.
    const std::string nested = Repeated("<ext" + ManyAttributes(2048, true) + ">", 60) + Repeated("</ext>", 60);
    // At the innermost of the 60 elements, 60 × 2048 = 122,880 declarations are in force at once,
    // and that must still pass. The other two cases put everything into a single element.
    const std::tuple<const char*, std::string, QvResult> cases[] = {
        {"60 nested elements of 2,048 prefixes and their declarations", nested, QV_OK},
        {"540,000 prefixes and their declarations", "<ext" + ManyAttributes(540'000, true) + "/>", QV_FAILED},
        {"1,100,000 plain attributes", "<ext" + ManyAttributes(1'100'000, false) + "/>", QV_FAILED},
    };
    const FakeSystem system;
    for (const auto& [what, before, code] : cases) {
        // The element stands ahead of the sheet data, so the text of A1 arrives only if the parser
        // gets through all of the attributes.
        const TestWorkbook workbook = {before + SheetData(RowOf(TextCell("A1", "a")))};
        const ImportResult result = ImportInTime(Zip(workbook.MakeParts()));
        ASSERT_EQ(result.code, code) << what;
        if (code == QV_OK) {
            EXPECT_EQ(HostDocument::Read(*result.document).rows.at(0).at(0).text, u"a") << what;
        }
    }
    // Two of the three imports fail partway, and they too must have given back what they
    // allocated.
    EXPECT_EQ(system.liveAllocations, 0);
}

TEST(Limits, WhatTheHostCannotCountFailsAndLeavesNoBlock) {
    const std::string sharedRow = RowOf("<c t='s'><v>0</v></c>");
    std::string formulas;
    // The first cell alone takes style 1, so the number format adds one more string to the 65,534
    // formulas, which all differ.
    for (int i = 0; i < 65'534; ++i)
        formulas += "<c s='" + std::to_string(i == 0) + "'><f>" + std::to_string(i) + "</f></c>";
    // Most cases lie just past a limit. CRXP is column 3 × 17576 + 18 × 676 + 24 × 26 + 16 =
    // 65,536, and 16,777,217 is 2^24 + 1. The merge down to A65536 keeps its rows in one chunk,
    // while rows of 2001 units each close a chunk of their own. 17,000 rows of 65,000 two-byte
    // characters come to 2.21 billion bytes.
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

TEST(Limits, OneLargeThingCannotBeNamedWithoutEnd) {
    // The text goes in before the first match. If the marker is absent, the insertion throws, so a
    // case cannot run with its markup unchanged.
    const auto insert = [](std::string& markup, std::string_view before, const std::string& more) {
        markup.insert(markup.find(before), more);
    };
    const auto linkTo = [](const std::string& id, const std::string& target) {
        return "<Relationship Type='http://purl.oclc.org/ooxml/officeDocument/relationships/externalLink' Id='" + id +
               "' Target='" + target + "'/>";
    };
    const std::string longText(60'000, 'x');
    TestWorkbook workbook = {.sheet = SheetData(RowOfUnits(2)), .externalBooks = {longText}};

    Parts links = workbook.MakeParts();
    // With these, 3001 references lead to one path of 60,000 characters, which would be 180
    // million characters if each kept a copy.
    insert(links["xl/workbook.xml"], "</externalReferences>", Repeated("<externalReference r:id='link0'/>", 3000));

    Parts directory = workbook.MakeParts();
    // The long text becomes a directory in the target of the link part, so the part and its
    // relationships have to be stored again under the longer path. Each of the 3000 short targets
    // then resolves to a name of more than 60,000 characters.
    insert(directory["xl/_rels/workbook.xml.rels"], "link0.xml", longText + "/");
    directory["xl/" + longText + "/link0.xml"] = directory["xl/link0.xml"];
    std::string& relationships = directory["xl/" + longText + "/_rels/link0.xml.rels"];
    relationships = directory["xl/_rels/link0.xml.rels"];
    insert(relationships, "</Relationships>", Repeated(linkTo("a", "b"), 3000));

    // A slash finds a backslash, so a member with six of them has 64 names.
    Parts spellings = workbook.MakeParts();
    spellings[Repeated("a\\", 6) + "a"] = "<a>" + std::string(1'000'000, 'x') + "</a>";
    // Each bit of the counter picks the separator at one of the six places: 0 gives backslashes
    // only and 63 slashes only. The 64 names all find the same member of a million characters, so
    // reading it anew for each would take 64 MB.
    for (int slashes = 0; slashes < 64; ++slashes) {
        std::string name = "/a";
        for (int i = 0; i < 6; ++i)
            name += (slashes >> i & 1) != 0 ? "/a" : "\\a";
        insert(spellings["xl/_rels/workbook.xml.rels"], "</Relationships>", linkTo(name, name));
        insert(spellings["xl/workbook.xml"], "</externalReferences>", "<externalReference r:id='" + name + "'/>");
    }

    // Bytes that do not deflate make the package large enough to hold all that the spellings read.
    Parts padded = spellings;
    // The fixed seed gives the same bytes in every run, so the size of the package does not vary.
    std::mt19937 noise(1);
    std::string& padding = padded["padding"];
    for (int i = 0; i < 100'000; ++i)
        padding += static_cast<char>(noise());

    // One formula names the book 3000 times; the final 1 completes the last addition.
    workbook.sheet = SheetData(RowOf("<c><f>" + Repeated("[1]S!A1+", 3000) + "1</f></c>"));
    const Parts references = workbook.MakeParts();
    std::string rows;
    // The row is absolute, so the formulas stay different texts when they are converted, and each
    // has to hold the path itself.
    for (int row = 1; row <= 3000; ++row)
        rows += RowOf("<c><f>[1]S!$A$" + std::to_string(row) + "</f></c>");
    // The last case calls MakeParts in the table below and takes this sheet, while the parts for
    // the references were made before the sheet was replaced.
    workbook.sheet = SheetData(rows);

    const std::pair<const char*, Parts> cases[] = {
        {"a path by links", links},           {"a directory by relationships", directory},
        {"a part by spellings", spellings},   {"a part by spellings in a large package", padded},
        {"a path by references", references}, {"a path by formulas", workbook.MakeParts()},
    };
    for (const auto& [what, parts] : cases)
        EXPECT_EQ(ImportInTime(Zip(parts)).code, QV_FAILED) << what;
}

// Shared strings that name a code page of two-byte characters and hold 240 MB of them, in a package of less than a
// megabyte: decoding them costs time in proportion to the bytes, and little of it for each.
TEST(Limits, ManyMegabytesOfTwoByteCharactersDecodeInTime) {
    // A sentence of six characters in Shift JIS, and the same in UTF-16.
    const std::string sentence = "\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x95\xB6\x8F\xCD";
    const std::u16string decoded = u"\u65E5\u672C\u8A9E\u306E\u6587\u7AE0";
    constexpr std::size_t kSentences = 100;
    constexpr std::size_t kBytes = 240'000'000;
    const std::string item = "<si><t>" + Repeated(sentence, kSentences) + "</t></si>";
    // An item is 7 + 1200 + 9 = 1216 bytes, so there are 197,368 repeats. The workbook already
    // holds the item once, which makes the indexes run from 0 to 197,368, and the number of
    // repeats is itself the index of the last string.
    const std::size_t items = kBytes / item.size();
    const std::string last = std::to_string(items);

    const TestWorkbook workbook = {.sheet = SheetData(RowOf("<c t='s'><v>0</v></c><c t='s'><v>" + last + "</v></c>")),
                                   .sharedStrings = "<meta charset='shift_jis'/>" + item};
    std::vector<ZipMember> members;
    for (const auto& [name, content] : workbook.MakeParts())
        members.push_back({name, content});
    ZipMember& strings = *std::ranges::find(members, "xl/strings.xml", &ZipMember::name);
    // The repeats go in just before the end tag of the list, behind the first item and the
    // declaration of the code page.
    strings.repeated = {strings.content.find("</sst>"), item, items};

    const Bytes package = BuildZip(members);
    EXPECT_LT(package.size(), 1'000'000U);
    const ImportResult result = ImportInTime(package);
    ASSERT_EQ(result.code, QV_OK);
    // The row is copied, because the document it is read from is a temporary that ends with this
    // statement.
    const auto row = HostDocument::Read(*result.document).rows.at(0);
    EXPECT_EQ(row.at(0).text, Repeated(decoded, kSentences));
    EXPECT_EQ(row.at(1).text, Repeated(decoded, kSentences));
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
