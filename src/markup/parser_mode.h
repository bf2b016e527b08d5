#pragma once

#include <cstdint>

namespace Parsers {

/// Html follows the HTML standard in its edition before the template element. Xml runs the same machine, but keeps the
/// case of names, splits them into prefix and local name, and nests elements by their end tags alone.
enum class ParserMode : std::uint32_t { Html = 1, Xml = 2 };

}  // namespace Parsers
