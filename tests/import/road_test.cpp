// From a package to its parts: content types, relationships, the workbook part, and the failures on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <tuple>

#include "common/ascii.h"
#include "common/color.h"
#include "common/unicode.h"
#include "import/parsers/content_type_parser.h"
#include "import/parsers/part_names.h"
#include "support/fake_system.h"
#include "support/workbook_builder.h"
#include "support/zip_builder.h"

namespace QuorvaneFilters::Testing {
namespace {

using Names = std::vector<std::u16string>;

// Only the first match is replaced. Text that is not found makes the replacement throw, so a case
// cannot pass with its part unchanged.
void Replace(std::string& text, std::string_view from, std::string_view to) {
    text.replace(text.find(from), from.size(), to);
}

// An empty list and no list are different answers: a workbook whose only sheet has no name gives
// the first, and one that cannot be read as far as its sheets gives the second.
std::optional<Names> SheetNames(const Bytes& package) {
    return TakeList(GetDocumentPartNames(nullptr, nullptr, package.data(), static_cast<std::uint32_t>(package.size())));
}

TEST(Road, EveryInputFormAndBothDialectsGiveTheSameDocument) {
    // The counters have to exist before the first import, since the last line of the test expects
    // them to be back at zero.
    const FakeSystem system;
    TestWorkbook workbook = EverythingWorkbook();
    const Bytes package = Zip(workbook.MakeParts());
    const std::optional<Bytes> document = ImportBytes(package).document;
    const HostDocument::Cell cell = HostDocument::Read(document.value()).rows.at(0).at(0);
    EXPECT_EQ(std::tuple(cell.text, cell.hyperlink), std::tuple(u"text", u"mailto:a"));
    EXPECT_NE(cell.runs.at(0).color, SystemTextColor) << "the theme gives it another";

    HGLOBAL out = nullptr;
    HGLOBAL block = MakeBlock(package);
    FakeFile file = {package};
    EXPECT_EQ(TakeList(GetDocumentPartNames(nullptr, &file, nullptr, 0)), Names{u"Sheet1"});
    // The file has been read once already for its sheet names, so the import must cope with one
    // that was used before. Both forms have to give the same bytes as the package in memory.
    for (const auto& [hData, hFile] : {std::pair<HGLOBAL, HANDLE>{block, nullptr}, {nullptr, &file}}) {
        EXPECT_EQ(QV_Import(hData, hFile, nullptr, &out, nullptr), QV_OK);
        EXPECT_EQ(TakeBlock(out), document);
    }
    // The block was the input of an import above and is used again here, so the import must leave
    // it usable for its caller.
    EXPECT_EQ(TakeList(GetDocumentPartNames(block, nullptr, nullptr, 0)), Names{u"Sheet1"});
    // The same workbook is now written in the strict dialect and must give an identical document.
    workbook.strict = true;
    EXPECT_EQ(ImportBytes(Zip(workbook.MakeParts())).document, document);
    EXPECT_EQ(system.liveAllocations + system.liveLocks, 0);
}

TEST(Road, ASheetIsChosenByItsExactNameAndOnlyThePageSizeIsWrittenBack) {
    Parts parts = TestWorkbook{.sheet = "<pageSetup paperSize='1' orientation='landscape'/>"}.MakeParts();
    // Both new sheets come ahead of Sheet1. The hidden one is still listed, with its entity
    // decoded to R&D, and the one without a name is not.
    Replace(parts["xl/workbook.xml"], "<sheets>", "<sheets><sheet name='R&amp;D' state='hidden'/><sheet name=''/>");
    const Bytes package = Zip(parts);
    EXPECT_EQ(SheetNames(package), (Names{u"R&D", u"Sheet1"}));

    // A sheet without a name is left out of the list, but it is still the first one.
    Parts nameless = TestWorkbook{.sheet = SheetData(RowOf(TextCell("A1", "a")))}.MakeParts();
    Replace(nameless["xl/workbook.xml"], "name='Sheet1'", "");
    EXPECT_EQ(SheetNames(Zip(nameless)), Names{});
    EXPECT_EQ(HostDocument::Read(ImportBytes(Zip(nameless)).document.value()).rows.at(0).at(0).text, u"a");

    // The first sheet names no part.
    const std::pair<const char16_t*, QvResult> cases[] = {{u"Sheet1", 0}, {u"sheet1", 9}, {u"Sheet", 9}, {u"", 9}};
    for (const auto& [name, code] : cases) {
        FilterSettings settings;
        // Filling the settings with a pattern makes a write to a field that should stay as it was
        // show up in the comparison of bytes below.
        std::memset(&settings, 0x5A, sizeof settings);
        settings.inputLength = static_cast<std::uint32_t>(package.size());
        settings.deviceContext = nullptr;
        settings.sheetName = name;
        FilterSettings expected = settings;
        if (code == QV_OK) {
            // Paper size 1 is Letter, 8.5 by 11 inches. At 1440 twips to the inch that is 12240 by
            // 15840, and landscape makes the longer side the width.
            expected.pageWidth = 15840;
            expected.pageHeight = 12240;
        }
        HGLOBAL out = nullptr;
        EXPECT_EQ(QV_Import(nullptr, nullptr, package.data(), &out, &settings), code) << ToUtf8(name);
        // When the import fails, the expected settings are the ones passed in, so nothing may have
        // been written back.
        EXPECT_EQ(std::memcmp(&settings, &expected, sizeof settings), 0);
        TakeBlock(out);
    }
}

TEST(Road, WhatIsMissingDecidesTheAnswer) {
    using Change = std::function<void(Parts&)>;
    // The functions copy the pointers that they are given. These point to string literals, so they
    // are still valid when the table is walked.
    const auto without = [](const char* name) -> Change { return [=](Parts& parts) { parts.erase(name); }; };
    const auto changing = [](const char* name, const char* from, const char* to) -> Change {
        return [=](Parts& parts) { Replace(parts[name], from, to); };
    };
    constexpr bool kListed = true;
    // The last column says whether the sheet names can still be listed. That needs the parts up to
    // the workbook and its relationships, so a lost theme or style part fails the import but not
    // the list. A workbook without sheets still gives a list, and missing sheet relationships do
    // no harm at all.
    const std::tuple<const char*, Change, QvResult, bool> cases[] = {
        {"content types", without("[Content_Types].xml"), 9, !kListed},
        {"package relationships", without("_rels/.rels"), 1, !kListed},
        {"office document", changing("_rels/.rels", "/officeDocument'", "/styles'"), 1, !kListed},
        {"workbook", without("xl/workbook.xml"), 9, !kListed},
        {"workbook relationships", without("xl/_rels/workbook.xml.rels"), 9, !kListed},
        {"sheets", changing("xl/workbook.xml", "<sheet ", "<other "), 1, kListed},
        {"sheet", without("xl/sheet.xml"), 9, kListed},
        {"sheet's text", [](Parts& parts) { parts["xl/sheet.xml"] = ""; }, 9, kListed},
        {"sheet relationships", without("xl/_rels/sheet.xml.rels"), 0, kListed},
        {"theme", without("xl/theme.xml"), 9, kListed},
        {"styles", without("xl/styles.xml"), 9, kListed},
        {"shared strings", without("xl/strings.xml"), 9, kListed},
        {"end of a shared string", changing("xl/strings.xml", "<si>", "<si><si>"), 9, kListed},
        {"link", without("xl/link0.xml"), 9, kListed},
        {"link's relationship", changing("xl/workbook.xml", "'link0'", "'link7'"), 9, kListed},
        {"link's path", without("xl/_rels/link0.xml.rels"), 9, kListed},
    };
    for (const auto& [missing, change, code, isListed] : cases) {
        // Each case starts from a fresh workbook, so the changes do not add up.
        Parts parts = EverythingWorkbook().MakeParts();
        change(parts);
        const ImportResult result = ImportBytes(Zip(parts));
        EXPECT_EQ(result.code, code) << missing;
        EXPECT_EQ(result.document.has_value(), code == QV_OK) << missing;
        EXPECT_EQ(SheetNames(Zip(parts)).has_value(), isListed) << missing;
    }
    // Only the checksum in the local header is altered. Damage is reported as a read error, with a
    // code of its own, and not as a missing part.
    const auto damage = [](Packaging::LocalHeader& local, Packaging::CentralEntry&) { ++local.sizes.crc; };
    EXPECT_EQ(ImportBytes(BuildZip({{.name = "[Content_Types].xml", .content = "<a/>", .damage = damage}})).code,
              QV_READ_ERROR);
}

TEST(Road, RelationshipPartsMayHaveAnotherExtension) {
    Parts parts;
    // The name loses its last four letters and keeps the dot, so workbook.xml.rels becomes
    // workbook.xml.links.
    for (const auto& [name, content] : EverythingWorkbook().MakeParts())
        parts[name.ends_with(".rels") ? name.substr(0, name.size() - 4) + "links" : name] = content;
    // The content types have to declare the new extension, because it is their entry that makes
    // such a part a relationship part.
    Replace(parts["[Content_Types].xml"], "'rels'", "'links'");
    // Taking the value on the left throws if that import failed, so two failures cannot pass as
    // equal documents.
    EXPECT_EQ(ImportBytes(Zip(parts)).document.value(), ImportBytes(Zip(EverythingWorkbook().MakeParts())).document);
}

TEST(Road, PartsAreFoundWithoutRegardToTheCaseOfTheirNames) {
    const Parts parts = EverythingWorkbook().MakeParts();
    Parts stored;
    for (const auto& [name, content] : parts) {
        std::string spelling = name;
        // The separators change as well as the case: xl/workbook.xml is stored as XL\WORKBOOK.XML.
        // The contents stay as they are, so the relationships still use the old spelling.
        std::ranges::transform(spelling, spelling.begin(), [](char c) { return c == '/' ? '\\' : ToAsciiUpper(c); });
        stored[spelling] = content;
    }
    EXPECT_EQ(ImportBytes(Zip(stored)).document.value(), ImportBytes(Zip(parts)).document);
    EXPECT_EQ(SheetNames(Zip(stored)), Names{u"Sheet1"});
}

TEST(Road, PartsMayBeInUtf16WithoutAByteOrderMark) {
    const Parts parts = EverythingWorkbook().MakeParts();
    // The character A becomes the bytes 41 00, or 00 41 when the high byte comes first. Only the
    // contents are widened, and the names of the parts remain ASCII.
    for (const bool bigEndian : {false, true}) {
        Parts wide;
        for (const auto& [name, content] : parts) {
            // The parts are ASCII, and only a declaration tells UTF-16 without a mark.
            for (const char c : content.starts_with("<?") ? content : "<?xml version='1.0'?>" + content)
                wide[name] += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        }
        EXPECT_EQ(ImportBytes(Zip(wide)).document.value(), ImportBytes(Zip(parts)).document) << bigEndian;
    }
}

TEST(Road, TargetsAreResolvedAgainstTheirDirectory) {
    // A step up removes one directory, and those that find none left are kept. From /a/ the first
    // of three removes a, the other two stay, and c is undone by the step after it, which gives
    // /../../b/d. A target that starts with a slash, or one with no base, comes back untouched,
    // steps and all.
    const std::tuple<std::u16string_view, std::u16string_view, std::u16string> cases[] = {
        {u"/xl/drawings/", u"../media/a.png", u"/xl/media/a.png"},
        {u"/xl/", u"././a.xml", u"/xl/a.xml"},
        {u"/xl/", u".", u"/xl/"},
        {u"/xl/", u"/b/../c", u"/b/../c"},
        {u"/xl/", u"", u""},
        {u"/a/", u"../../../b/c/../d", u"/../../b/d"},
        {u"/a/b/", u"..", u"/a/"},
        {u"/x/", u"../..", u"/.."},
        {u"", u"a/../b/c/../d", u"a/../b/c/../d"},
    };
    for (const auto& [base, target, name] : cases)
        EXPECT_EQ(Import::Parsers::ResolveRelationshipTarget(base, target), name) << ToUtf8(target);
}

TEST(Road, ContentTypesDropWhatTheyDoNotKnowAndFoldImageAliases) {
    using namespace Import::Parsers;
    // Of four entries one is left. The empty extension and the unknown type are dropped, and the
    // last entry resets the default namespace, so it is no longer an element of this vocabulary.
    Bytes markup = BytesOf(
        "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
        "<Default Extension='' ContentType='text/xml'/><Default Extension='a' ContentType='text/unheard-of'/>"
        "<Override PartName='/b' ContentType='image/x-ms-bmp'/><Default xmlns='' Extension='c' ContentType='text/xml'/>"
        "</Types>");
    // The ceiling is the largest possible size, so that memory plays no part here. It and the
    // arena are declared before the list and the parser that are built on them, and so outlive
    // both.
    MemoryCeiling memory(SIZE_MAX);
    Arena names;
    ContentTypeList entries(memory);
    ContentTypeParser parser(entries, names);
    ParseXmlPart(parser, markup);
    // The checks that follow index the first entry, so the test stops here if there is none.
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].name, u"/b");
    // The bitmap type in the markup is an alias, and it must get the id of the type that it stands
    // for.
    EXPECT_EQ(static_cast<int>(entries[0].type), ContentTypeTable.IdOf(u"image/x-bmp"));
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
