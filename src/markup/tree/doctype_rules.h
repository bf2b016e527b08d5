#pragma once

#include "markup/tokenizer/tokens.h"

namespace Parsers {

/// Whether it is the plain HTML DOCTYPE, or one of the obsolete ones that the HTML standard permits.
bool IsConformingDoctype(const DoctypeToken& doctype);

bool SetsQuirksMode(const DoctypeToken& doctype);

}  // namespace Parsers
