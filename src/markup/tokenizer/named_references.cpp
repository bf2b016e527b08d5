#include "markup/tokenizer/named_references.h"

#include <algorithm>

namespace Parsers {

// The candidates are the names that begin with the units read so far, and are longer.
const NamedReference* LookupNamedReference(std::u16string_view text) {
    const NamedReference* longest = nullptr;
    std::span candidates = NamedReferenceTable;
    for (std::size_t i = 0; i < text.size() && !candidates.empty(); ++i) {
        const auto unit = [i](const NamedReference& reference) { return reference.name[i]; };
        candidates = {std::ranges::lower_bound(candidates, text[i], {}, unit),
                      std::ranges::upper_bound(candidates, text[i], {}, unit)};
        if (!candidates.empty() && candidates.front().name.size() == i + 1) {
            longest = &candidates.front();
            candidates = candidates.subspan(1);
        }
    }
    return longest;
}

}  // namespace Parsers
