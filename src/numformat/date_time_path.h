#pragma once

#include <optional>
#include <string>

#include "numformat/locale_facts.h"
#include "numformat/parsed_number_format.h"

namespace QuorvaneFilters {

/// A value in one section of a date/time code. The value counts days from 1899-12-30, knows no time zone, and is
/// rounded to the millisecond. A negative one is only a duration: it has neither a date nor an hour of the day.
///
/// Nothing when the section needs what the value lacks or comes out empty, and for a value past the year 9999 or with
/// more seconds than 64 bits count.
std::optional<std::u16string> FormatDateTimeValue(double value, Import::Parsers::FragmentSpan section,
                                                  LocaleFacts& locale);

}  // namespace QuorvaneFilters
