#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/model/sheet_table.h"
#include "import/model/unique_list.h"
#include "import/writer/byte_writer.h"
#include "import/writer/chunk_records.h"
#include "import/writer/table_records.h"

namespace QuorvaneFilters::Import {

/// Rows of the table that go into one chunk. Their text is at most kMaxBlockUnits long.
struct RowSpan {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// Turns rows into a chunk of the host document. One object serves all the chunks, and keeps its room between them.
class TextBlock {
public:
    /// `defaultFontName` opens the string list of every chunk.
    TextBlock(const SheetTable& table, const HashedString* defaultFontName)
        : table(table), defaultFontName(defaultFontName) {}

    /// In bytes. Fails when the rows need more of something than the host can count.
    std::size_t MeasureTextBlock(RowSpan rows);

    /// The fewest bytes that the cell adds to its chunk, found without building the chunk.
    static std::size_t LeastBytesOf(const PlacedCell& placed);

    /// Fills all of `chunk`, which has the size that MeasureTextBlock gave for these rows.
    void WriteTextBlock(RowSpan rows, std::span<std::uint8_t> chunk);

private:
    /// A hyperlink.
    struct QVFieldData {
        std::u16string_view text;
    };

    /// Fills the text and the lists. The two records of each cell go straight to the writers, since a block of merged
    /// cells can have millions.
    void AssignFormatRecords(RowSpan rows, ByteWriter positions, ByteWriter attributes);
    void Clear();
    void AddRow(const RowWindow& rows, ByteWriter& positions, ByteWriter& attributes);
    CellAttributeRecord AssignCellFormatRecords(const PlacedCell& placed);
    void AddFontBlock(const FontRun& run, std::size_t start, std::uint16_t fieldIndex);
    void AddPgBlock(const Cell& cell, std::size_t start);
    std::uint16_t AddBigPar(const BigPar& format);
    std::uint16_t AddHashedString(const HashedString* string);

    /// The chunk, with room left for the cells' records.
    void WriteChunk(RowSpan rows, std::size_t chunkSize, ByteWriter& out) const;
    void WriteHeads(ByteWriter& out) const;
    void WriteFields(ByteWriter& out) const;
    void WriteTails(ByteWriter& out) const;
    void WriteTableRecordHeads(ByteWriter& out) const;
    void WriteTableRecordTails(ByteWriter& out) const;
    void WriteTable(RowSpan rows, ByteWriter& out) const;

    const SheetTable& table;
    const HashedString* defaultFontName;

    std::u16string text;
    std::vector<QVFontBlock> fontBlocks;
    UniqueList<const QVLogFont*> logFonts;
    std::vector<PgBlock> paragraphBlocks;
    UniqueList<BigPar> paragraphFormats;
    UniqueList<CellInfo> tableRecords;
    UniqueList<const HashedString*> strings;
    std::vector<QVFieldData> fields;

    std::array<Row, 3> nearbyRows;  ///< Row i of the block is at i % 3 while it is needed.
    std::vector<FontRun> runs;      ///< Of the cell at hand.
};

}  // namespace QuorvaneFilters::Import
