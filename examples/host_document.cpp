/*
 * Turns the bytes of a host document into rows of cells and throws as soon as two statements of
 * the document disagree. Read checks the header, lets one Chunk after another consume its part of
 * a shared cursor, and ends with the trailer. A Chunk first loads its text and its lists of runs,
 * fonts, paragraphs, frames and strings, then ReadTable resolves the cells against them. Since
 * reading moves the cursor, the order of the reads is the layout of the format. Text positions and
 * list indexes in the document start at 1.
 */
#include "host_document.h"

#include <cstddef>
#include <stdexcept>

namespace HostDocument {
namespace {

// A cell with either bit is covered by a merge and has no text of its own. Bit 2 marks one whose
// merge began in a row above.
constexpr int kMergedAway = 1 | 2;
constexpr int kBelowMergeStart = 2;

void Require(bool condition, const char* what) {
    if (!condition)
        throw std::runtime_error(std::string("The host document is malformed: ") + what);
}

/// Reads little-endian fields one after the other.
class Cursor {
public:
    // Only views the bytes, so they must outlive the cursor. A copy moves on independently.
    explicit Cursor(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    bool AtEnd() const { return rest.empty(); }

    // Splits off the next bytes as a cursor of their own. A reader confined to it cannot run into
    // the next record, and whatever it leaves unread is skipped. The size is checked first because
    // a span must not be cut past its end.
    Cursor Take(std::size_t size) {
        Require(size <= rest.size(), "a record reaches past the end");
        const Cursor taken(rest.first(size));
        rest = rest.subspan(size);
        return taken;
    }
    Cursor& Skip(std::size_t size) {
        Take(size);
        return *this;
    }

    std::uint8_t U8() { return Take(1).rest[0]; }
    std::uint16_t U16() {
        // The low byte is read in a statement of its own, because the operands of | may be
        // evaluated in either order. The bytes 9D 8D give 0x8D9D.
        const std::uint8_t low = U8();
        return static_cast<std::uint16_t>(low | U8() << 8);
    }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::uint32_t U32() {
        const std::uint32_t low = U16();
        return low | std::uint32_t{U16()} << 16;
    }
    // Reads up to and including the null; text without one runs into the end of the cursor and
    // throws.
    std::u16string Text() {
        std::u16string text;
        while (const char16_t unit = U16())
            text += unit;
        return text;
    }

    /// Calls read(item, cursor over its record) for each item.
    template <typename Item, typename Reader>
    void Records(std::vector<Item>& items, std::size_t recordSize, Reader read) {
        // The list must already have its final size, which ReadCounts sets.
        for (Item& item : items)
            read(item, Take(recordSize));
    }

private:
    std::span<const std::uint8_t> rest;
};

// Index 1 is the first item, and 0 is rejected. Where 0 means "none", the caller tests for it
// before.
template <typename Item>
const Item& Pick(const std::vector<Item>& items, std::size_t index) {
    Require(index >= 1 && index <= items.size(), "an index is outside its list");
    return items[index - 1];
}

class Chunk {
public:
    explicit Chunk(Cursor& document) {
        const std::uint32_t taggedLength = document.U32();
        text = document.Text();
        // The length carries a tag above its low 16 bits: 5 units are stored as 0x20005. The text
        // stays below 0xFFFF units so that the position after its end, size + 1, still fits the
        // 16-bit fields.
        Require(taggedLength == (text.size() | 0x20000) && text.size() < 0xFFFF, "the length of a chunk's text");
        body = document.Take(document.U32());
        // The order is fixed: the counts size the lists, the heads fill them, and the tails add
        // font faces, scripts and border colors to the same items.
        ReadCounts();
        ReadHeads();
        ReadTails();
    }

