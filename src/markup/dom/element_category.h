#pragma once

#include <cstdint>

#include "markup/dom/element_names.h"

namespace Parsers {

/// The parsing categories of the HTML standard.
enum class ElementCategory : std::int8_t { None = -1, Special = 0, Formatting = 1, Ordinary = 2 };

ElementCategory CategoryOf(TagId id);

}  // namespace Parsers
