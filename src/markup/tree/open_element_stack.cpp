#include "markup/tree/open_element_stack.h"

#include <algorithm>
#include <span>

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

void OpenElementStack::InsertAt(std::size_t index, Element& element) {
    PushOpenElement(element);
    std::rotate(elements.begin() + index, elements.begin() + count - 1, elements.begin() + count);
    currentNode = elements[count - 1];
}

void OpenElementStack::ReplaceAt(std::size_t index, Element& element) {
    elements[index] = &element;
    currentNode = elements[count - 1];
}

void OpenElementStack::EraseStackEntry(std::size_t index) {
    if (index == 0)
        return;
    std::shift_left(elements.begin() + index, elements.begin() + count, 1);
    PopCurrentNode();
}

void OpenElementStack::RemoveFromStack(const Element& element) {
    if (const auto index = IndexOf(element))
        EraseStackEntry(*index);
}

void OpenElementStack::PopUntilPopped(TagId id) {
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
    PopFrom(FindTopmostOf(context).value_or(0) + 1);
}

void OpenElementStack::GenerateImpliedEndTags(std::u16string_view exceptName) {
    while (count > 1 && kImpliedEndTags.Contains(currentNode->TagId()) && currentNode->Name() != exceptName)
        PopCurrentNode();
}

}  // namespace Parsers