    void ReadTable(Document& document) {
        Require(body.U16() == 1, "the table head");
        const std::size_t rowCount = body.U16();
        const std::size_t columnCount = body.U16();
        Require(rowCount > 0 && columnCount > 0, "a chunk without cells");
        Require(document.rows.empty() || document.rows.back().size() == columnCount, "rows of different lengths");
        // The places of all cells come first and their attributes only after the separator, so two
        // cursors advance in step. A table of 2 x 3 cells has 108 bytes of places.
        Cursor positions = body.Skip(8).Take(18 * rowCount * columnCount);
        Require(body.U16() == 1, "the separator");
        for (std::size_t row = 0; row < rowCount; ++row) {
            for (Cell& cell : document.rows.emplace_back(columnCount)) {
                ReadCell(cell, positions.Take(18), body.Take(20));
                // A merge cannot continue from a previous chunk, so no cell in a chunk's first row
                // may lie below a merge's start.
                Require(row > 0 || (cell.mergeFlags & kBelowMergeStart) == 0, "a merge spans two chunks");
            }
        }
        document.rowsOfChunks.push_back(static_cast<int>(rowCount));
        Require(body.AtEnd(), "the size of a chunk");
        // After the last cell the position is one past the text. For "a\nb\n" the cells take 1-2
        // and 3-4, and the closing paragraph covers just 5.
        Require(position == text.size() + 1 && runsRead == runs.size(), "the cells do not cover the text");
        NextParagraph(position, position);
        Require(paragraphsRead == paragraphs.size(), "paragraphs after the closing one");
    }

private:
    // Font and field are indexes from 1, and field 0 means no hyperlink.
    struct RunRecord {
        std::size_t font, start, length, field;
        std::uint32_t color;
        int script;
    };
    // The range includes both first and last.
    struct Paragraph {
        std::size_t format, first, last;
    };
    struct ParagraphFormat {
        Alignment alignment;
        int indent;
    };

    void ReadCounts() {
        runs.resize(body.U16());
        fonts.resize(body.U16());
        paragraphs.resize(body.U16());
        formats.resize(body.U16());
        frames.resize(body.Skip(4).U16());
        fields.resize(body.U16());
        Require(body.U16() == 0x8D9D, "the flags of a chunk");
    }

    void ReadHeads() {
        body.Records(runs, 20, [](RunRecord& run, Cursor in) {
            // Braced initializers are evaluated from left to right, so they read the record in
            // order. The field comes after the color in the record but before it in the struct,
            // hence its separate statement.
            run = {.font = in.U16(),
                   .start = in.U16(),
                   .length = in.U16(),
                   .field = 0,
                   .color = in.Skip(2).U32(),
                   .script = 0};
            run.field = in.U16();
        });
        body.Records(fonts, 50, [](Font& font, Cursor in) {
            font = {u"", in.I16(), in.Skip(6).I16(), in.U8(), in.U8(), in.U8()};
        });
        body.Records(paragraphs, 6, [](Paragraph& paragraph, Cursor in) {
            paragraph = {in.U16(), in.U16(), in.U16()};
        });
        body.Records(formats, 62, [](ParagraphFormat& format, Cursor in) {
            // The top two bits hold the alignment: 0x8000 >> 14 is 2, Center. The four possible
            // values are exactly the four enumerators.
            format = {static_cast<Alignment>(in.U16() >> 14), in.I16()};
        });
        body.Records(frames, 28, [](Frame& frame, Cursor in) {
            frame = {{in.U16(), in.U16(), in.U16(), in.U16()}, {}, in.Skip(8).U32(), in.U8(), in.Skip(1).U16()};
        });
        for (std::size_t i = 0; i < fields.size(); ++i) {
            Require(body.U16() == i + 1 && body.U8() == 1, "the index or the type of a field");
            // The field's record states its own length, and its text with the null must fill that
            // exactly.
            Cursor data = body.Take(body.Skip(7).U32());
            fields[i] = data.Text();
            Require(data.AtEnd(), "the length of a field");
        }
    }

    void ReadTails() {
        // After the 16 skipped bytes 64 remain, so a face has at most 31 units and its null.
        body.Records(fonts, 80, [](Font& font, Cursor in) { font.face = in.Skip(16).Text(); });
        body.Skip(32 * formats.size());
        body.Records(runs, 18, [](RunRecord& run, Cursor in) { run.script = in.Skip(17).U8(); });
        body.Skip(18 * paragraphs.size());
        Require(body.U32() == 0x10001 && body.U16() == 1 && body.U16() == text.size() + 1, "the marker");
        strings.resize(body.Skip(16).U16());
        for (std::u16string& string : strings)
            string = body.Text();
        body.Records(frames, 52, [](Frame& frame, Cursor in) {
            frame.borderColors = {in.Skip(4).U32(), in.U32(), in.U32(), in.U32()};
        });
    }

