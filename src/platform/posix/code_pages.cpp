#include "platform/posix/code_pages.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>
#include <optional>

#include "platform/code_page_tables.h"
#include "platform/system.h"

namespace QuorvaneFilters::Platform {
namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;
constexpr std::uint32_t kWesternCodePage = 1252;

struct Charset {
    std::uint32_t codePage;
    const char* name;
};

/// The pages whose characters take more than two bytes, or that shift between sets, are iconv's to convert whole.
constexpr Charset kCharsets[] = {
    {50220, "ISO-2022-JP-3"},
    {50225, "ISO-2022-KR"},
    {51932, "EUC-JP-MS"},
    {54936, "GB18030"},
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

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

/// Reads one UTF-8 sequence, and replaces a malformed one as Windows does: a lead byte whose sequence stops early
/// gives one U+FFFD for itself and the continuation bytes that it has; so does a lead byte with a continuation byte
/// that no sequence of its length may have second, such as an overlong form or a surrogate; every other byte that
/// begins no sequence gives one U+FFFD of its own.
char32_t ReadUtf8(std::span<const std::uint8_t> bytes, std::size_t& at) {
    const std::uint8_t lead = bytes[at++];
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return kReplacementCharacter;
    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    const std::uint8_t lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const std::uint8_t highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (at < bytes.size() && IsContinuation(bytes[at]) && (bytes[at] < lowest || bytes[at] > highest)) {
        ++at;
        return kReplacementCharacter;
    }
    char32_t codePoint = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i) {
        if (at == bytes.size() || !IsContinuation(bytes[at]))
            return kReplacementCharacter;
        codePoint = codePoint << 6 | (bytes[at++] & 0x3F);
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

    /// The one character that exactly these bytes stand for, read afresh; empty when they stand for none.
    std::optional<char16_t> Character(std::span<const std::uint8_t> bytes) const {
        iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
        char16_t unit[2];
        std::span<char16_t> room = unit;
        if (!Convert(bytes, room) || room.size() != 1)
            return std::nullopt;
        return unit[0];
    }

private:
    iconv_t descriptor;
};

/// What each pair of one page stands for. Asking iconv costs a call for every pair, which in a text of two-byte
/// characters is most of the time of an import, so the answers for the whole page are learnt in one go, the first time
/// that a text needs them, and kept for the life of the process. Each pair is read afresh, as a text that holds
/// nothing else, so the table holds what the pair stands for wherever it stands.
class PairTable {
public:
    /// A pair that names no character, or more than one unit of one, stands for the page's unknown pair.
    bool Learn(const CodePageTable& table, const PairCharset& charset) {
        const Converter converter(charset.name);
        if (!converter.IsOpen())
            return false;
        for (unsigned trail = 0; trail < 256; ++trail)
            endsAPair[trail] = charset.IsTrailByte(static_cast<std::uint8_t>(trail));
        for (unsigned lead = 0x80; lead < 256; ++lead) {
            if (table.upperHalf[lead - 0x80] != kLeadByte)
                continue;
            for (unsigned trail = 0; trail < 256; ++trail) {
                const std::uint8_t pair[] = {static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail)};
                if (endsAPair[trail])
                    pairs[lead - 0x80][trail] = converter.Character(pair).value_or(table.unknownPair);
            }
        }
        return true;
    }

    bool EndsAPair(std::uint8_t byte) const { return endsAPair[byte]; }
    char16_t Pair(std::uint8_t lead, std::uint8_t trail) const { return pairs[lead - 0x80][trail]; }

private:
    std::array<bool, 256> endsAPair{};
    std::array<std::array<char16_t, 256>, 128> pairs{};  ///< By lead byte from 0x80, then by trail byte.
};

/// The pair tables of the process, one for each page of kPairCharsets, each learnt when a text first needs it. Held
/// in place rather than allocated, so that decoding has nothing to fail on but iconv, and costs no memory for the
/// pages that no text names.
class PairTables {
public:
    /// Null for a page that iconv cannot convert, which is asked again next time.
    const PairTable* Of(const CodePageTable& table) {
        const auto* charset = std::ranges::find(kPairCharsets, table.codePage, &PairCharset::codePage);
        if (charset == std::end(kPairCharsets))
            return nullptr;
        const auto index = static_cast<std::size_t>(charset - std::begin(kPairCharsets));
        const std::scoped_lock lock(mutex);
        if (!learnt[index])
            learnt[index] = tables[index].Learn(table, *charset);
        return learnt[index] ? &tables[index] : nullptr;
    }

private:
    std::mutex mutex;
    std::array<bool, std::size(kPairCharsets)> learnt{};
    std::array<PairTable, std::size(kPairCharsets)> tables{};
};

constinit PairTables pairTables;

/// Each byte, or pair, is read on its own, so that nothing read before can change what comes after. A lead byte
/// that no trail byte follows stands for an unknown pair, and the byte after it is read as usual.
std::size_t DecodeWithTable(const CodePageTable& table, std::span<const std::uint8_t> bytes, std::span<char16_t> text) {
    if (text.size() < bytes.size())
        return 0;
    const PairTable* pairs = nullptr;
    if (table.HasPairs() && (pairs = pairTables.Of(table)) == nullptr)
        return 0;
    char16_t* out = text.data();
    for (std::size_t at = 0; at < bytes.size();) {
        const std::uint8_t byte = bytes[at++];
        const char16_t unit = byte < 0x80 ? char16_t{byte} : table.upperHalf[byte - 0x80];
        if (unit != kLeadByte || byte < 0x80 || pairs == nullptr)
            *out++ = unit;
        else if (at == bytes.size() || !pairs->EndsAPair(bytes[at]))
            *out++ = table.unknownPair;
        else
            *out++ = pairs->Pair(byte, bytes[at++]);
        const std::size_t ascii = WidenAscii(bytes.subspan(at), out);
        at += ascii;
        out += ascii;
    }
    return out - text.data();
}

}  // namespace

std::size_t DecodeCharset(const char* charset, std::span<const std::uint8_t> bytes, std::span<char16_t> text) {
    const Converter converter(charset);
    if (!converter.IsOpen())
        return 0;
    std::span<char16_t> room = text;
    while (!bytes.empty() && !converter.Convert(bytes, room)) {
        if (errno == E2BIG || room.empty())
            return 0;
        room.front() = kReplacementCharacter;
        room = room.subspan(1);
        bytes = bytes.subspan(1);
    }
    return text.size() - room.size();
}

std::size_t DecodeCodePage(std::uint32_t codePage, std::span<const std::uint8_t> bytes, std::span<char16_t> text) {
    if (codePage == kUtf8CodePage)
        return DecodeUtf8(bytes, text);
    if (const CodePageTable* table = FindCodePageTable(codePage == kAnsiCodePage ? kWesternCodePage : codePage))
        return DecodeWithTable(*table, bytes, text);
    if (const auto* known = std::ranges::find(kCharsets, codePage, &Charset::codePage); known != std::end(kCharsets))
        return DecodeCharset(known->name, bytes, text);
    char name[16] = "CP";
    std::to_chars(name + 2, std::end(name) - 1, codePage);
    return DecodeCharset(name, bytes, text);
}

}  // namespace QuorvaneFilters::Platform
