/*
 * Produces the host document in two passes over the same row blocks. Rows that merges tie together
 * are grouped, the groups are packed into text blocks, and one TextBlock measures every block;
 * only then is memory allocated and the header, the chunks and the trailer written. The sizes from
 * the first pass place the chunks in the second, so measuring and writing must agree to the byte.
 * The limits on size and memory are checked before the allocation.
 */
#include "import/writer/output_block.h"

#include <algorithm>
#include <vector>

#include "import/model/limits.h"
#include "import/writer/document_records.h"
#include "import/writer/text_block.h"
#include "platform/memory_advice.h"

namespace QuorvaneFilters::Import {
namespace {

/// A block closes as soon as it has this much text.
constexpr std::uint64_t kFullBlockUnits = 2000;

struct RowGroup {
    RowSpan rows;
    std::uint32_t units = 0;  ///< Of text, with a paragraph mark for each cell that has a paragraph.
};

/// A merge cannot span two chunks, so each group is a row and those that merges tie to it. Fails as soon as the
/// document could not fit under the ceiling.
CountedVector<RowGroup> CollectRowGroups(const SheetTable& table, MemoryCeiling& memory) {
    CountedVector<RowGroup> groups(memory);
    // A lower bound that starts at 14 + 180 = 194 bytes and grows with each cell.
    std::size_t leastDocumentBytes = sizeof(DocumentHeader) + sizeof(DocumentTrailer);
    Row row;
    for (std::uint32_t index = 0; index < table.RowCount(); ++index) {
        table.ReadRow(index, row);
        // With a merge over rows 0 to 2, row 0 opens a group, rows 1 and 2 join it and row 3 opens
        // the next. Row 0 must not hold a cell below a merge's start, because groups.back() needs
        // a group to return.
        if (std::ranges::none_of(row.cells,
                                 [](const PlacedCell& cell) { return (cell.merge & kBelowMergeStart) != 0; }))
            groups.push_back({{index, 0}});
        RowGroup& group = groups.back();
        ++group.rows.count;
        for (const PlacedCell& placed : row.cells) {
            // A cell with five units of text counts six, one of them for its mark. The check after
            // each cell stops the sum early.
            group.units += IsMergedAway(placed.merge) ? 0 : placed.cell->textLength + 1;
            RequireAtMost(group.units, kMaxBlockUnits);
            leastDocumentBytes += TextBlock::LeastBytesOf(placed);
        }
        RequireAtMost(leastDocumentBytes, memory.Left());
    }
    return groups;
}

// Packs groups greedily and never splits one. If kMaxBlockUnits leaves room, groups of 1500, 600
// and 100 units give two blocks: the first two reach 2100, which is past kFullBlockUnits, so the
// third starts anew. A table without rows gives no blocks.
CountedVector<RowSpan> SplitIntoTextBlocks(const SheetTable& table, MemoryCeiling& memory) {
    CountedVector<RowSpan> blocks(memory);
    std::uint32_t units = 0;
    for (const RowGroup& group : CollectRowGroups(table, memory)) {
        if (blocks.empty() || units >= kFullBlockUnits || units + group.units > kMaxBlockUnits) {
            blocks.push_back({group.rows.first, 0});
            units = 0;
        }
        blocks.back().count += group.rows.count;
        units += group.units;
    }
    return blocks;
}

// The page's width and height go into both the page and the section, but its margins into the
// section only.
DocumentTrailer MakeTrailer(const PageSetup& page) {
    const bool isLandscape = page.orientation == Orientation::Landscape;
    return {.page = {.width = page.Width(), .height = page.Height()},
            .section = {.width = page.Width(),
                        .height = page.Height(),
                        .margins = page.margins,
                        .flags = isLandscape ? SectionFlags::Landscape : SectionFlags::Portrait}};
}

}  // namespace

Platform::GlobalBlock WriteOutputBlock(const SheetTable& table, Workbook& workbook) {
    const CountedVector<RowSpan> blocks = SplitIntoTextBlocks(table, workbook.memory);
    const DocumentHeader header = {.chunkCount = HostCount(blocks.size())};
    TextBlock textBlock(table, workbook.InternString(workbook.DefaultFontName()));

    CountedVector<std::size_t> chunkSizes(workbook.memory);
    std::size_t size = sizeof(DocumentHeader) + sizeof(DocumentTrailer);
    for (const RowSpan rows : blocks) {
        size += chunkSizes.emplace_back(textBlock.MeasureTextBlock(rows));
        // Checked after each block, so measuring ends at the first one that goes too far.
        RequireAtMost(size, kMaxDocumentBytes);
        RequireAtMost(size, workbook.memory.Left());
    }

    const MemoryCharge documentBytes(&workbook.memory, size);
    Platform::GlobalBlock document = Platform::AllocateGlobalBlock(Platform::BlockKind::Movable, size);
    if (!document)
        Fail(FilterResult::OutOfMemory);
    // The guard holds the raw handle, so returning `document` does not disturb it, and it is gone
    // before the caller receives the block.
    const Platform::GlobalLockGuard lock(document.get());
    if (lock.Bytes() == nullptr)
        Fail(FilterResult::OutOfMemory);
    Platform::AdviseLargePages(std::as_writable_bytes(std::span(lock.Bytes(), size)));
    ByteWriter out(lock.Bytes());
    out.Put(header);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // Each chunk gets exactly the bytes measured for it, and Skip then moves past them: after
        // the 14 bytes of the header, a first chunk of 300 puts the second at 314.
        textBlock.WriteTextBlock(blocks[i], {lock.Bytes() + out.Size(), chunkSizes[i]});
        out.Skip(chunkSizes[i]);
    }
    out.Put(MakeTrailer(table.page));
    return document;
}

}  // namespace QuorvaneFilters::Import
