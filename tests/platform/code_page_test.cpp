// Every byte and pair of the code pages, held against their table, which Windows' own conversion must give too.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/code_page_tables.h"
#include "platform/decoded_text.h"

namespace QuorvaneFilters::Platform {
namespace {

/// What the byte alone stands for.
char16_t TableUnit(const CodePageTable& table, std::uint8_t byte) {
    if (byte < 0x80)
        return byte;
    const char16_t unit = table.upperHalf[byte - 0x80];
    return unit == kLeadByte ? table.unknownPair : unit;
}

bool IsLeadByte(const CodePageTable& table, std::uint8_t byte) {
    return table.HasPairs() && byte >= 0x80 && table.upperHalf[byte - 0x80] == kLeadByte;
}

TEST(CodePages, EveryByteStandsForWhatTheTableSaysAloneAndAmongLetters) {
    for (const CodePageTable& table : kCodePageTables) {
        Testing::Bytes everyByte;
        std::u16string expected;
        for (unsigned value = 0; value < 256; ++value) {
            const auto byte = static_cast<std::uint8_t>(value);
            const char16_t unit = TableUnit(table, byte);
            EXPECT_EQ(Decode(table.codePage, {byte}), std::u16string(1, unit)) << table.codePage << " byte " << value;
            // A lead byte would take the line break as its pair, so it has its own test.
            if (IsLeadByte(table, byte))
                continue;
            EXPECT_EQ(Decode(table.codePage, {'A', byte, '\n', 'B'}), u"A" + std::u16string(1, unit) + u"\nB")
                << table.codePage << " byte " << value;
            everyByte.push_back(byte);
            expected += unit;
        }
        EXPECT_EQ(Decode(table.codePage, everyByte), expected) << table.codePage;
    }
}

/// The pairs that stand for a character of their own, taken together. Neither the unknown pairs nor those of the
/// private-use area count, since the two systems do not agree on which pairs those are.
struct PairDigest {
    std::uint32_t codePage;
    int pairs;
    std::uint32_t digest;
};

// Read off the Windows DLL under Wine. A difference names the lead bytes' own digests, to compare with the other
// system.
constexpr PairDigest kPairDigests[] = {
    {932, 7723, 0x20E149D3},
    {936, 21791, 0xA3FD9921},
    {949, 17048, 0x82225BA1},
    {950, 13503, 0x0F1E9687},
};

void Mix(std::uint32_t& digest, std::uint8_t byte) {
    constexpr std::uint32_t kFnvPrime = 0x01000193;
    digest = (digest ^ byte) * kFnvPrime;
}

TEST(CodePages, EveryPairThatNamesACharacterOnBothSystemsGivesTheSameOne) {
    constexpr std::uint32_t kFnvOffset = 0x811C9DC5;
    for (const auto& [codePage, expectedPairs, expectedDigest] : kPairDigests) {
        const CodePageTable& table = *FindCodePageTable(codePage);
        int pairs = 0;
        std::uint32_t digest = kFnvOffset;
        std::string leadDigests;
        for (unsigned lead = 0x80; lead < 256; ++lead) {
            if (!IsLeadByte(table, static_cast<std::uint8_t>(lead)))
                continue;
            std::uint32_t leadDigest = kFnvOffset;
            for (unsigned trail = 0; trail < 256; ++trail) {
                const std::u16string text =
                    Decode(codePage, {static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail)});
                if (text.size() != 1 || text[0] == table.unknownPair || (text[0] >= 0xE000 && text[0] <= 0xF8FF))
                    continue;
                for (const unsigned byte : {lead, trail, text[0] & 0xFFU, unsigned{text[0]} >> 8}) {
                    Mix(digest, static_cast<std::uint8_t>(byte));
                    Mix(leadDigest, static_cast<std::uint8_t>(byte));
                }
                ++pairs;
            }
            leadDigests += std::to_string(lead) + ":" + std::to_string(leadDigest) + " ";
        }
        EXPECT_EQ(pairs, expectedPairs) << codePage;
        EXPECT_EQ(digest, expectedDigest) << codePage << "\n" << leadDigests;
    }
}

}  // namespace
}  // namespace QuorvaneFilters::Platform
