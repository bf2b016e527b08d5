// One document, laid out by hand from docs/host_document.md.
#include <gtest/gtest.h>

#include "support/workbook_builder.h"

namespace QuorvaneFilters::Testing {
namespace {

// Builds the expected bytes by appending; each call returns the object, so a record reads as one
// chain in the order of its fields.
class ByHand {
public:
    ByHand& U8(std::initializer_list<std::uint32_t> values) { return Fields(values, 1); }
    ByHand& U16(std::initializer_list<std::uint32_t> values) { return Fields(values, 2); }
    ByHand& U32(std::initializer_list<std::uint32_t> values) { return Fields(values, 4); }
    ByHand& Zeros(std::size_t count) {
        bytes.resize(bytes.size() + count);
        return *this;
    }
    /// With its NUL, and padded with more to `units`.
    ByHand& Text(std::u16string_view text, std::size_t units = 0) {
        for (const char16_t unit : text)
            U16({unit});
        // At least one NUL is written: "x:y" takes 4 units, while "Calibri" padded to 32 gets 32 -
        // 7 = 25 zero units.
        return Zeros(2 * (std::max(units, text.size() + 1) - text.size()));
    }
    // The head is 62 bytes, 42 of them for the 14 tab stops, and the tail 32: together the 94 per
    // paragraph in kSize.
    ByHand& ParagraphHead(std::uint32_t flags, std::uint32_t indent) {
        U16({flags, indent}).Zeros(8).U16({100, 0x0200}).Zeros(4);
        for (std::uint32_t stop = 1; stop <= 14; ++stop)
            U8({1}).U16({1134 * stop});
        return *this;
    }
    ByHand& ParagraphTail() {
        return U16({1, 1}).U8({9, 6, 0, 1, 0, 0, 0, 0x2E}).U16({0, 0xFFFF, 0, 0, 0x2022, 1}).U32({0, 0x50000000});
    }

