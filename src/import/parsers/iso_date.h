#pragma once

#include <optional>
#include <string_view>

#include "common/serial_date.h"

namespace QuorvaneFilters::Import::Parsers {

/// The serial day number in the date system of an ISO 8601 calendar date, time of day, or both. The clock is taken as
/// it is written: a time zone is allowed, and ignored. A time alone falls on serial 0.
std::optional<double> ParseIsoDateTime(std::u16string_view text, DateSystem dateSystem);

}  // namespace QuorvaneFilters::Import::Parsers
