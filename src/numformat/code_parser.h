#pragma once

#include <string_view>

#include "numformat/locale_facts.h"
#include "numformat/parsed_number_format.h"

namespace QuorvaneFilters::Import::Parsers {

/// Parses a code afresh, in time linear in its length. Throws NumberFormatError, also for the empty code. The locale
/// is asked only when a "/" follows a part of a date.
ParsedNumberFormat ParseFormatCode(std::u16string_view code, LocaleFacts& locale);

}  // namespace QuorvaneFilters::Import::Parsers
