#include "markup/tokenizer/tokens.h"

#include <algorithm>

namespace Parsers {

const BasicAttribute* TagToken::FindAttribute(std::u16string_view key) const {
    const auto found = std::ranges::lower_bound(attributes, key, {}, &BasicAttribute::Key);
    return found != attributes.end() && found->Key() == key ? &*found : nullptr;
}

std::span<const TagToken::RepeatedAttribute> TagToken::Sort() {
    attributesInOrder = true;
    repeated.clear();
    // Sorted by key and then by place, the first of each key is the one that stays.
    order.clear();
    for (std::uint32_t index = 0; index < attributes.size(); ++index)
        order.push_back({attributes[index].Key(), index});
    std::ranges::sort(order, [](const KeyedIndex& a, const KeyedIndex& b) {
        const int byKey = a.key.compare(b.key);
        return byKey < 0 || (byKey == 0 && a.index < b.index);
    });
    sorted.clear();
    for (const auto& [key, index] : order) {
        if (!sorted.empty() && sorted.back().Key() == key)
            repeated.push_back({attributes[index], positions[index]});
        else
            sorted.push_back(attributes[index]);
    }
    std::ranges::sort(repeated, {}, &RepeatedAttribute::position);
    attributes.swap(sorted);
    return repeated;
}

void TagToken::Reserve(std::size_t count) {
    attributes.reserve(count);
    positions.reserve(count);
    order.reserve(count);
    sorted.reserve(count);
    repeated.reserve(count);
    room = count;
}

void TagToken::RenameAttribute(std::u16string_view key, const MarkupName& newName) {
    const BasicAttribute renamed(newName, FindAttribute(key)->Value());
    std::erase_if(attributes,
                  [&](const BasicAttribute& old) { return old.Key() == key || old.Key() == renamed.Key(); });
    attributes.insert(std::ranges::lower_bound(attributes, renamed.Key(), {}, &BasicAttribute::Key), renamed);
}

}  // namespace Parsers
