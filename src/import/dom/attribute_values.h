// Ways of reading a number that several part parsers share.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>

#include "common/value_readers.h"
#include "import/dom/node.h"

namespace QuorvaneFilters::Import::DOM {

/// -1 when the attribute is missing, and 0 when it does not read.
inline std::int32_t IdAttribute(const Element& element, AttributeId name) {
    const std::optional<std::u16string_view> text = element.Value(name);
    return text ? ParseInt(*text).value_or(0) : -1;
}

/// The item at an index that a file gave; null when there is no index or no such item.
template <typename List>
auto ItemAt(const List& list, std::optional<std::int32_t> index) {
    return index && *index >= 0 && *index < std::ssize(list) ? &list[*index] : nullptr;
}

/// The item whose index the attribute gives, or null.
template <typename List>
auto ItemNamedBy(const Element& element, AttributeId name, const List& list) {
    return element.Read(name, [&](std::u16string_view text) { return ItemAt(list, ParseInt(text)); });
}

}  // namespace QuorvaneFilters::Import::DOM
