#pragma once

#include <string>
#include <string_view>

namespace QuorvaneFilters::Import::Parsers {

/// Resolves the "." and ".." segments. A ".." with nothing to take back stays, and so does one that follows the first
/// segment of a relative name.
std::u16string NormalizePartName(std::u16string_view name);

/// The part that a target names from the directory `base`. An empty or absolute target is left as it is.
std::u16string ResolveRelationshipTarget(std::u16string_view base, std::u16string_view target);

}  // namespace QuorvaneFilters::Import::Parsers
