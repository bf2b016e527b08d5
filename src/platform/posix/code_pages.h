#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace QuorvaneFilters::Platform {

struct ByteRange {
    std::uint8_t first = 0;
    std::uint8_t last = 0;
};

/// The pages of one or two bytes a character: iconv knows their pairs, and the bytes that may end one. A lead byte
/// (see CodePageTable) with such a byte after it is read as a pair, with any other byte, or none, as an unknown pair
/// of its own.
struct PairCharset {
    std::uint32_t codePage;
    const char* name;
    std::array<ByteRange, 3> trailBytes;

    constexpr bool IsTrailByte(std::uint8_t byte) const {
        return std::ranges::any_of(trailBytes, [byte](ByteRange range) {
            return range.first != 0 && byte >= range.first && byte <= range.last;
        });
    }
};

inline constexpr PairCharset kPairCharsets[] = {
    {932, "CP932", {{{0x40, 0x7E}, {0x80, 0xFC}}}},
    {936, "CP936", {{{0x40, 0x7E}, {0x80, 0xFE}}}},
    {949, "CP949", {{{0x41, 0x5A}, {0x61, 0x7A}, {0x81, 0xFE}}}},
    {950, "CP950", {{{0x40, 0x7E}, {0xA1, 0xFE}}}},
};

/// See System::DecodeText.
std::size_t DecodeCodePage(std::uint32_t codePage, std::span<const std::uint8_t> bytes, std::span<char16_t> text);

/// The same for a character set under its iconv name.
std::size_t DecodeCharset(const char* charset, std::span<const std::uint8_t> bytes, std::span<char16_t> text);

}  // namespace QuorvaneFilters::Platform
