/*
 * Keeps the open elements in an array, with a parallel array of links that answers most lookups
 * without a walk. A change in the middle of the stack runs in a fixed order: DropFrom cuts the
 * stack at that index, the pointers are moved, then LinkFrom rebuilds the links above and
 * currentNode is set again. The index by tag id and name is filled on demand by IndexRest, when
 * the current node does not settle a question. UnindexFrom takes it back entry by entry before
 * those entries change, so it never describes a removed element.
 */
#include "markup/tree/open_element_stack.h"

#include <algorithm>
#include <span>
#include <utility>

#include "common/ascii.h"
#include "markup/tree/tag_groups.h"

namespace Parsers {
namespace {

using enum TagId;

constexpr TagSet kDefaultBoundaries = {Applet, Caption, Html, Table, Td,    Th,    Marquee,       Object,
                                       Mi,     Mo,      Mn,   Ms,    Mtext, Title, AnnotationXml, ForeignObject,
                                       Desc};

/// By ScopeKind.
constexpr TagSet kScopeBoundaries[] = {
    kDefaultBoundaries, kDefaultBoundaries.With({Ol, Ul}), kDefaultBoundaries.With({Button}), {Html, Table}};

constexpr TagSet kImpliedEndTags = {Dd, Dt, Li, Optgroup, Option, P, Rp, Rt};

/// Orders names by length, then unit by unit as if A-Z were lower case. Any order does for the index of names, and
/// this one is quick.
int CompareFolded(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char16_t x = QuorvaneFilters::ToAsciiLower(a[i]);
        const char16_t y = QuorvaneFilters::ToAsciiLower(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// Walks down to the first entry that is either wanted or a boundary, then asks which it was. The
// wanted test decides, so a Table sought in table scope is found although Table is also a boundary
// there.
template <typename Test>
bool HasInScope(const OpenElementStack& stack, ScopeKind kind, Test isWanted) {
    const TagSet& boundaries = kScopeBoundaries[static_cast<std::size_t>(kind)];
    const auto index = stack.FindTopmost(
        [&](const Element& element) { return isWanted(element.TagId()) || boundaries.Contains(element.TagId()); });
    return index && isWanted(stack[*index].TagId());
}

}  // namespace

bool OpenElementStack::IsCurrentNodeTableElement() const {
    return kTableElements.Contains(currentNode->TagId());
}

std::optional<std::size_t> OpenElementStack::FindTopmostOf(const TagSet& ids) const {
    return FindTopmost([&](const Element& element) { return ids.Contains(element.TagId()); });
}

std::optional<std::size_t> OpenElementStack::IndexOf(const Element& element) const {
    return FindTopmost([&](const Element& open) { return &open == &element; });
}

bool OpenElementStack::HasElementInScope(TagId id, ScopeKind kind) const {
    return HasInScope(*this, kind, [id](TagId other) { return other == id; });
}

bool OpenElementStack::HasHeadingInScope() const {
    return HasInScope(*this, ScopeKind::Default, [](TagId id) { return kHeadings.Contains(id); });
}

// DropFrom lowers count but leaves the pointers in the array, which is why the old count is saved
// first and the entries can still be moved. Inserting at 2 in a stack of 5 moves entries 2 to 4 up
// to 3 to 5 and makes count 6.
void OpenElementStack::InsertAt(std::size_t index, Element& element) {
    if (count == kMaxOpenElements)
        Fail(QuorvaneFilters::FilterResult::Failed);
    const std::size_t end = count;
    // Must come before the move, since unindexing reads the tag id and name of each entry at its
    // old place.
    DropFrom(index);
    std::copy_backward(elements.begin() + index, elements.begin() + end, elements.begin() + end + 1);
    elements[index] = &element;
    count = end + 1;
    LinkFrom(index);
    currentNode = elements[count - 1];
}

// The index must name an existing entry. Those above it are relinked too, because their links may
// point at the element that is replaced.
void OpenElementStack::ReplaceAt(std::size_t index, Element& element) {
    const std::size_t end = count;
    DropFrom(index);
    elements[index] = &element;
    count = end;
    LinkFrom(index);
    currentNode = elements[count - 1];
}

void OpenElementStack::EraseStackEntry(std::size_t index) {
    // Entry 0 stays whatever happens, and an index past the top is ignored, which also covers an
    // empty stack.
    if (index == 0 || index >= count)
        return;
    const std::size_t end = count;
    DropFrom(index);
    std::shift_left(elements.begin() + index, elements.begin() + end, 1);
    count = end - 1;
    LinkFrom(index);
    currentNode = elements[count - 1];
}

void OpenElementStack::RemoveFromStack(const Element& element) {
    if (const auto index = IndexOf(element))
        EraseStackEntry(*index);
}

void OpenElementStack::PopUntilPopped(TagId id) {
    // With no match the index becomes count, and PopFrom does nothing for an index that is not
    // below count.
    PopFrom(FindTopmost([id](const Element& element) { return element.TagId() == id; }).value_or(count));
}

void OpenElementStack::PopUntilHeadingPopped() {
    PopFrom(FindTopmostOf(kHeadings).value_or(count));
}

void OpenElementStack::ClearStackBackToTableContext() {
    ClearBackTo({Table});
}

void OpenElementStack::ClearStackBackToTableBodyContext() {
    ClearBackTo(kTableSections);
}

void OpenElementStack::ClearStackBackToTableRowContext() {
    ClearBackTo({Tr});
}

void OpenElementStack::ClearBackTo(const TagSet& context) {
    // The added 1 keeps the context element itself, which becomes the current node. Without a
    // match, all but entry 0 is popped.
    PopFrom(FindTopmostOf(context).value_or(0) + 1);
}

void OpenElementStack::GenerateImpliedEndTags(std::u16string_view exceptName) {
    // The count test keeps entry 0 and ends the loop even if that entry were in the set.
    while (count > 1 && kImpliedEndTags.Contains(currentNode->TagId()) && currentNode->Name() != exceptName)
        PopCurrentNode();
}

// Works upward, because Link copies from the entry below, which has to be right already.
void OpenElementStack::LinkFrom(std::size_t index) {
    for (std::size_t entry = index; entry < count; ++entry)
        Link(entry);
}

// Goes from the bottom up, so the last entry written for a tag id or name is the topmost. With the
// same tag id at 2 and 5, its slot goes from -1 to 2 to 5, and entry 5 gets 2 as sameTagBelow.
void OpenElementStack::IndexRest() {
    for (; indexed < count; ++indexed) {
        const auto here = static_cast<std::int16_t>(indexed);
        EntryLinks& entry = links[indexed];
        entry.sameTagBelow = std::exchange(topmostOfTag[TagSlot(elements[indexed]->TagId())], here);

        const std::u16string_view name = elements[indexed]->Name();
        const NameSlot slot = FindNameSlot(name);
        ++namesInBucket[NameBucket(name)];
        if (slot.found) {
            entry.sameNameBelow = std::exchange(*slot.place, here);
        } else {
            // A new name is put in at its sorted place, which the binary search relies on. There
            // is room for the shift, as there are at most as many names as entries indexed so far,
            // fewer than kMaxOpenElements.
            std::int16_t* const end = topmostOfName.data() + nameCount;
            std::copy_backward(slot.place, end, end + 1);
            *slot.place = here;
            ++nameCount;
            entry.sameNameBelow = kNoEntry;
        }
    }
}

// From the top down, so that each entry is the topmost of its tag id and of its name when it leaves.
void OpenElementStack::UnindexFrom(std::size_t index) {
    for (; indexed > index; --indexed) {
        const EntryLinks& entry = links[indexed - 1];
        topmostOfTag[TagSlot(elements[indexed - 1]->TagId())] = entry.sameTagBelow;

        const std::u16string_view name = elements[indexed - 1]->Name();
        // The name of an indexed entry is sure to be found, so the found flag is not looked at.
        std::int16_t* const place = FindNameSlot(name).place;
        --namesInBucket[NameBucket(name)];
        if (entry.sameNameBelow != kNoEntry) {
            *place = entry.sameNameBelow;
        } else {
            // This was the last entry of its name, so the names after it close the gap. Otherwise
            // the slot just goes back to the lower entry, whose name sorts alike.
            std::copy(place + 1, topmostOfName.data() + nameCount, place);
            --nameCount;
        }
    }
}

std::size_t OpenElementStack::FindTagOrSpecialByIndex(TagId id) {
    if (count == 0)
        return 0;
    Index();
    // A larger index is nearer the top, and kNoEntry is below all indexes, so the maximum is the
    // nearest match: a tag at 3 and a special element at 7 give 7.
    const std::int16_t topmost = std::max(topmostOfTag[TagSlot(id)], links[count - 1].specialAtOrBelow);
    return topmost != kNoEntry ? static_cast<std::size_t>(topmost) : 0;
}

std::optional<std::size_t> OpenElementStack::FindHtmlOrNamedByIndex(std::u16string_view name) {
    if (count == 0)
        return std::nullopt;
    std::int16_t topmost = links[count - 1].htmlAtOrBelow;
    // No lower-cased name has a capital letter.
    if (std::ranges::none_of(name, [](char16_t unit) { return QuorvaneFilters::IsAsciiUpper(unit); })) {
        Index();
        // An empty bucket proves that the name is absent. A used one may hold other names, hence
        // the search and its found test.
        if (namesInBucket[NameBucket(name)] > 0) {
            if (const NameSlot slot = FindNameSlot(name); slot.found)
                topmost = std::max(topmost, *slot.place);
        }
    }
    return topmost != kNoEntry ? std::optional<std::size_t>(topmost) : std::nullopt;
}

// A binary search for the first name not less than the wanted one. Without a match, the place
// returned is where IndexRest inserts the name, which may be one past the last.
OpenElementStack::NameSlot OpenElementStack::FindNameSlot(std::u16string_view name) {
    std::int16_t* first = topmostOfName.data();
    for (std::size_t length = nameCount; length > 0;) {
        const std::size_t half = length / 2;
        const int order = CompareFolded(elements[first[half]]->Name(), name);
        if (order == 0)
            return {&first[half], true};
        if (order < 0) {
            first += half + 1;
            length -= half + 1;
        } else {
            length = half;
        }
    }
    return {first, false};
}

}  // namespace Parsers
