#pragma once

#include <optional>
#include <string>

#include "common/serial_date.h"
#include "numformat/locale_facts.h"
#include "numformat/parsed_number_format.h"

namespace QuorvaneFilters {

/// A value in one section of a date/time code. The value counts days, knows no time zone, and is rounded once: to the
/// second, or to as many of its tenths, hundredths or thousandths as the zeros after the seconds' point ask for. A
/// negative one is only a duration: it has neither a date nor an hour of the day, and one sign goes in front of it.
///
/// Nothing when the section needs what the value lacks or comes out empty, and for a value past the year 9999 or with
/// more seconds than 64 bits count.
std::optional<std::u16string> FormatDateTimeValue(double value, Import::Parsers::FragmentSpan section,
                                                  LocaleFacts& locale, DateSystem dateSystem = DateSystem::From1900);

}  // namespace QuorvaneFilters
