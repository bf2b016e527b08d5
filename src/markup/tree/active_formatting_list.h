#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "markup/dom/element.h"
#include "markup/tree/open_element_stack.h"

namespace Parsers {

/// The list of active formatting elements: those whose effect carries on when mis-nested tags close them.
class ActiveFormattingList {
public:
    void PushMarker() { entries.push_back(&marker); }
    /// Keeps at most three equal elements behind the last marker.
    void PushFormattingElement(Element& element);
    void ClearFormattingToLastMarker();

    /// The last one of that tag id behind the last marker, or null.
    Element* FindFormattingElement(TagId id) const;
    bool Contains(const Element& element) const { return IndexOf(element).has_value(); }

    /// These do nothing when `element` is not in the list.
    void RemoveFormattingElement(const Element& element);
    void ReplaceFormattingElement(const Element& element, Element& replacement);
    void InsertAfter(const Element& element, Element& follower);

    /// The entries at the end that are no longer open. The caller replaces each by the element that it reopens.
    std::span<Element*> ClosedEntries(const OpenElementStack& openElements);

private:
    std::optional<std::size_t> IndexOf(const Element& element) const;
    std::size_t FirstBehindLastMarker() const;

    MarkerElement marker;
    std::vector<Element*> entries;
};

}  // namespace Parsers
