/*
 * Tests the frame around a filter: where the input comes from, who frees it, and how failures turn
 * into result codes. RecordingFilter stands in for a real filter behind RunImport and
 * RunGetDocumentPartNames, while other tests call the exported functions themselves. The fixture's
 * FakeSystem counts blocks and locks, so each fixture test also checks that nothing stays
 * allocated or locked. The last tests run calls on a very small stack.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "frame/qv_filter.h"
#include "support/fake_system.h"
#include "support/faults.h"
#include "support/host.h"
#include "support/small_stack.h"
#include "support/workbook_builder.h"

namespace QuorvaneFilters {
namespace {

using namespace Testing;

/// Notes the bytes that reach it and changes its settings, then does what the test says.
class RecordingFilter final : public QvFilter {
public:
    std::string received;
    void (*then)() = [] {};

private:
    FilterResult Import(Bytes data, HGLOBAL* /*out*/) override {
        received.assign(data.begin(), data.end());
        // Changed before `then` runs, so that a failure comes when the settings have already been
        // touched.
        settings.pageWidth = 1;
        then();
        return FilterResult::Ok;
    }
    HGLOBAL GetDocumentPartNames(Bytes data, PartKind /*kind*/) override {
        Import(data, nullptr);
        // Any non-null handle will do as a sign of success; the tests compare it with null and
        // never free it.
        return this;
    }
    FilterResult Export(Bytes, HGLOBAL*, std::uint32_t*) override { return FilterResult::NoExport; }
    void GetInfoFields4And8(std::uint32_t&, std::uint32_t&) const override {}
    std::uint16_t GetInfoField22() const override { return 0; }
    std::uint16_t GetInfoField16() const override { return 0; }
    std::uint16_t GetInfoField20() const override { return 0; }
    std::uint16_t GetInfoField18() const override { return 0; }
    std::uint16_t GetInfoField24() const override { return 0; }
};

class FilterFrame : public testing::Test {
protected:
    // Runs after each test, so a test must free the blocks that the calls under test leave with
    // it.
    void TearDown() override {
        EXPECT_EQ(system.liveAllocations, 0);
        EXPECT_EQ(system.liveLocks, 0);
    }

    /// What the filter received, or the result code.
    std::string Import(HGLOBAL block, HANDLE handle, const char* buffer, std::uint32_t inputLength) {
        // Starting from zero makes a later non-zero pageWidth the work of this very call.
        settings = {};
        settings.inputLength = inputLength;
        const QvResult result = filter.RunImport(block, handle, buffer, &out, &settings);
        return result == QV_OK ? filter.received : std::to_string(result);
    }

    FakeSystem system;
    // The file starts at position 2, so reading it yields "file" and not "a file".
    FakeFile file = {BytesOf("a file"), 2};
    RecordingFilter filter;
    FilterSettings settings{};
    HGLOBAL out = nullptr;
};

TEST_F(FilterFrame, ImportTakesABlockThenAFileThenABufferAndKeepsNone) {
    HGLOBAL block = MakeBlock(BytesOf("block"));
    // A length of 0 means the whole block, 3 cuts it to "blo", and 200 is held to the 5 bytes that
    // exist. The file ignores the length and is read to its end.
    EXPECT_EQ(Import(block, &file, "buffer", 0), "block");
    EXPECT_EQ(Import(block, &file, "buffer", 3), "blo");
    EXPECT_EQ(Import(block, &file, "buffer", 200), "block");
    EXPECT_EQ(Import(nullptr, &file, "buffer", 3), "file");
    EXPECT_EQ(Import(nullptr, &file, "buffer", 3), "1") << "the position is now at the end";
    HANDLE noFile = nullptr;
    // All bits set is the value of INVALID_HANDLE_VALUE, which must count as no file, just as null
    // does.
    std::memset(&noFile, 0xFF, sizeof noFile);
    EXPECT_EQ(Import(nullptr, noFile, "buffer", 3), "buf");
    EXPECT_EQ(Import(nullptr, nullptr, nullptr, 3), "9");
    EXPECT_EQ(filter.RunImport(block, nullptr, nullptr, nullptr, nullptr), QV_FAILED);
    // The block still has its content after several imports, so it has remained the caller's to
    // free.
    EXPECT_EQ(TakeBlock(block), BytesOf("block"));
}

