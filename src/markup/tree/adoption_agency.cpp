// The adoption agency algorithm: what the end tag of a formatting element does when blocks are open within it.
#include "markup/tree/tree_constructor.h"

namespace Parsers {
namespace {

constexpr int kOuterTurns = 8;
constexpr int kInnerTurns = 3;

void Detach(Element& element) {
    if (Node* parent = element.Parent())
        parent->RemoveChild(element);
}

}  // namespace

void TreeConstructor::RunAdoptionAgency(TagToken& tag) {
    for (int turn = 0; turn < kOuterTurns; ++turn) {
        if (!AdoptOnce(tag))
            return;
    }
}

// False when there is no more to do.
bool TreeConstructor::AdoptOnce(TagToken& tag) {
    const Element* const formatting = activeFormatting.FindFormattingElement(tag.TagId());
    if (formatting == nullptr) {
        ProcessOtherEndTagInBody(tag);
        return false;
    }
    const auto formattingIndex = openElements.IndexOf(*formatting);
    if (!formattingIndex) {
        Report(Error::FormattingElementNotOpen, tag);
        activeFormatting.RemoveFormattingElement(*formatting);
        return false;
    }
    if (!openElements.HasElementInScope(tag.TagId())) {
        Ignore(Error::FormattingElementNotInScope, tag);
        return false;
    }
    if (formatting != CurrentNode())
        Report(Error::FormattingElementNotCurrent, tag);

    for (std::size_t index = *formattingIndex + 1; index < openElements.size(); ++index) {
        if (openElements[index].Category() == ElementCategory::Special) {
            Adopt(*formattingIndex, index);
            return true;
        }
    }
    openElements.PopFrom(*formattingIndex);
    activeFormatting.RemoveFormattingElement(*formatting);
    return false;
}

// Moves the furthest block out of the formatting element, and puts a copy of that around the block's content.
void TreeConstructor::Adopt(std::size_t formattingIndex, std::size_t furthestIndex) {
    const Element& formatting = openElements[formattingIndex];
    Element& furthestBlock = openElements[furthestIndex];
    const Element* bookmark = &formatting;  // The copy goes behind this entry of the list.

    Element* lastNode = &furthestBlock;
    std::size_t index = furthestIndex;
    for (int turn = 0; turn < kInnerTurns && --index != formattingIndex; ++turn) {
        const Element& node = openElements[index];
        if (!activeFormatting.Contains(node)) {
            openElements.EraseStackEntry(index);
            --furthestIndex;
            continue;
        }
        Element& clone = CloneElement(node);
        activeFormatting.ReplaceFormattingElement(node, clone);
        openElements.ReplaceAt(index, clone);
        if (lastNode == &furthestBlock)
            bookmark = &clone;
        Detach(*lastNode);
        clone.AppendChild(arena, *lastNode);
        lastNode = &clone;
    }

    Detach(*lastNode);
    const InsertionPlace place = AppropriatePlace(openElements[formattingIndex - 1], Foster::Yes);
    place.parent.InsertBefore(arena, *lastNode, place.before);

    Element& copy = CloneElement(formatting);
    furthestBlock.MoveChildrenTo(arena, copy);
    furthestBlock.AppendChild(arena, copy);
    activeFormatting.InsertAfter(*bookmark, copy);
    activeFormatting.RemoveFormattingElement(formatting);
    openElements.EraseStackEntry(formattingIndex);
    openElements.InsertAt(furthestIndex, copy);
}

}  // namespace Parsers
