/*
 * Implements the System interface on POSIX calls, and the device contexts and file handles that a
 * host passes in. Memory blocks and host strings go straight to the Global and SysString
 * functions, text to the code page decoder, and locale questions to a short-lived UserLocale. File
 * operations first turn the handle back into its descriptor, and report failure through an empty
 * optional or false.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "platform/posix/code_pages.h"
#include "platform/posix/user_locale.h"
#include "platform/system.h"
#include "qvsheet/qvplatform.h"

struct QvDeviceContext {
    // WidestText calls this once for each text and hands `user` back to it unchanged.
    QvMeasureText measure;
    void* user;
};

// A handle is its descriptor plus one, since descriptor 0 is valid and handle 0 is not.
HANDLE QvHandleFromDescriptor(int fd) {
    // Descriptor 0 becomes handle 1, and any negative descriptor becomes handle -1.
    return reinterpret_cast<HANDLE>(fd < 0 ? -1 : std::intptr_t{fd} + 1);  // NOLINT(performance-no-int-to-ptr)
}

HDC QvCreateDeviceContext(QvMeasureText measure, void* user) {
    // Null stands for a missing callback as well as for exhausted memory.
    return measure != nullptr ? new (std::nothrow) QvDeviceContext{measure, user} : nullptr;
}

void QvDeleteDeviceContext(HDC device) {
    delete device;
}

namespace QuorvaneFilters::Platform {
namespace {

int DescriptorOf(HANDLE file) {
    // Handles 0 and -1 turn into -1 and -2, which no open file has, so the system calls fail on
    // them.
    return static_cast<int>(reinterpret_cast<std::intptr_t>(file) - 1);
}

std::optional<std::uint32_t> AsFileOffset(off_t offset) {
    // The negative test also catches the -1 of a failed lseek. UINT32_MAX itself is refused, so
    // 4294967294 is the largest answer.
    if (offset < 0 || offset >= off_t{UINT32_MAX})
        return std::nullopt;
    return static_cast<std::uint32_t>(offset);
}

class PosixSystem final : public System {
public:
    HGLOBAL AllocateBlock(BlockKind kind, std::size_t size) override {
        return GlobalAlloc(static_cast<std::uint32_t>(kind), size);
    }
    void* LockBlock(HGLOBAL block) override { return GlobalLock(block); }
    void UnlockBlock(HGLOBAL block) override { GlobalUnlock(block); }
    std::size_t BlockSize(HGLOBAL block) override { return GlobalSize(block); }
    void FreeBlock(HGLOBAL block) override { GlobalFree(block); }

    char16_t* AllocateHostString(const char16_t* text) override { return SysAllocString(text); }
    void FreeHostString(char16_t* text) override { SysFreeString(text); }

    std::optional<std::uint32_t> FileSize(HANDLE file) override {
        struct stat status {};
        return fstat(DescriptorOf(file), &status) == 0 ? AsFileOffset(status.st_size) : std::nullopt;
    }

    std::optional<std::uint32_t> FilePosition(HANDLE file) override {
        // Seeking by 0 from the current position moves nothing and returns the position; a pipe
        // fails here and gives an empty answer.
        return AsFileOffset(lseek(DescriptorOf(file), 0, SEEK_CUR));
    }

    bool SetFilePosition(HANDLE file, std::uint32_t position) override {
        return lseek(DescriptorOf(file), position, SEEK_SET) >= 0;
    }

    bool ReadFileBytes(HANDLE file, std::span<std::uint8_t> bytes) override {
        while (!bytes.empty()) {
            // A read may deliver less than asked, so the span shrinks until it is empty. End of
            // file before that is a failure, while a call interrupted by a signal is repeated. On
            // failure the position may already have advanced.
            const ssize_t count = read(DescriptorOf(file), bytes.data(), bytes.size());
            if (count > 0)
                bytes = bytes.subspan(count);
            else if (count == 0 || errno != EINTR)
                return false;
        }
        return true;
    }

    std::size_t DecodeText(std::uint32_t codePage, std::span<const std::uint8_t> bytes,
                           std::span<char16_t> text) override {
        return DecodeCodePage(codePage, bytes, text);
    }

    // The temporary locale is opened and freed within each of these calls.
    std::optional<std::u16string> ShortDatePattern() override { return UserLocale(LC_TIME_MASK).ShortDatePattern(); }
    std::optional<char16_t> DecimalPoint() override { return UserLocale(LC_NUMERIC_MASK).DecimalPoint(); }
    std::optional<CalendarNames> DayAndMonthNames() override { return UserLocale(LC_TIME_MASK).DayAndMonthNames(); }

    std::int32_t WidestText(void* device, std::u16string_view face, std::int32_t height,
                            std::span<const std::u16string_view> texts) override {
        constexpr std::size_t kMaxFaceUnits = 31;
        char16_t faceName[kMaxFaceUnits + 1] = {};
        // Copies at most 31 units; the zeroed array supplies the terminator, and a longer name is
        // cut.
        face.copy(faceName, kMaxFaceUnits);
        const auto& [measure, user] = *static_cast<HDC>(device);
        // Starting at 0 makes 0 the answer for an empty list.
        std::int32_t widest = 0;
        for (const std::u16string_view text : texts)
            widest = std::max(widest, measure(user, faceName, height, text.data(), static_cast<int>(text.size())));
        return widest;
    }
};

}  // namespace

System& NativeSystem() {
    // Built on the first call, which the language makes thread-safe.
    static PosixSystem system;
    return system;
}

}  // namespace QuorvaneFilters::Platform
