#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "common/color.h"
#include "import/dom/node.h"
#include "import/model/host_records.h"

namespace QuorvaneFilters::Import {

/// One border element. What it does not give, a cell format inherits.
struct BorderEdges {
    std::array<std::optional<std::int16_t>, kEdgeCount> widths;
    std::array<std::optional<Color>, kEdgeCount> colors;
};

BorderEdges ProcessBorder(const DOM::Element& border, std::span<const Color> themeColors);

/// The host has no patterns, so this is the flat colour that a patternFill element gives from afar; NoColor for a
/// missing or unknown pattern.
Color ParsePatternFill(const DOM::Element& patternFill, std::span<const Color> themeColors);

}  // namespace QuorvaneFilters::Import
