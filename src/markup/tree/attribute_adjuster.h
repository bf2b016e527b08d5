#pragma once

#include <array>
#include <cstddef>

#include "markup/tokenizer/tokens.h"

namespace Parsers {

/// Renames the attributes of the start tags of one document's foreign elements.
class AttributeAdjuster {
public:
    static constexpr std::size_t kForeignAttributeCount = 11;

    AttributeAdjuster(Arena& arena, NamePool& names) : arena(arena), names(names) {}

    void AdjustMathMlAttributes(TagToken& tag);

    /// Gives xml:space, xlink:href and their like a namespace number, and their local name as key. The prefix stays
    /// as the tokenizer left it.
    void AdjustForeignAttributes(TagToken& tag) {
        for (const BasicAttribute& attribute : tag.Attributes()) {
            if (attribute.Key().starts_with(u'x'))
                return RenameForeignAttributes(tag);
        }
    }

private:
    void RenameForeignAttributes(TagToken& tag);

    Arena& arena;
    NamePool& names;
    std::array<const MarkupName*, kForeignAttributeCount> adjustedNames{};  ///< Made on first need.
};

}  // namespace Parsers
