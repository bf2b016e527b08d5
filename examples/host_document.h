// Reads a host document back; docs/host_document.md describes the format. It shares no code with the writer, so that
// the tests can hold the one against the other.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace HostDocument {

struct Font {
    std::u16string face;
    int height = 0;  ///< Twips, negated.
    int weight = 0;
    int italic = 0;
    int underline = 0;
    int strikeOut = 0;
};

struct Run {
    std::u16string text;  ///< Without the paragraph mark.
    Font font;
    std::uint32_t color = 0;
    int script = 0;  ///< 1 superscript, 2 subscript.
};

enum class Alignment { Left, Right, Center, Justified };

/// How a cell is framed and filled. Edges come in the order left, top, right, bottom.
struct Frame {
    std::array<int, 4> borderWidths{};
    std::array<std::uint32_t, 4> borderColors{};
    std::uint32_t background = 0;
    int verticalAlignment = 0;
    int rowHeight = 0;
};

/// Lengths are in twips. A cell that is merged away has no runs.
struct Cell {
    std::u16string text;
    std::vector<Run> runs;
    std::u16string formula;
    std::optional<std::u16string> numberFormat;
    std::u16string hyperlink;
    bool isNumeric = false;
    Alignment alignment = Alignment::Left;
    int indent = 0;
    std::uint32_t x = 0;
    std::uint32_t width = 0;
    int mergeFlags = 0;
    Frame frame;
};

struct Document {
    std::vector<std::vector<Cell>> rows;
    std::vector<int> rowsOfChunks;
    std::uint32_t pageWidth = 0;
    std::uint32_t pageHeight = 0;
    std::array<int, 4> margins{};
};

/// Throws std::runtime_error when sizes, positions or indexes of the document disagree.
Document Read(std::span<const std::uint8_t> bytes);

}  // namespace HostDocument
