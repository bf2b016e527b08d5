/*
 * Builds zip archives in memory, damages chosen header fields, and checks which answer a caller
 * gets. Read opens the package, finds the part and extracts it, and folds the outcome into one
 * string, so a table row can expect either content or the stage that failed. Damage comes from a
 * callback given to BuildZip, or from ChangedEndRecord, whose result is appended behind a sound
 * archive.
 */
#include "package/zip_package.h"

#include <gtest/gtest.h>

#include <tuple>

#include "common/byte_order.h"
#include "common/unicode.h"
#include "package/part_lookup.h"
#include "support/fake_system.h"
#include "support/zip_builder.h"

namespace QuorvaneFilters::Packaging {
namespace {

using namespace Testing;
using enum CompressionMethod;

/// The part's content, or why there is none.
std::string Read(const Bytes& bytes, std::u16string_view name) {
    ZipPackage package;
    if (!package.Open(bytes))
        return "no package";
    const Part* part = FindPackagePart(package, name);
    if (part == nullptr)
        return "no part";
    Platform::GlobalBlock block;
    const ExtractStatus status = part->Extract(block);
    // An empty part must still yield a block, or it would read as a status instead of as empty
    // text.
    if (!block)
        return "status " + std::to_string(static_cast<int>(status));
    return {static_cast<const char*>(block.get()), part->Size()};
}

// Gives back the altered record alone. The package must end in its end record, with nothing behind
// it, since the last bytes are taken for it.
template <typename Change>
Bytes ChangedEndRecord(const Bytes& package, Change change) {
    auto end = LoadRecord<EndOfCentralDirectory>(&package[package.size() - sizeof(EndOfCentralDirectory)]);
    change(end);
    return BytesOf({reinterpret_cast<const char*>(&end), sizeof end});
}

TEST(ZipPackage, PartsAreFoundUnderTheSpellingsThatWritersProduce) {
    // Neither xl/Strings.xml nor XL/STRINGS.XML is exactly /xl/strings.xml, but the capitalized
    // file name is preferred, so the answer is s although S is listed first. Asking for
    // xl/strings.XML falls through to the first listed, S. A lone surrogate in the request meets
    // U+FFFD in the member's name, and É never matches é.
    const Bytes bytes = BuildZip({{"xl/a.xml", "first"},
                                  {"xl/a.xml", "second"},
                                  {"xl\\w\\b.xml", "b", Stored},
                                  {"XL/STRINGS.XML", "S"},
                                  {"xl/Strings.xml", "s"},
                                  {"Top.xml", "t"},
                                  {"xl/é\uFFFD.xml", "é"},
                                  {"empty", "", Stored},
                                  {"deflated", ""},
                                  {"[content_types].xml", "lower"},
                                  {"[CONTENT_TYPES].XML", "upper"}});
    // Without regard to case only when every other spelling misses, and then the member that is listed first.
    const std::pair<std::u16string_view, std::string> cases[] = {
        {u"/xl/a.xml", "first"},
        {u"xl/A.xml", "first"},
        {u"/xl/w/b.xml", "b"},
        {u"/xl/strings.xml", "s"},
        {u"/XL/STRINGS.XML", "S"},
        {u"/xl/é\xDC00.xml", "é"},
        {u"empty", ""},
        {u"deflated", ""},
        {u"/XL/a.xml", "first"},
        {u"/XL/W/B.XML", "b"},
        {u"xl/strings.XML", "S"},
        {u"top.xml", "t"},
        {u"[Content_Types].xml", "lower"},
        {u"/xl/", "no part"},
        {u"", "no part"},
        {u"/xl/é\xDC00.XML", "é"},
        {u"/xl/É\xDC00.xml", "no part"},
    };
    for (const auto& [name, content] : cases)
        EXPECT_EQ(Read(bytes, name), content) << ToUtf8(name);
}

TEST(ZipPackage, TheSearchPassesOverTrailingBytesAndUnsoundEndRecords) {
    const Bytes sound = BuildZip({{"a", "text"}});
    Bytes bytes = sound;
    for (const Bytes& more : {BytesOf("a comment"), ChangedEndRecord(sound, [](auto& end) { end.totalEntries = 0; }),
                              ChangedEndRecord(sound, [](auto& end) { end.totalEntries = 2; }),
                              ChangedEndRecord(sound, [](auto& end) { end.directoryOffset = 0xFFFFFFF0; }),
                              ChangedEndRecord(sound, [](auto& end) { end.directoryOffset = 1; })}) {
        // The bytes pile up from round to round, so the last search passes four unsound records
        // and the comment. The archive stays at the front, which keeps its offsets right.
        bytes.insert(bytes.end(), more.begin(), more.end());
        EXPECT_EQ(Read(bytes, u"a"), "text");
    }
    for (std::size_t size = 0; size < sound.size(); ++size)
        EXPECT_EQ(Read(Bytes(sound.begin(), sound.begin() + size), u"a"), "no package") << size;
}

TEST(ZipPackage, ForgedEndRecordsCannotMakeTheSearchQuadratic) {
    const Bytes sound = BuildZip(std::vector<ZipMember>(1000, {"a", "", Stored}));
    // Checking 1000 copies against 1000 entries each would take a million steps. The intact record
    // still lies before them, so the expected refusal means that the search gives up before
    // reaching it.
    const Bytes forged = ChangedEndRecord(sound, [](auto& end) { ++end.totalEntries; });
    Bytes bytes = sound;
    for (int i = 0; i < 1000; ++i)
        bytes.insert(bytes.end(), forged.begin(), forged.end());
    EXPECT_EQ(Read(bytes, u"a"), "no package");
}

TEST(ZipPackage, DamagedMembersAnswerTheirStatusAndLeaveNoBlock) {
    using Local = LocalHeader&;
    using Central = CentralEntry&;
    const std::string content(5000, 'x');
    // The numbers come from Extract; the last two rows fail earlier, in the lookup and in Open.
    // Offset 5040 lies inside the directory, which starts at 5031 after a 30-byte local header, a
    // one-byte name and 5000 stored bytes.
    const std::tuple<const char*, CompressionMethod, void (*)(Local, Central), std::string> cases[] = {
        {"deferred sizes", Deflated, [](Local l, Central) { l = {.flags = kDeferredSizesFlag, .nameLength = 1}; },
         content},
        {"version 4.5", Stored, [](Local, Central c) { c.versionNeeded = 45; }, "status 6"},
        {"method 9", Stored, [](Local, Central c) { c.method = CompressionMethod{9}; }, "status 6"},
        {"checksum", Deflated, [](Local l, Central) { ++l.sizes.crc; }, "status 7"},
        {"no data", Deflated,
         [](Local l, Central) {
             l.sizes = {0, 0, 10};
         },
         "status 5"},
        {"data cut off", Deflated, [](Local l, Central) { l.sizes.compressedSize -= 4; }, "status 5"},
        {"data too long", Deflated, [](Local l, Central) { --l.sizes.uncompressedSize; }, "status 5"},
        {"data past the end", Deflated, [](Local l, Central) { l.sizes.compressedSize = 9999; }, "status 5"},
        {"name past the end", Stored, [](Local l, Central) { l.extraLength = 9999; }, "no part"},
        {"header in the directory", Stored, [](Local, Central c) { c.localHeaderOffset = 5040; }, "no package"},
    };
    const FakeSystem system;
    for (const auto& [what, method, damage, answer] : cases)
        EXPECT_EQ(Read(BuildZip({{"a", content, method, damage}}), u"a"), answer) << what;
    EXPECT_EQ(system.liveAllocations, 0);
}

TEST(ZipPackage, AnImpossibleSizeIsRefusedBeforeAnythingIsAllocated) {
    FakeSystem system;
    // With every allocation failing, 4 shows that extraction asked for memory and 5 that it
    // refused the size first. Four stored bytes cannot make 100,000, nor can a few deflated ones,
    // as Deflate gives at most about 1032 bytes for each byte read.
    system.allocationFails = [] { return true; };
    const auto inflateClaim = [](LocalHeader& local, CentralEntry&) { local.sizes.uncompressedSize = 100'000; };
    for (const CompressionMethod method : {Stored, Deflated}) {
        EXPECT_EQ(Read(BuildZip({{"a", "text", method, inflateClaim}}), u"a"), "status 5");
        EXPECT_EQ(Read(BuildZip({{"a", "text", method}}), u"a"), "status 4");
    }
}

}  // namespace
}  // namespace QuorvaneFilters::Packaging
