#include "markup/tree/active_formatting_list.h"

#include <algorithm>

namespace Parsers {

void ActiveFormattingList::PushFormattingElement(Element& element) {
    constexpr std::ptrdiff_t kMostEqualEntries = 3;
    const auto isEqual = [&](const Element* entry) { return entry->EqualsForFormatting(element); };
    const auto earliest = std::find_if(entries.begin() + FirstBehindLastMarker(), entries.end(), isEqual);
    if (std::count_if(earliest, entries.end(), isEqual) == kMostEqualEntries)
        entries.erase(earliest);
    entries.push_back(&element);
}

void ActiveFormattingList::ClearFormattingToLastMarker() {
    entries.resize(IndexOf(marker).value_or(0));
}

Element* ActiveFormattingList::FindFormattingElement(TagId id) const {
    for (auto entry = entries.rbegin(); entry != entries.rend() && *entry != &marker; ++entry) {
        if ((*entry)->TagId() == id)
            return *entry;
    }
    return nullptr;
}

void ActiveFormattingList::RemoveFormattingElement(const Element& element) {
    if (const auto index = IndexOf(element))
        entries.erase(entries.begin() + *index);
}

void ActiveFormattingList::ReplaceFormattingElement(const Element& element, Element& replacement) {
    if (const auto index = IndexOf(element))
        entries[*index] = &replacement;
}

void ActiveFormattingList::InsertAfter(const Element& element, Element& follower) {
    if (const auto index = IndexOf(element))
        entries.insert(entries.begin() + *index + 1, &follower);
}

std::span<Element*> ActiveFormattingList::ClosedEntries(const OpenElementStack& openElements) {
    const auto lastLive = std::find_if(entries.rbegin(), entries.rend(), [&](const Element* entry) {
        return entry == &marker || openElements.IndexOf(*entry).has_value();
    });
    return {lastLive.base(), entries.end()};
}

std::optional<std::size_t> ActiveFormattingList::IndexOf(const Element& element) const {
    const auto entry = std::find(entries.rbegin(), entries.rend(), &element);
    return entry != entries.rend() ? std::optional<std::size_t>(entries.rend() - entry - 1) : std::nullopt;
}

std::size_t ActiveFormattingList::FirstBehindLastMarker() const {
    const auto lastMarker = IndexOf(marker);
    return lastMarker ? *lastMarker + 1 : 0;
}

}  // namespace Parsers
