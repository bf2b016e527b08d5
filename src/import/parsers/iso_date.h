#pragma once

#include <optional>
#include <string_view>

namespace QuorvaneFilters::Import::Parsers {

/// The serial day number of an ISO 8601 calendar date, time of day, or both. The clock is taken as it is written:
/// a time zone is allowed, and ignored.
std::optional<double> ParseIsoDateTime(std::u16string_view text);

}  // namespace QuorvaneFilters::Import::Parsers