TEST_F(FilterFrame, InputThatCannotBeReadHasItsCode) {
    HGLOBAL empty = MakeBlock({});
    HGLOBAL block = MakeBlock(BytesOf("block"));
    file.readable = false;
    system.locksFail = true;
    // Locks already fail here, yet the empty block gives 4 and not the 3 of a failed lock: the
    // size is looked at before locking.
    EXPECT_EQ(Import(empty, nullptr, nullptr, 0), "4");
    EXPECT_EQ(Import(block, nullptr, nullptr, 0), "3");
    EXPECT_EQ(Import(nullptr, &file, nullptr, 0), "4");
    // Listing frees the block that it cannot lock, but not the one without a size.
    EXPECT_EQ(filter.RunGetDocumentPartNames(block, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(filter.RunGetDocumentPartNames(empty, nullptr, nullptr, 0), nullptr);
    system.FreeBlock(empty);
}

TEST_F(FilterFrame, ListingFreesItsBlockAndPutsTheFilePositionBack) {
    // The length of 2 does not shorten a block when listing, unlike in an import. The test does
    // not free this block, so TearDown would notice if the call had not.
    EXPECT_NE(filter.RunGetDocumentPartNames(MakeBlock(BytesOf("block")), nullptr, nullptr, 2), nullptr);
    EXPECT_EQ(filter.received, "block");
    EXPECT_NE(filter.RunGetDocumentPartNames(nullptr, &file, nullptr, 0), nullptr);
    EXPECT_EQ(filter.received, "file");
    EXPECT_EQ(file.position, 2U);
    file.seekable = false;
    EXPECT_EQ(filter.RunGetDocumentPartNames(nullptr, &file, nullptr, 0), nullptr);
}

TEST_F(FilterFrame, FailuresBecomeCodesReleaseTheInputAndLeaveTheSettingsAlone) {
    std::vector<std::pair<void (*)(), std::string>> cases = {
        {[] { throw 0x10004; }, "4"},
        {[] { throw std::bad_alloc(); }, "3"},
        {[] { throw std::u16string(u"text"); }, "9"},
        {[] { throw std::runtime_error("other"); }, "9"},
    };
    // A machine fault can be tested only where the platform turns it into something that can be
    // caught.
    if (Platform::kCatchesMachineFaults)
        cases.emplace_back(CauseFault, "9");
    EXPECT_EQ(Import(nullptr, nullptr, "ok", 2), "ok");
    // Shows that a successful import does hand its settings back, without which the zeros below
    // would prove nothing. The unary plus passes a copy of the value, as EXPECT_EQ would otherwise
    // bind a reference to the member.
    EXPECT_EQ(+settings.pageWidth, 1U);
    for (const auto& [failure, code] : cases) {
        filter.then = failure;
        HGLOBAL block = MakeBlock(BytesOf("block"));
        EXPECT_EQ(Import(block, nullptr, nullptr, 0), code);
        EXPECT_EQ(+settings.pageWidth, 0U);
        // The failed import has left the block with its caller. Listing takes it over and must
        // free it even though it fails too.
        EXPECT_EQ(filter.RunGetDocumentPartNames(block, nullptr, nullptr, 0), nullptr);
    }
}

TEST_F(FilterFrame, ExportChecksItsArgumentsAndDeclines) {
    HGLOBAL empty = MakeBlock({});
    HGLOBAL block = MakeBlock(BytesOf("document"));
    std::uint32_t size = 77;
    EXPECT_EQ(QV_Export(block, nullptr, &out, nullptr, &size), QV_NO_EXPORT);
    EXPECT_EQ(QV_Export(block, &file, &out, &settings, &size), QV_NO_EXPORT);
    EXPECT_EQ(QV_Export(empty, nullptr, &out, nullptr, &size), QV_READ_ERROR);
    EXPECT_EQ(QV_Export(nullptr, nullptr, &out, nullptr, &size), QV_FAILED);
    EXPECT_EQ(QV_Export(block, nullptr, nullptr, nullptr, &size), QV_FAILED);
    EXPECT_EQ(QV_Export(block, nullptr, &out, nullptr, nullptr), QV_FAILED);
    // The output arguments keep their values whether the call declines or rejects its arguments.
    EXPECT_TRUE(out == nullptr && size == 77);
    system.FreeBlock(empty);
    system.FreeBlock(block);
}

TEST_F(FilterFrame, InfoFillsNoMoreThanTheCallersBlock) {
    static constexpr std::uint16_t kUntouched = 0xAAAA;
    // Fills 40 words with a marker, lets the call write, and drops the words that still hold it.
    // The first two words are the size as the caller states it.
    const auto filled = [](std::uint16_t size) {
        std::vector<std::uint16_t> words(40, kUntouched);
        words[0] = size;
        words[1] = 0;
        GetFilterInfo(reinterpret_cast<FilterInfo*>(words.data()));
        std::erase(words, kUntouched);
        return words;
    };
    std::vector<std::uint16_t> all = {56, 0, 1800, 0, 1800, 0, 1, 0, 4, 0, 255, 928, 96};
    // 56 bytes are 28 words; those after the 13 listed are zero. A caller that offers 100 bytes is
    // told 56, while one that offers 8 keeps its 8 and gets one more field.
    all.resize(28);
    EXPECT_EQ(filled(100), all);
    EXPECT_EQ(filled(8), (std::vector<std::uint16_t>{8, 0, 1800, 0}));
    EXPECT_EQ(filled(3), (std::vector<std::uint16_t>{3, 0}));
    GetFilterInfo(nullptr);
}

TEST_F(FilterFrame, BytesThatAreNoPackageHaveNoSheets) {
    constexpr std::string_view kText = "no package, only these words";
    settings.inputLength = kText.size();
    EXPECT_EQ(QV_Import(nullptr, nullptr, kText.data(), &out, &settings), QV_NOT_A_WORKBOOK);
    EXPECT_EQ(QV_Import(nullptr, nullptr, kText.data(), &out, nullptr), QV_FAILED);
    // Bytes that are no package give an empty list, whereas no bytes at all give null.
    EXPECT_EQ(TakeList(GetDocumentPartNames(nullptr, nullptr, kText.data(), kText.size())),
              std::vector<std::u16string>{});
    EXPECT_EQ(GetDocumentPartNames(nullptr, nullptr, kText.data(), 0), nullptr);
}

TEST_F(FilterFrame, EveryOfferedNumberFormatIsValid) {
    const std::vector codes = TakeList(GetSupportedNumberFormats()).value();
    ASSERT_EQ(codes.size(), 17U);
    EXPECT_EQ(codes[11], u"#,##0.00 \"\u20AC\"");
    std::uint32_t position = 0;
    for (const std::u16string& code : codes)
        EXPECT_EQ(ValidateNumberFormat(code.c_str(), &position), QV_OK);
}

// An overflow could strike inside the heap and leave its lock held, so that the answer to it would never come.
TEST_F(FilterFrame, OnAStackTooSmallNothingStarts) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows gives no thread a stack that small.";
#endif
    RunOnStack(16 * 1024, [this] {
        EXPECT_EQ(Import(nullptr, nullptr, "buffer", 3), "9");
        EXPECT_EQ(filter.RunGetDocumentPartNames(nullptr, nullptr, "buffer", 3), nullptr);
    });
    // Nothing received means that the refusal came before the filter was entered, not from within
    // it.
    EXPECT_EQ(filter.received, "");
    EXPECT_EQ(Import(nullptr, nullptr, "buffer", 3), "buf");
}

TEST(FilterStack, AnImportOnAStackTooSmallAnswersAtOnceAndTheNextOneRuns) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows gives no thread a stack that small.";
#endif
    // Built on the normal stack, so that the import alone has to manage with 16 KiB.
    const Bytes package = Zip(EverythingWorkbook().MakeParts());
    QvResult onSmallStack = QV_OK;
    RunOnStack(16 * 1024, [&] { onSmallStack = ImportBytes(package).code; });
    EXPECT_EQ(onSmallStack, QV_FAILED);
    EXPECT_EQ(ImportBytes(package).code, QV_OK);
}

}  // namespace
}  // namespace QuorvaneFilters