    Bytes bytes;

private:
    // Writes the low byte first and drops what exceeds the width, so 0x8D9D in two bytes becomes
    // 9D 8D.
    ByHand& Fields(std::initializer_list<std::uint32_t> values, int width) {
        for (const std::uint32_t value : values)
            for (int i = 0; i < width; ++i)
                bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
        return *this;
    }
};

constexpr std::uint32_t kText = 0x40000000;
constexpr std::uint32_t kWindow = 0x50000000;

/// The cells "a" (a link, merged over two columns) and "2.00" (a formula in a format of its own).
void AddChunk(ByHand& out) {
    // The terms add up to 1090 bytes for the whole chunk. The size written is 1066, the bytes
    // after that field: 14 for the text and 10 for its NUL and the two 32-bit fields are taken
    // off. A new record must be added to the sum too.
    constexpr std::uint32_t kSize = 68 + 2 * 7 + 38 * 2 + 130 * 2 + 24 * 3 + 94 * 2 + 80 * 3 + 22 + 36 + 38 * 3;
    out.U32({7 | 0x20000}).Text(u"a\n2.00\n").U32({kSize - 2 * 7 - 10});
    out.U16({2, 2, 3, 2}).Zeros(4).U16({3, 1, 0x8D9D});
    out.U16({1, 1, 2, 0}).U32({kText}).U16({1}).U8({0x10, 1}).U32({kWindow});  // Font runs.
    // Positions count from 1. A font run gives start and length, 3 and 5 for "2.00\n", where a
    // paragraph below gives start and end, 3 and 7. Red is 0x0000FF because colours keep red in
    // the low byte.
    out.U16({2, 3, 5, 0}).U32({0x0000FF}).U16({0}).U8({0, 0}).U32({kWindow});
    // Font heights are negative twips in 16 bits: 11 points are 220, and the 9 points below are
    // 180.
    out.U16({0x10000 - 220, 0, 0, 0, 400}).U8({0, 0, 0, 1}).Zeros(4 + 32);  // Font heads.
    out.U16({0x10000 - 180, 0, 0, 0, 700}).U8({1, 2, 1, 1}).Zeros(4 + 32);
    out.U16({1, 1, 2}).U16({2, 3, 7}).U16({2, 8, 8});  // Paragraphs.
    out.ParagraphHead(0, 0).ParagraphHead(0x4000, 150);
    out.U16({0, 0, 0, 0, 15, 0, 15, 0}).U32({kWindow}).U8({2, 1}).U16({400}).Zeros(4);  // Table record heads.
    // The line between B1 and C1 is stored twice, as 30 on the right of this record and on the
    // left of the next. The row height of 400 is 20 points in twips.
    out.U16({0, 0, 30, 0, 15, 0, 15, 0}).U32({kWindow}).U8({2, 1}).U16({400}).Zeros(4);
    out.U16({30, 0, 0, 0, 15, 0, 15, 0}).U32({0x00FFFF}).U8({0, 1}).U16({400}).Zeros(4);
    // The 8 is the length of "x:y" in bytes with its NUL.
    out.U16({1}).U8({1}).Zeros(7).U32({8}).Text(u"x:y");  // The field.
    out.Zeros(16).Text(u"Calibri", 32).Zeros(16).Text(u"Arial", 32);
    out.ParagraphTail().ParagraphTail();
    out.Zeros(18).Zeros(17).U8({1}).Zeros(3 * 18);  // The extras of the runs and of the paragraphs.
    out.U32({0x10001}).U16({1, 8}).Zeros(16);
    out.U16({3}).Text(u"Calibri").Text(u"1+1").Text(u"0.00");
    out.U32({0, kText, kText, kText, kText}).Zeros(32);  // Table record tails.
    out.U32({0, kText, kText, 0xFF0000, kText}).Zeros(32);
    out.U32({0, 0xFF0000, kText, kText, kText}).Zeros(32);
    out.U16({1, 1, 3}).Zeros(8);
    // The merged A1 is 2 * 1005 = 2010 wide, while the covered B1 keeps its own place and width.
    // B1 has no text, so its range runs from 3 back to 2.
    out.U16({1, 2}).U32({0, 2010}).U16({1, 4, 0});  // Cell positions.
    out.U16({3, 2}).U32({1005, 1005}).U16({2, 1, 0});
    out.U16({3, 7}).U32({2010, 1005}).U16({3, 0, 0});
    out.U16({1}).Zeros(2 * 20).U16({2, 3}).U8({1}).Zeros(15);  // Cell attributes.
}

// Width and height are written twice and must agree. The margins in the second group are left,
// top, right and bottom.
void AddTrailer(ByHand& out, std::uint32_t width, std::uint32_t height, std::uint32_t leftMargin, std::uint32_t flags) {
    out.U32({0, 48, 48, width, height}).U16({1134, 1134, 1134, 1134}).U32({0x40000000}).Zeros(24).U16({1});
    out.U32({122, 50}).U16({0x4000, 0, 0, 567, 567, 567, 567}).U32({width, height});
    out.U16({leftMargin, 1134, 1134, 1134}).U32({flags}).Zeros(8).U16({1}).Zeros(6).U32({283}).Zeros(16);
    out.U16({','}).Zeros(32).U32({7}).Zeros(6);
}

TEST(Document, IsExactToTheByte) {
    // Style 9 does not exist, so "a" gets the default font, while C1 without a style takes style 0
    // with its bold Arial.
    const TestWorkbook workbook = {
        .sheet = SheetData("<row ht='20' customHeight='1'>" + TextCell("A1", "a", 9) +
                           "<c r='C1'><f>1+1</f><v>2</v></c></row>") +
                 MergeCells({"A1:B1"}) +
                 "<hyperlinks><hyperlink ref='A1' r:id='r0'/></hyperlinks>"
                 "<pageMargins left='0.5'/><pageSetup orientation='landscape'/>",
        .styles =
            "<fonts><font><b/><i/><u val='double'/><strike/><vertAlign val='superscript'/><sz val='9'/>"
            "<color rgb='FF0000'/><name val='Arial'/></font></fonts>"
            "<fills><fill><patternFill patternType='solid'><fgColor rgb='FFFF00'/></patternFill></fill></fills>"
            "<borders><border><left style='medium'><color rgb='0000FF'/></left></border></borders>"
            "<cellXfs><xf fontId='0' fillId='0' borderId='0' numFmtId='2'><alignment vertical='top' "
            "indent='1'/></xf></cellXfs>",
        .hyperlinks = {"x:y"},
    };
    ByHand expected;
    expected.U8({8, 7}).U16({1}).U32({14}).Zeros(6);
    AddChunk(expected);
    // Landscape swaps the page's sides, and a left margin of 0.5 inch is 720 twips.
    AddTrailer(expected, 16838, 11906, 720, 0x403F0A20);
    EXPECT_EQ(ImportBytes(Zip(workbook.MakeParts())).document, expected.bytes);
}

TEST(Document, OfAnEmptySheetIsItsHeaderAndTrailer) {
    ByHand expected;
    // The header is 14 bytes as always here, but its count is 0, as no chunk follows.
    expected.U8({8, 7}).U16({0}).U32({14}).Zeros(6);
    AddTrailer(expected, 11906, 16838, 1134, 0x803F0A20);
    EXPECT_EQ(ImportBytes(Zip(TestWorkbook{}.MakeParts())).document, expected.bytes);
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
