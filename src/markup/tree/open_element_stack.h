#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/result_codes.h"
#include "markup/dom/element.h"
#include "markup/dom/tag_set.h"

namespace Parsers {

enum class ScopeKind : std::uint32_t { Default = 0, ListItem = 1, Button = 2, Table = 3 };

/// The stack of open elements. Index 0 is the bottom, the html element, which no operation removes. Elements are told
/// apart by tag id, whatever their namespace.
class OpenElementStack {
public:
    /// Bounds the cost of every walk down the stack and up the tree.
    static constexpr std::size_t kMaxOpenElements = 512;

    std::size_t size() const { return count; }
    Element& operator[](std::size_t index) const { return *elements[index]; }

    /// The top entry; null when there is none.
    Element* CurrentNode() const { return currentNode; }
    bool CurrentIs(TagId id) const { return currentNode->TagId() == id; }
    bool IsCurrentNodeTableElement() const;

    /// The index of the topmost entry that passes the test.
    template <typename Test>
    std::optional<std::size_t> FindTopmost(Test passes) const {
        for (std::size_t index = count; index-- > 0;) {
            if (passes(*elements[index]))
                return index;
        }
        return std::nullopt;
    }
    std::optional<std::size_t> FindTopmostOf(const TagSet& ids) const;
    std::optional<std::size_t> IndexOf(const Element& element) const;
    bool HasElementInScope(TagId id, ScopeKind kind = ScopeKind::Default) const;
    bool HasHeadingInScope() const;

    /// Fails with FilterResult::Failed when the stack is full. So does InsertAt.
    void PushOpenElement(Element& element) {
        if (count == kMaxOpenElements)
            Fail(QuorvaneFilters::FilterResult::Failed);
        currentNode = elements[count++] = &element;
    }
    void InsertAt(std::size_t index, Element& element);
    void ReplaceAt(std::size_t index, Element& element);

    /// Removes the entry at `index` and all above it.
    void PopFrom(std::size_t index) {
        if (index < count) {
            count = std::max<std::size_t>(index, 1);
            currentNode = elements[count - 1];
        }
    }
    void PopCurrentNode() { PopFrom(count - 1); }
    void EraseStackEntry(std::size_t index);

    /// These do nothing when there is no such entry.
    void RemoveFromStack(const Element& element);
    void PopUntilPopped(TagId id);
    void PopUntilHeadingPopped();

    void ClearStackBackToTableContext();
    void ClearStackBackToTableBodyContext();
    void ClearStackBackToTableRowContext();

    /// Pops the elements whose end tag may be left out, up to one that is named `exceptName`.
    void GenerateImpliedEndTags(std::u16string_view exceptName);
    void GenerateAllImpliedEndTags() { GenerateImpliedEndTags({}); }

private:
    void ClearBackTo(const TagSet& context);

    Element* currentNode = nullptr;
    std::size_t count = 0;
    std::array<Element*, kMaxOpenElements> elements{};
};

}  // namespace Parsers
