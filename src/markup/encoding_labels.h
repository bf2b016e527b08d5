#pragma once

#include <cstdint>
#include <string_view>

namespace Parsers {

/// A charset name that a meta tag may give, and the Windows code page that it stands for.
struct EncodingLabel {
    std::string_view label;
    std::uint32_t codePage;
    std::uint32_t fallbackCodePage = 0;  ///< For a system that lacks the first; 0 is none.
};

/// The row of exactly that label, or null. All labels are in lower case.
const EncodingLabel* LookupEncodingLabel(std::string_view label);

}  // namespace Parsers
