#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "qvsheet/qvsheet.h"

namespace QuorvaneFilters::Platform {

/// The values are the system's allocation flags.
enum class BlockKind : std::uint32_t { Fixed = 0, Movable = 2, FixedZeroed = 0x40 };

inline constexpr std::uint32_t kAnsiCodePage = 0;
inline constexpr std::uint32_t kUtf8CodePage = 65001;

struct CalendarNames {
    std::array<std::u16string, 7> abbreviatedDays, fullDays;       ///< From Sunday.
    std::array<std::u16string, 12> abbreviatedMonths, fullMonths;  ///< From January.
};

/// Everything that the library asks of the operating system. Failures are answered, not thrown; only the operations
/// that return strings can throw, and only std::bad_alloc.
class System {
public:
    virtual ~System() = default;

    /// Null when memory is exhausted. The handle of a fixed block is the address of its bytes.
    virtual HGLOBAL AllocateBlock(BlockKind kind, std::size_t size) = 0;
    virtual void* LockBlock(HGLOBAL block) = 0;
    virtual void UnlockBlock(HGLOBAL block) = 0;
    virtual std::size_t BlockSize(HGLOBAL block) = 0;
    virtual void FreeBlock(HGLOBAL block) = 0;

    /// A copy of the NUL-terminated text that the host can free as its own; null when memory is exhausted.
    virtual char16_t* AllocateHostString(const char16_t* text) = 0;
    virtual void FreeHostString(char16_t* text) = 0;

    /// Sizes and positions that do not fit 32 bits count as unreadable.
    virtual std::optional<std::uint32_t> FileSize(HANDLE file) = 0;
    virtual std::optional<std::uint32_t> FilePosition(HANDLE file) = 0;
    virtual bool SetFilePosition(HANDLE file, std::uint32_t position) = 0;
    /// False unless all of `bytes` was filled.
    virtual bool ReadFileBytes(HANDLE file, std::span<std::uint8_t> bytes) = 0;

    /// Converts from a Windows code page and returns the number of units written: 0 for no input, an unknown code
    /// page or too little room. Malformed sequences are replaced, not refused. One unit a byte is always enough.
    virtual std::size_t DecodeText(std::uint32_t codePage, std::span<const std::uint8_t> bytes,
                                   std::span<char16_t> text) = 0;

    /// Facts about the user's locale, each empty when it cannot be had. None of them is cheap: ask once.
    /// The pattern is written with the letters d, M, y and g, as in "dd.MM.yyyy".
    virtual std::optional<std::u16string> ShortDatePattern() = 0;
    virtual std::optional<char16_t> DecimalPoint() = 0;
    virtual std::optional<CalendarNames> DayAndMonthNames() = 0;

    /// The width of the widest of the texts on the host's device, in a font of that face and logical height; 0 when
    /// nothing can be measured. The device is left as it was.
    virtual std::int32_t WidestText(void* device, std::u16string_view face, std::int32_t height,
                                    std::span<const std::u16string_view> texts) = 0;
};

/// The operating system that the library was built for.
System& NativeSystem();

/// The system that the library talks to: the native one, unless a test has replaced it.
System& CurrentSystem();

/// Makes `system` the current one (null: the native one again). For tests.
void ReplaceSystem(System* system);

}  // namespace QuorvaneFilters::Platform
