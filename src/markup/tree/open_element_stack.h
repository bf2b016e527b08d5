#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/ascii.h"
#include "common/result_codes.h"
#include "markup/dom/element.h"
#include "markup/dom/markup_text.h"
#include "markup/dom/tag_set.h"

namespace Parsers {

enum class ScopeKind : std::uint32_t { Default = 0, ListItem = 1, Button = 2, Table = 3 };

/// The stack of open elements. Index 0 is the bottom, the html element, which no operation removes. Elements are told
/// apart by tag id, whatever their namespace.
///
/// The end-tag rules ask where the nearest element of some kind is. An end tag that matches nothing would walk the
/// whole stack for its answer, and a small file can hold millions of them, so each entry is linked to the nearest one
/// below it of each kind that those rules ask for, and each such question is answered without a walk.
class OpenElementStack {
public:
    /// Bounds the cost of every walk down the stack and up the tree.
    static constexpr std::size_t kMaxOpenElements = 512;

    OpenElementStack() { topmostOfTag.fill(kNoEntry); }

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

    /// The topmost entry that has the tag id `id` or is special; 0 when there is none.
    std::size_t FindTopmostOfTagOrSpecial(TagId id) {
        // As a rule it is the current node.
        if (count > 0 && (currentNode->TagId() == id || currentNode->Category() == ElementCategory::Special))
            return count - 1;
        return FindTagOrSpecialByIndex(id);
    }

    /// The topmost entry that is in the HTML namespace or whose local name, with A-Z lower-cased, is `name`.
    std::optional<std::size_t> FindTopmostHtmlOrNamed(std::u16string_view name) {
        // As a rule it is the current node.
        if (count > 0 &&
            (currentNode->namespaceNumber == NamespaceNumber::Html || LowercaseEquals(currentNode->Name(), name)))
            return count - 1;
        return FindHtmlOrNamedByIndex(name);
    }

    /// Grows with every change to the entries, so that an answer found for one state of the stack can be kept for it.
    std::uint64_t Changes() const { return changes; }

    /// Fails with FilterResult::Failed when the stack is full. So does InsertAt.
    void PushOpenElement(Element& element) {
        if (count == kMaxOpenElements)
            Fail(QuorvaneFilters::FilterResult::Failed);
        elements[count] = &element;
        Link(count++);
        currentNode = &element;
    }
    void InsertAt(std::size_t index, Element& element);
    void ReplaceAt(std::size_t index, Element& element);

    /// Removes the entry at `index` and all above it.
    void PopFrom(std::size_t index) {
        if (index < count) {
            DropFrom(std::max<std::size_t>(index, 1));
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
    static constexpr std::int16_t kNoEntry = -1;
    static constexpr std::size_t kNameBuckets = 64;

    /// For each entry, the nearest entries at or below it of the kinds that the end-tag rules ask for. The first two
    /// are kept as entries are pushed. The others belong to the index of the lowest `indexed` entries, which is made
    /// only when an end tag asks, since as a rule the current node answers it.
    struct EntryLinks {
        std::int16_t htmlAtOrBelow;     ///< In the HTML namespace.
        std::int16_t specialAtOrBelow;  ///< Of the special category.
        std::int16_t sameTagBelow;      ///< With the same tag id.
        std::int16_t sameNameBelow;     ///< With the same lower-cased local name.
    };

    struct NameSlot {
        std::int16_t* place;
        bool found;
    };

    /// Unknown, which is -1, comes first.
    static std::size_t TagSlot(TagId id) {
        const int slot = static_cast<int>(id) + 1;
        return static_cast<std::size_t>(slot);
    }
    /// Names that are alike once lower-cased share a bucket.
    static std::size_t NameBucket(std::u16string_view name) {
        const char16_t last = name.empty() ? u'\0' : QuorvaneFilters::ToAsciiLower(name.back());
        return (name.size() * 31 + last) % kNameBuckets;
    }

    void ClearBackTo(const TagSet& context);

    void Link(std::size_t index) {
        ++changes;
        const Element& element = *elements[index];
        const auto here = static_cast<std::int16_t>(index);
        const bool isHtml = element.namespaceNumber == NamespaceNumber::Html;
        const bool isSpecial = element.Category() == ElementCategory::Special;
        links[index].htmlAtOrBelow = isHtml ? here : index > 0 ? links[index - 1].htmlAtOrBelow : kNoEntry;
        links[index].specialAtOrBelow = isSpecial ? here : index > 0 ? links[index - 1].specialAtOrBelow : kNoEntry;
    }
    void LinkFrom(std::size_t index);
    /// Removes the entry at `index` and all above it.
    void DropFrom(std::size_t index) {
        ++changes;
        if (indexed > index)
            UnindexFrom(index);
        count = index;
    }

    /// Indexes the entries that are not yet.
    void Index() {
        if (indexed < count)
            IndexRest();
    }
    void IndexRest();
    void UnindexFrom(std::size_t index);
    std::size_t FindTagOrSpecialByIndex(TagId id);
    std::optional<std::size_t> FindHtmlOrNamedByIndex(std::u16string_view name);
    /// Where `name` is or would go among `topmostOfName`.
    NameSlot FindNameSlot(std::u16string_view name);

    Element* currentNode = nullptr;
    std::size_t count = 0;
    std::uint64_t changes = 0;
    std::array<Element*, kMaxOpenElements> elements{};
    std::array<EntryLinks, kMaxOpenElements> links{};

    std::size_t indexed = 0;
    /// By TagSlot: the topmost indexed entry with that tag id.
    std::array<std::int16_t, ElementNameTable.size() + 1> topmostOfTag;
    /// The topmost indexed entry of each lower-cased local name, in the order of those names.
    std::array<std::int16_t, kMaxOpenElements> topmostOfName{};
    std::size_t nameCount = 0;
    /// How many indexed entries have a name of each bucket, so that most names that are not there need no search.
    std::array<std::uint16_t, kNameBuckets> namesInBucket{};
};

}  // namespace Parsers
