#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/non_copyable.h"
#include "platform/system.h"

namespace QuorvaneFilters::Testing {

/// A file handle of the fake system is the address of one of these.
struct FakeFile {
    std::vector<std::uint8_t> bytes;
    std::uint32_t position = 0;
    bool readable = true;
    bool seekable = true;
};

/// A device context of the fake system is the address of one of these.
using FakeDevice = std::function<std::int32_t(std::u16string_view face, std::int32_t height, std::u16string_view text)>;

/// The current system for as long as it lives. Memory and code pages are the native ones, counted and made to fail on
/// request; files, devices and the locale are the test's. The library keeps a fact of the locale once it has read it,
/// so set the locale first.
class FakeSystem final : public Platform::System, NonCopyable {
public:
    FakeSystem();
    ~FakeSystem() override;

    /// Asked before each allocation of a block or host string; true makes it fail.
    std::function<bool()> allocationFails = [] { return false; };
    std::size_t largestBlock = SIZE_MAX;
    bool locksFail = false;
    std::set<std::uint32_t> refusedCodePages;
    std::optional<std::u16string> shortDatePattern;
    std::optional<char16_t> decimalPoint;
    std::optional<Platform::CalendarNames> calendarNames;

    int liveAllocations = 0;  ///< Blocks and host strings.
    int liveLocks = 0;

    HGLOBAL AllocateBlock(Platform::BlockKind kind, std::size_t size) override;
    void* LockBlock(HGLOBAL block) override;
    void UnlockBlock(HGLOBAL block) override;
    std::size_t BlockSize(HGLOBAL block) override { return native.BlockSize(block); }
    void FreeBlock(HGLOBAL block) override;
    char16_t* AllocateHostString(const char16_t* text) override;
    void FreeHostString(char16_t* text) override;
    std::optional<std::uint32_t> FileSize(HANDLE file) override;
    std::optional<std::uint32_t> FilePosition(HANDLE file) override;
    bool SetFilePosition(HANDLE file, std::uint32_t position) override;
    bool ReadFileBytes(HANDLE file, std::span<std::uint8_t> bytes) override;
    std::size_t DecodeText(std::uint32_t codePage, std::span<const std::uint8_t> bytes,
                           std::span<char16_t> text) override;
    std::optional<std::u16string> ShortDatePattern() override { return shortDatePattern; }
    std::optional<char16_t> DecimalPoint() override { return decimalPoint; }
    std::optional<Platform::CalendarNames> DayAndMonthNames() override { return calendarNames; }
    std::int32_t WidestText(void* device, std::u16string_view face, std::int32_t height,
                            std::span<const std::u16string_view> texts) override;

private:
    Platform::System& native = Platform::NativeSystem();
};

}  // namespace QuorvaneFilters::Testing
