#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace Parsers {

struct NamedReference {
    std::u16string_view name;   ///< Without the '&'.
    std::u16string_view value;  ///< One or two units.

    /// One of the old names that may be written without the ';'.
    bool IsLegacy() const { return name.back() != u';'; }
};

inline constexpr std::size_t kLongestReferenceName = 32;

/// Sorted by name.
extern const std::span<const NamedReference> NamedReferenceTable;

/// The reference with the longest name that `text` starts with, or null.
const NamedReference* LookupNamedReference(std::u16string_view text);

}  // namespace Parsers
