#pragma once

#include <optional>
#include <string>

#include "numformat/parsed_number_format.h"

namespace QuorvaneFilters {

/// A value in one section of a number code; nothing when its digits are to be shown and it is not finite once scaled.
///
/// The whole number, with its sign, takes the place of everything from the first digit placeholder to the last, so
/// neither exponents nor fractions are rendered. The point is '.' and the group separator ',' in every locale.
std::optional<std::u16string> FormatNumberValue(double value, Import::Parsers::FragmentSpan section);

}  // namespace QuorvaneFilters
