// The records that only the writer makes. docs/host_document.md shows where each goes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/color.h"
#include "import/model/host_records.h"

namespace QuorvaneFilters::Import {

enum class ParagraphAlignment : std::uint16_t { Left = 0x0000, Right = 0x4000, Center = 0x8000, Justified = 0xC000 };
inline constexpr std::uint16_t kRightToLeftParagraph = 0x0100;

enum class ScriptFlags : std::uint8_t { Baseline, Superscript, Subscript };
inline constexpr std::uint8_t kRunBelongsToField = 0x10;

enum class FieldType : std::uint8_t { Text = 1 };

#pragma pack(push, 2)

/// A font run. Indexes and positions in a chunk count from 1, and 0 is "none".
struct QVFontBlock {
    struct Head {
        std::uint16_t fontIndex = 1;
        std::uint16_t start = 0;
        std::uint16_t length = 0;
        std::uint16_t reserved6 = 0;
        Color textColor = SystemTextColor;
        std::uint16_t fieldIndex = 0;
        std::uint8_t flags = 0;
        std::uint8_t fieldMarker = 0;
        Color background = SystemWindowColor;
    } head;
    struct Extra {
        std::uint8_t reserved0[17] = {};
        ScriptFlags script = ScriptFlags::Baseline;
    } extra;
};

/// A paragraph format. Its tail is the same for every paragraph of an import.
struct BigPar {
    QVParagraph head;
    static constexpr std::array<std::uint8_t, 32> kTail = {
        0x01, 0x00, 0x01, 0x00, 0x09, 0x06, 0x00, 0x01, 0x00, 0x00, 0x00, 0x2E, 0x00, 0x00, 0xFF, 0xFF,
        0x00, 0x00, 0x00, 0x00, 0x22, 0x20, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x50};
};

/// A paragraph, its mark included.
struct PgBlock {
    std::uint16_t formatIndex;
    std::uint16_t first;
    std::uint16_t last;
};

/// Followed by its data.
struct FieldHead {
    std::uint16_t index;
    FieldType type = FieldType::Text;
    std::uint8_t reserved3[7] = {};
    std::uint32_t dataLength;
};

struct CellPositionRecord {
    std::uint16_t first = 0;
    std::uint16_t paragraphMark = 0;  ///< One before `first` for a cell that is merged away.
    std::int32_t x = 0;
    std::int32_t width = 0;
    std::uint16_t tableRecordIndex = 0;
    std::uint16_t mergeFlags = 0;
    std::uint16_t reserved16 = 0;
};

struct CellAttributeRecord {
    std::uint16_t formulaIndex = 0;       ///< In the string list.
    std::uint16_t numberFormatIndex = 0;  ///< Likewise.
    std::uint8_t isNumeric = 0;
    std::uint8_t reserved5[15] = {};
};

struct ChunkCounts {
    std::uint16_t fontBlocks;
    std::uint16_t logFonts;
    std::uint16_t paragraphBlocks;
    std::uint16_t paragraphFormats;
    std::uint32_t reserved8 = 0;
    std::uint16_t tableRecords;
    std::uint16_t fields;
    std::uint16_t flags = 0x8D9D;  ///< 0x0100 of it says that a string list follows, as one always does.
};

struct ChunkMarker {
    std::uint32_t constant0 = 0x00010001;
    std::uint16_t constant4 = 1;
    std::uint16_t endPosition;
    std::uint8_t reserved8[16] = {};
};

struct TableHead {
    std::uint16_t constant0 = 1;
    std::uint16_t rows;
    std::uint16_t columns;
    std::uint8_t reserved6[8] = {};
};

#pragma pack(pop)

static_assert(sizeof(QVFontBlock::Head) == 20 && sizeof(QVFontBlock::Extra) == 18);
static_assert(sizeof(PgBlock) == 6 && sizeof(FieldHead) == 14 && offsetof(FieldHead, dataLength) == 10);
static_assert(sizeof(CellPositionRecord) == 18 && sizeof(CellAttributeRecord) == 20);
static_assert(sizeof(ChunkCounts) == 18 && sizeof(ChunkMarker) == 24 && sizeof(TableHead) == 14);

}  // namespace QuorvaneFilters::Import
