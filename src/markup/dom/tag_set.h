/*
 * Holds one flag per known element name, so that a membership test is a single array read and a
 * set can be built at compile time.
 */
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "markup/dom/element_names.h"

namespace Parsers {

/// A fixed set of known element names.
class TagSet {
public:
    constexpr TagSet(std::initializer_list<TagId> ids) { Add(ids); }

    constexpr TagSet With(std::initializer_list<TagId> ids) const {
        TagSet wider = *this;
        wider.Add(ids);
        return wider;
    }

    // Unknown is ruled out before the id is used as an index.
    constexpr bool Contains(TagId id) const { return id != TagId::Unknown && members[static_cast<std::size_t>(id)]; }

private:
    constexpr void Add(std::initializer_list<TagId> ids) {
        for (const TagId id : ids)
            members[static_cast<std::size_t>(id)] = true;
    }

    std::array<bool, ElementNameTable.size()> members{};
};

}  // namespace Parsers
