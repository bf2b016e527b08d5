// What stands before and after the chunks of a host document.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace QuorvaneFilters::Import {

#pragma pack(push, 2)

// Opens the document. `size` covers this header alone, 14 bytes, and not the document; chunkCount
// has no default and must be given.
struct DocumentHeader {
    std::uint8_t majorVersion = 8;
    std::uint8_t minorVersion = 7;
    std::uint16_t chunkCount;
    std::uint32_t size = sizeof(DocumentHeader);
    std::uint8_t reserved8[6] = {};
};

// Width and height have no defaults. A number at the end of a reserved or constant name, here and
// in SectionRecord, is the member's byte offset.
struct PageRecord {
    std::uint32_t size = sizeof(PageRecord);
    std::uint32_t width;
    std::uint32_t height;
    std::array<std::uint16_t, 4> margins = {1134, 1134, 1134, 1134};  ///< Fixed: the sheet's are in the section.
    std::uint32_t constant20 = 0x40000000;
    std::uint8_t reserved24[24] = {};
};

// The two values differ in their top byte only, 0x80 against 0x40.
enum class SectionFlags : std::uint32_t { Portrait = 0x803F0A20, Landscape = 0x403F0A20 };

// Packing to 2 matters here: reserved10 would otherwise move to offset 12, and everything behind
// it would shift.
struct SectionRecord {
    std::uint32_t size = sizeof(SectionRecord);
    std::uint32_t constant4 = 50;
    std::uint16_t constant8 = 0x4000;
    std::uint32_t reserved10 = 0;
    std::array<std::uint16_t, 4> constants14 = {567, 567, 567, 567};
    std::uint32_t width;
    std::uint32_t height;
    std::array<std::uint16_t, 4> margins;
    SectionFlags flags;
    std::uint8_t reserved42[8] = {};
    std::uint16_t constant50 = 1;
    std::uint8_t reserved52[6] = {};
    std::uint32_t constant58 = 283;
    std::uint8_t reserved62[16] = {};
    char16_t constant78 = u',';
    std::uint8_t reserved80[32] = {};
    std::uint32_t constant112 = 7;
    std::uint8_t reserved116[6] = {};
};

// Closes the document. pageSize repeats the size that PageRecord itself begins with, and the
// section starts at byte 58.
struct DocumentTrailer {
    std::uint32_t reserved0 = 0;
    std::uint32_t pageSize = sizeof(PageRecord);
    PageRecord page;
    std::uint16_t sectionCount = 1;
    SectionRecord section;
};

#pragma pack(pop)

// These records are written out byte for byte, so a changed size or offset changes the document's
// format.
static_assert(sizeof(DocumentHeader) == 14 && sizeof(PageRecord) == 48 && sizeof(DocumentTrailer) == 180);
static_assert(sizeof(SectionRecord) == 122 && offsetof(SectionRecord, width) == 22 &&
              offsetof(SectionRecord, constant78) == 78 && offsetof(SectionRecord, constant112) == 112);

}  // namespace QuorvaneFilters::Import
