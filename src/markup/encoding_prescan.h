#pragma once

#include <cstdint>
#include <span>

#include "markup/encoding_labels.h"

namespace Parsers {

/// The encoding that the first usable meta tag names, or null. This is the HTML standard's prescan, but over the whole
/// input. An XML declaration's encoding is not read.
const EncodingLabel* EncodingPrescan(std::span<const std::uint8_t> bytes);

}  // namespace Parsers
