#pragma once

#include <string>
#include <string_view>

namespace Parsers {

enum class EscapeMode { Text, Attribute };

/// Escapes '&' and the no-break space; in text also '<' and '>', in an attribute value also the quotation mark.
std::u16string EscapeMarkupText(std::u16string_view text, EscapeMode mode);

}  // namespace Parsers
