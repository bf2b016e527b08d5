/*
 * Turns an offset into line and column by a binary search in a table of line ends, built on first
 * use.
 */
#include "markup/tokenizer/input_stream.h"

#include <utility>

namespace Parsers {

SourcePosition InputStream::PositionAt(TextOffset offset) const {
    if (offset == 0)
        return {};
    if (lineEnds.empty()) {
        std::vector<TextOffset> found = {0};
        for (const char16_t* unit = first; unit != last; ++unit) {
            if (*unit == u'\n')
                found.push_back(static_cast<TextOffset>(unit - first + 1));
        }
        lineEnds = std::move(found);
    }
    const auto ownLineEnd = std::ranges::lower_bound(lineEnds, offset);
    return {offset - ownLineEnd[-1], static_cast<std::uint32_t>(ownLineEnd - lineEnds.begin())};
}

}  // namespace Parsers
