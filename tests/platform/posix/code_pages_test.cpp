// A text of two-byte characters is decoded in one pass over tables that iconv filled once. Here it is held against
// the plain way: iconv asked afresh for each character as the text comes.
#include "platform/posix/code_pages.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/code_page_tables.h"
#include "platform/decoded_text.h"

namespace QuorvaneFilters::Platform {
namespace {

class Reference {
public:
    explicit Reference(const CodePageTable& table) : table(table) {
        const auto* charset = std::ranges::find(kPairCharsets, table.codePage, &PairCharset::codePage);
        if (charset != std::end(kPairCharsets)) {
            pairs = &*charset;
            converter = iconv_open("UTF-16LE", charset->name);
        }
    }
    ~Reference() {
        if (pairs != nullptr)
            iconv_close(converter);
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    std::u16string Decode(const Testing::Bytes& bytes) const {
        std::u16string text;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::uint8_t byte = bytes[at++];
            const char16_t unit = byte < 0x80 ? char16_t{byte} : table.upperHalf[byte - 0x80];
            if (byte < 0x80 || unit != kLeadByte || pairs == nullptr)
                text += unit;
            else if (at == bytes.size() || !pairs->IsTrailByte(bytes[at]))
                text += table.unknownPair;
            else
                text += Pair(byte, bytes[at++]);
        }
        return text;
    }

private:
    /// The one unit that the two bytes give when they are all the text; a pair that iconv refuses, or that gives more
    /// or less than one unit, is unknown.
    char16_t Pair(std::uint8_t lead, std::uint8_t trail) const {
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
        char16_t units[2];
        char* in = bytes;
        char* out = reinterpret_cast<char*>(units);
        std::size_t inLeft = sizeof bytes;
        std::size_t outLeft = sizeof units;
        iconv(converter, &in, &inLeft, &out, &outLeft);
        if (inLeft == 0)
            iconv(converter, nullptr, nullptr, &out, &outLeft);
        return inLeft == 0 && outLeft == sizeof units - sizeof units[0] ? units[0] : table.unknownPair;
    }

    const CodePageTable& table;
    const PairCharset* pairs = nullptr;
    iconv_t converter{};
};

TEST(PosixCodePages, EveryLeadByteWithEveryByteAfterItReadsAsIconvReadsItAlone) {
    for (const CodePageTable& table : kCodePageTables) {
        if (!table.HasPairs())
            continue;
        const Reference reference(table);
        Testing::Bytes all;
        for (unsigned lead = 0x80; lead < 256; ++lead) {
            if (table.upperHalf[lead - 0x80] != kLeadByte)
                continue;
            for (unsigned trail = 0; trail < 256; ++trail) {
                const Testing::Bytes text = {static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail)};
                ASSERT_EQ(Decode(table.codePage, text), reference.Decode(text))
                    << table.codePage << " " << lead << " " << trail;
                all.insert(all.end(), text.begin(), text.end());
            }
            // Without a pair the next lead byte is read on its own, and the text ends in a lead byte.
            all.push_back(static_cast<std::uint8_t>(lead));
        }
        EXPECT_EQ(Decode(table.codePage, all), reference.Decode(all)) << table.codePage;
    }
}

/// Runs of ASCII, of lead bytes, of bytes that may end a pair and of any byte, so that pairs are cut, shifted by one
/// and left at the end, and ASCII comes in runs both shorter and longer than a group.
Testing::Bytes MixedText(std::mt19937& random) {
    std::uniform_int_distribution<int> runs(0, 8);
    std::uniform_int_distribution<int> lengths(1, 40);
    std::uniform_int_distribution<int> kinds(0, 3);
    std::uniform_int_distribution<int> ascii(0, 0x7F);
    std::uniform_int_distribution<int> high(0x80, 0xFF);
    std::uniform_int_distribution<int> any(0, 0xFF);
    Testing::Bytes text;
    for (int run = runs(random); run > 0; --run) {
        const int kind = kinds(random);
        for (int length = lengths(random); length > 0; --length) {
            if (kind == 0)
                text.push_back(static_cast<std::uint8_t>(ascii(random)));
            else if (kind == 1)
                text.push_back(static_cast<std::uint8_t>(high(random)));
            else if (kind == 2)
                text.insert(text.end(),
                            {static_cast<std::uint8_t>(high(random)), static_cast<std::uint8_t>(any(random))});
            else
                text.push_back(static_cast<std::uint8_t>(any(random)));
        }
    }
    return text;
}

TEST(PosixCodePages, MixedTextsReadAsEachCharacterDoesAlone) {
    constexpr int kTexts = 3000;
    for (const CodePageTable& table : kCodePageTables) {
        const Reference reference(table);
        std::mt19937 random(table.codePage);
        for (int i = 0; i < kTexts; ++i) {
            const Testing::Bytes text = MixedText(random);
            ASSERT_EQ(Decode(table.codePage, text), reference.Decode(text)) << table.codePage << " text " << i;
        }
    }
}

}  // namespace
}  // namespace QuorvaneFilters::Platform
