// The layout of a chunk. Most records are cut in two: all the heads come first, and the tails further down.
#include "import/model/limits.h"
#include "import/writer/text_block.h"

namespace QuorvaneFilters::Import {
namespace {

constexpr std::uint32_t kTextLengthTag = 0x20000;
constexpr std::uint16_t kCellSeparator = 1;
constexpr std::size_t kFontHeadPadding = 32;
constexpr std::size_t kFontBodyPadding = 16;
constexpr std::size_t kParagraphExtraSize = 18;
constexpr std::size_t kTableRecordHeadSize = offsetof(CellInfo, reserved28);

}  // namespace

std::size_t TextBlock::MeasureTextBlock(RowSpan rows) {
    AssignFormatRecords(rows, ByteWriter(), ByteWriter());
    ByteWriter counter;
    WriteChunk(rows, 0, counter);
    return counter.Size();
}

// Its two records; and for a cell with a paragraph its text, its paragraph mark, the paragraph's block and at least
// one font block.
std::size_t TextBlock::LeastBytesOf(const PlacedCell& placed) {
    constexpr std::size_t kRecordBytes = sizeof(CellPositionRecord) + sizeof(CellAttributeRecord);
    if (IsMergedAway(placed.merge))
        return kRecordBytes;
    constexpr std::size_t kParagraphBytes = sizeof(PgBlock) + kParagraphExtraSize;
    constexpr std::size_t kFontBlockBytes = sizeof(QVFontBlock::Head) + sizeof(QVFontBlock::Extra);
    return kRecordBytes + (placed.cell->textLength + std::size_t{1}) * sizeof(char16_t) + kParagraphBytes +
           kFontBlockBytes;
}

void TextBlock::WriteTextBlock(RowSpan rows, std::span<std::uint8_t> chunk) {
    // The cells' records end the chunk, so their place is known before the rest is.
    const std::size_t cells = std::size_t{rows.count} * table.ColumnCount();
    std::uint8_t* attributes = chunk.last(cells * sizeof(CellAttributeRecord)).data();
    std::uint8_t* positions = attributes - sizeof kCellSeparator - cells * sizeof(CellPositionRecord);
    AssignFormatRecords(rows, ByteWriter(positions), ByteWriter(attributes));
    ByteWriter out(chunk.data());
    WriteChunk(rows, chunk.size(), out);
}

void TextBlock::WriteChunk(RowSpan rows, std::size_t chunkSize, ByteWriter& out) const {
    out.Put(HostCount(text.size()) | kTextLengthTag);
    out.PutText(text);
    out.Put(static_cast<std::uint32_t>(chunkSize - out.Size() - sizeof(std::uint32_t)));  // What follows this field.
    out.Put(ChunkCounts{.fontBlocks = HostCount(fontBlocks.size()),
                        .logFonts = HostCount(logFonts.size()),
                        .paragraphBlocks = HostCount(paragraphBlocks.size()),
                        .paragraphFormats = HostCount(paragraphFormats.size()),
                        .tableRecords = HostCount(tableRecords.size()),
                        .fields = HostCount(fields.size())});
    WriteHeads(out);
    WriteTableRecordHeads(out);
    WriteFields(out);
    WriteTails(out);
    out.Put(ChunkMarker{.endPosition = HostCount(text.size() + 1)});
    out.Put(HostCount(strings.size()));
    for (const HashedString* string : strings.Items())
        out.PutText(string->text);
    WriteTableRecordTails(out);
    WriteTable(rows, out);
}

void TextBlock::WriteHeads(ByteWriter& out) const {
    for (const QVFontBlock& block : fontBlocks)
        out.Put(block.head);
    for (const QVLogFont* font : logFonts.Items()) {
        out.PutSlice(*font, 0, offsetof(QVLogFont, faceName));
        out.PutZeros(kFontHeadPadding);
    }
    for (const PgBlock& block : paragraphBlocks)
        out.Put(block);
    for (const BigPar& format : paragraphFormats.Items())
        out.Put(format.head);
}

void TextBlock::WriteFields(ByteWriter& out) const {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t dataLength = (fields[i].text.size() + 1) * sizeof(char16_t);
        out.Put(FieldHead{.index = HostCount(i + 1), .dataLength = static_cast<std::uint32_t>(dataLength)});
        out.PutText(fields[i].text);
    }
}

void TextBlock::WriteTails(ByteWriter& out) const {
    for (const QVLogFont* font : logFonts.Items()) {
        out.PutZeros(kFontBodyPadding);
        out.Put(font->faceName);
    }
    for (std::size_t i = 0; i < paragraphFormats.size(); ++i)
        out.Put(BigPar::kTail);
    for (const QVFontBlock& block : fontBlocks)
        out.Put(block.extra);
    out.PutZeros(paragraphBlocks.size() * kParagraphExtraSize);
}

void TextBlock::WriteTableRecordHeads(ByteWriter& out) const {
    for (const CellInfo& record : tableRecords.Items())
        out.PutSlice(record, 0, kTableRecordHeadSize);
}

void TextBlock::WriteTableRecordTails(ByteWriter& out) const {
    for (const CellInfo& record : tableRecords.Items())
        out.PutSlice(record, kTableRecordHeadSize, sizeof record);
}

void TextBlock::WriteTable(RowSpan rows, ByteWriter& out) const {
    out.Put(TableHead{.rows = HostCount(rows.count), .columns = HostCount(table.ColumnCount())});
    const std::size_t cells = std::size_t{rows.count} * table.ColumnCount();
    out.Skip(cells * sizeof(CellPositionRecord));
    out.Put(kCellSeparator);
    out.Skip(cells * sizeof(CellAttributeRecord));
}

}  // namespace QuorvaneFilters::Import
