#pragma once

#include <optional>
#include <string>

#include "numformat/parsed_number_format.h"

namespace QuorvaneFilters {

/// A value in one section of a number code; nothing when its digits are to be shown and it is not finite once scaled.
///
/// The whole number, with its sign, takes the place of everything from the first digit placeholder to the last, so
/// neither exponents nor fractions are rendered. Where text or a currency symbol stands among the placeholders, each
/// placeholder takes its own digits instead and the literals keep their places, as in "(###) ###-####"; the sign
/// then stands in front of the first placeholder. The point is '.' and the group separator ',' in every locale.
std::optional<std::u16string> FormatNumberValue(double value, Import::Parsers::FragmentSpan section);

}  // namespace QuorvaneFilters