    void ReadCell(Cell& cell, Cursor place, Cursor attributes) {
        Require(place.U16() == position, "the cells do not follow one another");
        const std::size_t mark = place.U16();
        cell.x = place.U32();
        cell.width = place.U32();
        cell.frame = Pick(frames, place.U16());
        cell.mergeFlags = place.U16();
        // A covered cell's mark lies just before its start, so its range is empty. It uses up no
        // run or paragraph and leaves the position alone, and the next cell begins at the same
        // place.
        if ((cell.mergeFlags & kMergedAway) != 0) {
            Require(mark + 1 == position, "a cell that is merged away has text");
            return;
        }
        // For "ab\n" at position 1 the mark is 3, and the search from index 0 finds 2. A mark of 0
        // would wrap around to npos, which is also the answer of a failed search, so it is
        // excluded separately.
        Require(text.find(u'\n', position - 1) == mark - 1 && mark > 0, "a paragraph mark");
        cell.text = text.substr(position - 1, mark - position);
        const ParagraphFormat& format = NextParagraph(position, mark);
        cell.alignment = format.alignment;
        cell.indent = format.indent;
        ReadRuns(cell, mark);
        // Index 0 means no formula, and likewise below no number format, which then stays without
        // a value.
        if (const std::size_t formula = attributes.U16())
            cell.formula = Pick(strings, formula);
        if (const std::size_t numberFormat = attributes.U16())
            cell.numberFormat = Pick(strings, numberFormat);
        cell.isNumeric = attributes.U8() != 0;
    }

    // The runs must cover the cell without gaps, its mark included. The loop ends with the
    // position at mark + 1, where the next cell starts.
    void ReadRuns(Cell& cell, std::size_t mark) {
        const std::size_t first = position;
        while (position <= mark) {
            const RunRecord& run = Pick(runs, ++runsRead);
            // A length above 0 keeps the loop moving, and the upper limit keeps a run inside its
            // cell: from 1 to mark 3 that is at most 3 units.
            Require(run.start == position && run.length > 0 && run.length <= mark + 1 - position, "a font run");
            cell.runs.push_back(
                {cell.text.substr(position - first, run.length), Pick(fonts, run.font), run.color, run.script});
            // Assigned anew for each run, so the last run decides the cell's hyperlink.
            cell.hyperlink = run.field != 0 ? Pick(fields, run.field) : u"";
            position += run.length;
        }
    }

    // Paragraphs are used strictly in order, one for each cell with a mark and one to close the
    // chunk.
    const ParagraphFormat& NextParagraph(std::size_t first, std::size_t last) {
        const Paragraph& paragraph = Pick(paragraphs, ++paragraphsRead);
        Require(paragraph.first == first && paragraph.last == last, "a paragraph's range");
        return Pick(formats, paragraph.format);
    }

    std::u16string text;
    Cursor body{{}};
    std::vector<RunRecord> runs;
    std::vector<Font> fonts;
    std::vector<Paragraph> paragraphs;
    std::vector<ParagraphFormat> formats;
    std::vector<Frame> frames;
    std::vector<std::u16string> fields;
    std::vector<std::u16string> strings;

    // These three advance through all cells of the chunk; ReadTable checks at the end that nothing
    // is left over.
    std::size_t position = 1;
    std::size_t runsRead = 0;
    std::size_t paragraphsRead = 0;
};

void ReadTrailer(Cursor& in, Document& document) {
    Require(in.U32() == 0 && in.U32() == 48 && in.U32() == 48, "the page record");
    document.pageWidth = in.U32();
    document.pageHeight = in.U32();
    Require(in.Skip(36).U16() == 1, "the number of sections");
    Cursor section = in.Take(122);
    // The section repeats its own length and the page size, which must agree with the page record.
    Require(
        section.U32() == 122 && section.Skip(18).U32() == document.pageWidth && section.U32() == document.pageHeight,
        "the section record");
    document.margins = {section.U16(), section.U16(), section.U16(), section.U16()};
}

}  // namespace

Document Read(std::span<const std::uint8_t> bytes) {
    Cursor in(bytes);
    Require(in.U8() == 8 && in.U8() == 7, "the version");
    const int chunkCount = in.U16();
    Require(in.U32() == 14, "the header");
    in.Skip(6);
    Document document;
    // A chunk can be temporary, because ReadTable copies what the cells need into the document.
    for (int i = 0; i < chunkCount; ++i)
        Chunk(in).ReadTable(document);
    ReadTrailer(in, document);
    Require(in.AtEnd(), "bytes after the trailer");
    return document;
}

}  // namespace HostDocument
