/*
 * Answers requests for memory blocks, host strings, file access, text decoding, locale texts and
 * font widths with Win32 calls. One object without data members serves all callers of
 * NativeSystem. Failures show in the results, as null, an empty optional, false or zero. The
 * helpers before the class adapt UTF-16 pointers, narrow 64-bit file offsets and pair the
 * selection of a font with its release.
 */
#include <algorithm>
#include <climits>

#include "platform/system.h"
#include "qvsheet/qvplatform.h"

namespace QuorvaneFilters::Platform {
namespace {

// The casts in Wide reinterpret the units in place, which needs both types to have the same size.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

wchar_t* Wide(char16_t* text) {
    return reinterpret_cast<wchar_t*>(text);
}

const wchar_t* Wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

std::optional<std::uint32_t> AsFileOffset(LARGE_INTEGER offset) {
    // The limit itself is refused too, so the largest offset returned is 4294967294. Within it the
    // high half is zero and LowPart is the whole value.
    if (offset.QuadPart < 0 || offset.QuadPart >= UINT32_MAX)
        return std::nullopt;
    return offset.LowPart;
}

std::optional<std::u16string> LocaleText(LCTYPE item) {
    constexpr int kLongestLocaleText = 80;
    char16_t text[kLongestLocaleText + 1];
    // The count includes the terminator, hence the extra unit in the buffer. A longer text makes
    // the call return 0 and so gives no value, not a cut one.
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, item, Wide(text), std::ssize(text)) == 0)
        return std::nullopt;
    return text;
}

/// Reads names whose items follow one another.
bool ReadLocaleTexts(std::span<std::u16string> names, LCTYPE item) {
    // On a failure midway the earlier names are already replaced, so a caller must drop them all.
    for (std::u16string& name : names) {
        std::optional<std::u16string> text = LocaleText(item++);
        if (!text)
            return false;
        name = std::move(*text);
    }
    return true;
}

/// A font that is selected into a device for as long as it lives.
class SelectedFont {
public:
    // The members are initialized in the order of their declarations below, and previous must come
    // after font because it uses it. It stays null when the font could not be made or selected.
    SelectedFont(HDC device, const LOGFONTW& description)
        : device(device),
          font(CreateFontIndirectW(&description)),
          previous(font != nullptr ? SelectObject(device, font) : nullptr) {}
    ~SelectedFont() {
        // A font that is still selected into a device must not be deleted, so the old one goes
        // back first.
        if (previous != nullptr)
            SelectObject(device, previous);
        if (font != nullptr)
            DeleteObject(font);
    }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

    LONG Width(std::u16string_view text) const {
        SIZE extent{};
        const int length = static_cast<int>(text.size());
        return previous != nullptr && GetTextExtentPoint32W(device, Wide(text.data()), length, &extent) ? extent.cx : 0;
    }

private:
    HDC device;
    HFONT font;
    HGDIOBJ previous;
};

class WindowsSystem final : public System {
public:
    HGLOBAL AllocateBlock(BlockKind kind, std::size_t size) override {
        // The numeric value of the kind is passed on as the allocation flags, so the two must
        // agree.
        return GlobalAlloc(static_cast<UINT>(kind), size);
    }
    void* LockBlock(HGLOBAL block) override { return GlobalLock(block); }
    void UnlockBlock(HGLOBAL block) override { GlobalUnlock(block); }
    std::size_t BlockSize(HGLOBAL block) override { return GlobalSize(block); }
    void FreeBlock(HGLOBAL block) override { GlobalFree(block); }

    char16_t* AllocateHostString(const char16_t* text) override {
        return reinterpret_cast<char16_t*>(SysAllocString(Wide(text)));
    }
    void FreeHostString(char16_t* text) override { SysFreeString(Wide(text)); }

    std::optional<std::uint32_t> FileSize(HANDLE file) override {
        LARGE_INTEGER size{};
        return GetFileSizeEx(file, &size) ? AsFileOffset(size) : std::nullopt;
    }

    std::optional<std::uint32_t> FilePosition(HANDLE file) override {
        LARGE_INTEGER position{};
        return SetFilePointerEx(file, {}, &position, FILE_CURRENT) ? AsFileOffset(position) : std::nullopt;
    }

    bool SetFilePosition(HANDLE file, std::uint32_t position) override {
        return SetFilePointerEx(file, {.QuadPart = position}, nullptr, FILE_BEGIN);
    }

    bool ReadFileBytes(HANDLE file, std::span<std::uint8_t> bytes) override {
        DWORD count = 0;
        // A short read, as at the end of the file, counts as a failure even though some bytes have
        // been stored.
        return ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) && count == bytes.size();
    }

    std::size_t DecodeText(std::uint32_t codePage, std::span<const std::uint8_t> bytes,
                           std::span<char16_t> text) override {
        // A length that turned negative would mean "up to a NUL", and no room at all "only count".
        if (bytes.size() > INT_MAX || text.empty())
            return 0;
        return MultiByteToWideChar(codePage, 0, reinterpret_cast<const char*>(bytes.data()),
                                   static_cast<int>(bytes.size()), Wide(text.data()),
                                   static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX)));
    }

    std::optional<std::u16string> ShortDatePattern() override { return LocaleText(LOCALE_SSHORTDATE); }

    std::optional<char16_t> DecimalPoint() override {
        const std::u16string point = LocaleText(LOCALE_SDECIMAL).value_or(u"");
        return point.empty() ? std::nullopt : std::optional(point.front());
    }

    std::optional<CalendarNames> DayAndMonthNames() override {
        // One missing text fails the whole set. The rotation below moves the last day to the
        // front, so Monday to Sunday becomes Sunday to Saturday.
        CalendarNames names;
        if (!ReadLocaleTexts(names.abbreviatedDays, LOCALE_SABBREVDAYNAME1) ||
            !ReadLocaleTexts(names.fullDays, LOCALE_SDAYNAME1) ||
            !ReadLocaleTexts(names.abbreviatedMonths, LOCALE_SABBREVMONTHNAME1) ||
            !ReadLocaleTexts(names.fullMonths, LOCALE_SMONTHNAME1))
            return std::nullopt;
        // The system's week starts on Monday.
        for (auto* days : {&names.abbreviatedDays, &names.fullDays})
            std::ranges::rotate(*days, days->end() - 1);
        return names;
    }

    std::int32_t WidestText(void* device, std::u16string_view face, std::int32_t height,
                            std::span<const std::u16string_view> texts) override {
        LOGFONTW description{};
        description.lfHeight = height;
        // At most 31 units are copied, so the last of the 32 zeroed ones stays as the terminator.
        std::ranges::copy(face.substr(0, LF_FACESIZE - 1), description.lfFaceName);
        const SelectedFont font(static_cast<HDC>(device), description);
        LONG widest = 0;
        for (const std::u16string_view text : texts)
            widest = std::max(widest, font.Width(text));
        return widest;
    }
};

}  // namespace

System& NativeSystem() {
    static WindowsSystem system;
    return system;
}

}  // namespace QuorvaneFilters::Platform
