#include "platform/posix/code_pages.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/system.h"

namespace QuorvaneFilters::Platform {
namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;
constexpr std::uint32_t kWesternCodePage = 1252;

struct Charset {
    std::uint32_t codePage;
    const char* name;
};

/// The code pages that iconv does not know as "CP" and their number.
constexpr Charset kCharsets[] = {
    {20866, "KOI8-R"},     {28592, "ISO-8859-2"}, {28594, "ISO-8859-4"},    {28595, "ISO-8859-5"},
    {28597, "ISO-8859-7"}, {28599, "ISO-8859-9"}, {50220, "ISO-2022-JP-3"}, {50225, "ISO-2022-KR"},
    {51932, "EUC-JP-MS"},  {54936, "GB18030"},
};

/// Widens the ASCII at the start of `bytes` in whole groups, and returns how much that was.
std::size_t WidenAscii(std::span<const std::uint8_t> bytes, char16_t* text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t done = 0;
    for (std::array<std::uint8_t, 16> group; bytes.size() - done >= group.size(); done += group.size()) {
        std::uint64_t words[2];
        std::memcpy(words, &bytes[done], sizeof words);
        if (((words[0] | words[1]) & kHighBits) != 0)
            break;
        std::memcpy(group.data(), words, sizeof words);
        std::ranges::copy(group, text + done);
    }
    return done;
}

/// Reads one UTF-8 sequence. The longest start of a sequence that cannot be completed gives one U+FFFD (The Unicode
/// Standard, table 3-7).
char32_t ReadUtf8(std::span<const std::uint8_t> bytes, std::size_t& at) {
    const std::uint8_t lead = bytes[at++];
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return kReplacementCharacter;
    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    std::uint8_t lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    std::uint8_t highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    char32_t codePoint = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i) {
        if (at == bytes.size() || bytes[at] < lowest || bytes[at] > highest)
            return kReplacementCharacter;
        codePoint = codePoint << 6 | (bytes[at++] & 0x3F);
        lowest = 0x80;
        highest = 0xBF;
    }
    return codePoint;
}

// Every workbook part comes through here, and iconv is several times slower.
std::size_t DecodeUtf8(std::span<const std::uint8_t> bytes, std::span<char16_t> text) {
    if (text.size() < bytes.size())
        return 0;
    char16_t* out = text.data();
    for (std::size_t at = 0; at < bytes.size();) {
        const char32_t codePoint = ReadUtf8(bytes, at);
        if (codePoint > 0xFFFF) {
            *out++ = static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            *out++ = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        } else {
            *out++ = static_cast<char16_t>(codePoint);
        }
        const std::size_t ascii = WidenAscii(bytes.subspan(at), out);
        at += ascii;
        out += ascii;
    }
    return out - text.data();
}

class Converter {
public:
    explicit Converter(const char* charset) : descriptor(iconv_open("UTF-16LE", charset)) {}
    ~Converter() {
        if (IsOpen())
            iconv_close(descriptor);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return reinterpret_cast<std::intptr_t>(descriptor) != -1; }

    /// Converts as much as it can and shortens both spans by that. False when it stopped early.
    bool Convert(std::span<const std::uint8_t>& bytes, std::span<char16_t>& room) const {
        char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
        char* out = reinterpret_cast<char*>(room.data());
        std::size_t inLeft = bytes.size();
        std::size_t outLeft = room.size_bytes();
        iconv(descriptor, &in, &inLeft, &out, &outLeft);
        // Some converters hold a letter back in case an accent follows.
        if (inLeft == 0)
            iconv(descriptor, nullptr, nullptr, &out, &outLeft);
        bytes = bytes.last(inLeft);
        room = room.last(outLeft / sizeof(char16_t));
        return inLeft == 0;
    }

private:
    iconv_t descriptor;
};

}  // namespace

std::size_t DecodeCharset(const char* charset, std::span<const std::uint8_t> bytes, std::span<char16_t> text) {
    const Converter converter(charset);
    if (!converter.IsOpen())
        return 0;
    // Windows reads the five bytes that its western code page leaves out as the control characters of their number.
    const bool keepsUnknownBytes = std::string_view(charset) == "CP1252";
    std::span<char16_t> room = text;
    while (!bytes.empty() && !converter.Convert(bytes, room)) {
        if (errno == E2BIG || room.empty())
            return 0;
        room.front() = keepsUnknownBytes ? char16_t{bytes.front()} : kReplacementCharacter;
        room = room.subspan(1);
        bytes = bytes.subspan(1);
    }
    return text.size() - room.size();
}

std::size_t DecodeCodePage(std::uint32_t codePage, std::span<const std::uint8_t> bytes, std::span<char16_t> text) {
    if (codePage == kUtf8CodePage)
        return DecodeUtf8(bytes, text);
    if (const auto* known = std::ranges::find(kCharsets, codePage, &Charset::codePage); known != std::end(kCharsets))
        return DecodeCharset(known->name, bytes, text);
    char name[16] = "CP";
    std::to_chars(name + 2, std::end(name) - 1, codePage == kAnsiCodePage ? kWesternCodePage : codePage);
    return DecodeCharset(name, bytes, text);
}

}  // namespace QuorvaneFilters::Platform
