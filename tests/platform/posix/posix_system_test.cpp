/*
 * Exercises the native system and the Windows-style calls offered beside it on POSIX: file handles
 * made from descriptors, text decoding, movable memory blocks and a device context that measures
 * through the host's callback.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/code_page_tables.h"
#include "platform/decoded_text.h"
#include "platform/file_checks.h"
#include "qvsheet/qvplatform.h"

namespace QuorvaneFilters::Platform {
namespace {

TEST(PosixSystem, FilesAreReadThroughTheirDescriptors) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), std::fclose);
    ASSERT_EQ(write(fileno(file.get()), kFileContent.data(), kFileContent.size()), std::ssize(kFileContent));
    ExpectFileReads(QvHandleFromDescriptor(fileno(file.get())));
    // Descriptor 0 is a valid one, so its handle must differ from null.
    EXPECT_NE(QvHandleFromDescriptor(0), nullptr);
    EXPECT_EQ(NativeSystem().FileSize(QvHandleFromDescriptor(-1)), std::nullopt);
}

// Windows takes a line break after a lead byte as its pair, and drops all that follows a UTF-8 sequence that the text
// cuts short. Here the byte that cannot continue a sequence is read on its own.
TEST(PosixSystem, ASequenceThatStopsShortLosesNothingAfterIt) {
    std::vector<std::uint32_t> codePages = {kUtf8CodePage};
    for (const CodePageTable& table : kCodePageTables) {
        if (table.HasPairs())
            codePages.push_back(table.codePage);
    }
    for (const std::uint32_t codePage : codePages) {
        for (unsigned value = 0x80; value < 256; ++value) {
            const auto byte = static_cast<std::uint8_t>(value);
            const std::u16string alone = Decode(codePage, {byte});
            EXPECT_EQ(alone.size(), 1U) << codePage << " " << value;
            EXPECT_EQ(Decode(codePage, {'A', byte, '\n', 'B'}), u"A" + alone + u"\nB") << codePage << " " << value;
        }
    }
}

TEST(PosixSystem, AMovableBlockKeepsItsHandleAndBytesAsItGrows) {
    HGLOBAL block = Testing::MakeBlock(Testing::BytesOf("ab"));
    GlobalLock(block);
    // A locked block may not move, so growing it without GMEM_MOVEABLE fails and leaves it as it
    // was. Once the lock count is back at zero the same growth succeeds.
    EXPECT_EQ(GlobalReAlloc(block, 4, 0), nullptr);
    EXPECT_EQ(GlobalUnlock(block), 0);
    EXPECT_EQ(GlobalReAlloc(block, 4, GMEM_ZEROINIT), block);
    // The refused size must not cost the caller the block: the next line still finds its two bytes
    // and the two zeroed ones.
    EXPECT_EQ(GlobalReAlloc(block, SIZE_MAX, GMEM_MOVEABLE), nullptr);
    EXPECT_EQ(Testing::TakeBlock(block), (Testing::Bytes{'a', 'b', 0, 0}));
}

TEST(PosixSystem, TheHostsCallbackMeasures) {
    const auto measure = [](void* user, const char16_t* face, std::int32_t height, const char16_t*,
                            std::int32_t length) {
        *static_cast<std::u16string*>(user) = face;
        return -height * length;
    };
    std::u16string face;
    HDC device = QvCreateDeviceContext(measure, &face);
    const std::u16string_view texts[] = {u"a", u"abc", u"ab"};
    // The view of five units has no terminator after it, yet the callback reads the face as a
    // terminated string and must see only Arial. The widths are 10, 30 and 20, height 10 times
    // length, so the widest is 30.
    EXPECT_EQ(NativeSystem().WidestText(device, std::u16string_view(u"Arial Black").substr(0, 5), -10, texts), 30);
    EXPECT_EQ(face, u"Arial");
    QvDeleteDeviceContext(device);
}

}  // namespace
}  // namespace QuorvaneFilters::Platform
