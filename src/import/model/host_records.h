// The host's records that the model holds as they will be written. All lengths are in twips, and every byte is
// defined, because equal records are found by comparing bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/color.h"

namespace QuorvaneFilters::Import {

inline constexpr int kTwipsPerPoint = 20;

enum class FontWeight : std::int16_t { Normal = 400, Bold = 700 };
enum class Underline : std::uint8_t { None, Single, Double };
enum class CharacterSet : std::uint8_t { Default = 1, RightToLeft = 178 };
enum class VerticalPosition : std::uint32_t { Baseline, Subscript, Superscript };
enum class VerticalAlignment : std::uint8_t { Top, Center, Bottom };

/// Indexes the four widths and colours of a cell's borders.
enum Edge { kLeftEdge, kTopEdge, kRightEdge, kBottomEdge, kEdgeCount };

inline constexpr std::uint16_t kAutomaticRowHeight = 0xFFFF;
inline constexpr std::uint16_t kUnsetTabPosition = 0x7FFF;

#pragma pack(push, 1)
struct TabStop {
    std::uint8_t kind = 1;  ///< Left.
    std::uint16_t position = kUnsetTabPosition;
};
#pragma pack(pop)

#pragma pack(push, 2)

/// Up to its face name, a Windows logical font with 16-bit numbers.
struct QVLogFont {
    std::int16_t height = 0;  ///< The size, negated.
    std::int16_t width = 0;
    std::int16_t escapement = 0;
    std::int16_t orientation = 0;
    FontWeight weight = FontWeight::Normal;
    std::uint8_t italic = 0;
    Underline underline = Underline::None;
    std::uint8_t strikeOut = 0;
    CharacterSet characterSet = CharacterSet::Default;
    std::uint8_t outputPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::array<char16_t, 32> faceName = {};
    Color color = SystemTextColor;
    VerticalPosition verticalPosition = VerticalPosition::Baseline;

    std::u16string_view Face() const { return faceName.data(); }
    /// Keeps as much of the name as leaves room for its NUL.
    void SetFace(std::u16string_view name) {
        faceName = {};
        name.copy(faceName.data(), faceName.size() - 1);
    }
    double Points() const { return -height / double{kTwipsPerPoint}; }
};

struct QVParagraph {
    std::uint16_t flags = 0;  ///< The writer adds the alignment and the direction.
    std::int16_t leftIndent = 0;
    std::uint8_t reserved4[8] = {};
    std::uint16_t constant12 = 100;
    std::uint16_t constant14 = 0x0200;
    std::uint8_t reserved16[4] = {};
    std::array<TabStop, 14> tabStops = {};
};

#pragma pack(pop)

/// A table record: how one cell is framed and filled.
struct CellInfo {
    std::array<std::int16_t, kEdgeCount> borderWidths = {};
    std::array<std::uint16_t, 4> constants8 = {15, 0, 15, 0};
    Color background = SystemWindowColor;
    VerticalAlignment verticalAlignment = VerticalAlignment::Bottom;
    std::uint8_t flags = 0x01;
    std::uint16_t rowHeight = kAutomaticRowHeight;
    std::uint32_t reserved24 = 0;
    std::uint32_t reserved28 = 0;
    std::array<Color, kEdgeCount> borderColors = {SystemTextColor, SystemTextColor, SystemTextColor, SystemTextColor};
    std::uint8_t reserved48[32] = {};
};

static_assert(sizeof(QVLogFont) == 90 && offsetof(QVLogFont, faceName) == 18 && offsetof(QVLogFont, color) == 82);
static_assert(sizeof(QVParagraph) == 62 && offsetof(QVParagraph, tabStops) == 20);
static_assert(sizeof(CellInfo) == 80 && offsetof(CellInfo, rowHeight) == 22 && offsetof(CellInfo, borderColors) == 32);

}  // namespace QuorvaneFilters::Import
