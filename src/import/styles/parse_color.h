#pragma once

#include <optional>
#include <span>

#include "common/color.h"
#include "import/dom/node.h"

namespace QuorvaneFilters::Import {

/// The colour that an element gives by its indexed, rgb or theme attribute, of which the last decides, with its tint
/// applied. The system's colours survive only from `indexed`, and only without a tint.
std::optional<Color> ParseColor(const DOM::Element& element, std::span<const Color> themeColors);

}  // namespace QuorvaneFilters::Import
