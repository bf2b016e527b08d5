/*
 * Checks how raw bytes become UTF-16 text: which encoding InputDecoder picks, how it unifies line
 * ends, and what it does when the system refuses a code page. Decoded wraps one decoding and makes
 * the result readable, with unusual characters as hexadecimal numbers in braces. EncodingPrescan,
 * which looks for a meta tag that names an encoding, is tested by itself at the end.
 */
#include "markup/input_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "markup/encoding_prescan.h"
#include "support/fake_system.h"
#include "support/markup_trees.h"

namespace Parsers {
namespace {

using namespace QuorvaneFilters::Testing;
using namespace std::string_literals;

struct Case {
    std::string bytes;
    std::string expected;
};

std::string Decoded(std::string bytes, ParserMode mode = ParserMode::Xml) {
    return Visible(InputDecoder(BytesOf(bytes), mode).Decode());
}

// A byte order mark outranks a meta tag, and the encoding named in an XML declaration is not
// followed: C3 A9 is still read as UTF-8. Without a mark, UTF-16 is recognised by a complete '<?',
// so three of its four bytes are not enough. A odd byte left at the end of UTF-16 input is
// dropped.
TEST(InputDecoder, ChoosesTheEncodingAndNormalisesLineEnds) {
    const Case cases[] = {
        {"x", "x"},
        {"\xFF\xFEx\0\r\0\n\0y"s, "x{a}"},
        {"\xFE\xFF\0x\x20\xAC"s, "x{20ac}"},
        {"\xFE\xFFx", ""},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF<meta charset=koi8-r>\xC3\xA9", "<meta charset=koi8-r>{e9}"},
        {"<meta charset=koi8-r>\xC1", "<meta charset=koi8-r>{430}"},
        {"<?xml encoding='windows-1252'?>\xC3\xA9", "<?xml encoding='windows-1252'?>{e9}"},
        {"\0<\0?\0x\x20\xAC"s, "<?x{20ac}"},
        {"<\0?\0\r\0\n\0x"s, "<?{a}"},
        {"<\0?"s, "<{0}?"},
        {"<\0!\0"s, "<{0}!{0}"},
        {"a\rb\r\nc\r\r\n\n\1\0\r"s, "a{a}b{a}c{a}{a}{a}{1}{0}{a}"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(Decoded(bytes), expected);
}

TEST(InputDecoder, FindsALineEndAtAnyDistanceFromTheEnd) {
    const std::string head(300, 'h');
    // The + binds tighter than +=, so the tail is appended to the joined head and line end. Its
    // length runs from 0 to 599.
    for (std::string tail; tail.size() < 600; tail += 't')
        ASSERT_EQ(Decoded(head + "\r\n" += tail), head + "{a}" += tail);
}

TEST(InputDecoder, ReadsUtf16AtAnOddAddress) {
    // The array starts at an even address, so the part from index 1 is certain to start at an odd
    // one.
    alignas(2) std::uint8_t bytes[] = {0, 0xFE, 0xFF, 0, 'a'};
    EXPECT_EQ(Visible(InputDecoder(std::span(bytes).subspan(1), ParserMode::Xml).Decode()), "a");
}

TEST(InputDecoder, HtmlModeFallsBackToTheAnsiCodePageAndDropsControls) {
    EXPECT_EQ(Decoded("\x01\x08\x0E\x0F\x1D\x1E\xE9\x81", ParserMode::Html), "{e}{1e}{e9}");
    EXPECT_EQ(Decoded("<\0?\0"s, ParserMode::Html), "<{0}?{0}");
}

// The refusals build up. With 54936 refused, code page 936 reads C3 A9 as the one character 8305;
// with 936 refused too, UTF-8 gives e9. Once 65001 is refused as well, nothing is left and
// decoding throws.
TEST(InputDecoder, FallsBackWhenTheSystemRefusesAndFailsWhenNothingIsLeft) {
    FakeSystem system;
    const std::string meta = "<meta charset=gb18030>";
    system.refusedCodePages = {54936};
    EXPECT_EQ(Decoded(meta + "\xC3\xA9"), meta + "{8305}");
    system.refusedCodePages.insert(936);
    EXPECT_EQ(Decoded(meta + "\xC3\xA9"), meta + "{e9}");
    EXPECT_THROW(Decoded(""), int);
    system.refusedCodePages.insert(65001);
    EXPECT_THROW(Decoded(meta), int);
    EXPECT_THROW(Decoded("\xEF\xBB\xBF<a/>"), int);
}

// An empty expectation means that no encoding is found. A charset inside content counts only
// together with http-equiv, a charset attribute wins over content, and a meta tag naming utf-16 is
// passed over in favour of the next.
TEST(EncodingPrescan, TakesTheFirstUsableMetaTag) {
    Case cases[] = {
        {std::string(5000, ' ') + "<META/CHARSET='KOI8-R'>", "koi8-r"},
        {"<meta content='text/html; charset=big5'>", ""},
        {"<meta content='charset charset = \"big5\"' http-equiv=Content-Type>", "big5"},
        {"<meta http-equiv=content-type content='charset=big5;x'>", "big5"},
        {"<meta http-equiv=content-type content='charset=\"big5'>", ""},
        {"<meta charset = big5 content=text/html>", "big5"},
        {"<meta charset=big5 charset=latin1>", "big5"},
        {"<meta charset=utf-16><meta charset=hz-gb-2312>", "hz-gb-2312"},
        {"<meta charset=big5 ", ""},
        {"<metadata charset=big5>", ""},
        {"<a b='<meta charset=big5>'><?x <meta charset=big5>< <meta charset=us>", "us"},
        {"<!-- > <meta charset=big5> --><!--><meta charset=us>", "us"},
        {"<!-- \0 --><meta charset=big5>"s, ""},
    };
    for (auto& [bytes, expected] : cases) {
        const EncodingLabel* const encoding = EncodingPrescan(BytesOf(bytes));
        EXPECT_EQ(encoding != nullptr ? encoding->label : "", expected) << bytes;
    }
}

}  // namespace
}  // namespace Parsers
