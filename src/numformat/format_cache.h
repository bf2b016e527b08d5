// The number formats' process-wide state: the parses of the codes seen so far, and what is known of the locale.
// Nothing here is locked.
#pragma once

#include <cstddef>
#include <string_view>

#include "numformat/locale_facts.h"
#include "numformat/parsed_number_format.h"

namespace QuorvaneFilters {

namespace Import::Parsers {

/// The parse of a code, from the cache if it is there; with `store` a fresh parse is added to it. The result lives at
/// least until the next parse or until the cache is emptied. Throws NumberFormatError.
const ParsedNumberFormat& ParseNumberFormat(std::u16string_view code, bool store);

/// The same with `store`, but null for a code that does not parse. That is cached too, so that a column of cells with
/// such a code costs one exception in all.
const ParsedNumberFormat* TryParseNumberFormat(std::u16string_view code);

}  // namespace Import::Parsers

LocaleFacts& UserLocaleFacts();

/// The cache empties itself before it would hold more than a few thousand codes or a few megabytes, and the end of
/// each import empties it with this.
void ClearNumberFormatCache() noexcept;

/// How many codes the cache holds, parsed or not.
std::size_t NumberFormatCacheSize() noexcept;

/// Empties the cache and forgets the locale as well. For tests, when they replace the system.
void ResetNumberFormats() noexcept;

}  // namespace QuorvaneFilters
