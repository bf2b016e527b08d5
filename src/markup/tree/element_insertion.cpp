// Making nodes from tokens, and putting them into the tree.
#include <memory>

#include "markup/tree/tag_groups.h"
#include "markup/tree/tree_constructor.h"

namespace Parsers {

Element& TreeConstructor::CreateElementForToken(TagToken& tag, NamespaceNumber number) {
    const std::span attributes = tag.Attributes();
    const SourceTag source{tag.FullName(), arena.MakeArray<BasicAttribute>(attributes.size()), tag.selfClosing};
    std::uninitialized_copy(attributes.begin(), attributes.end(), source.attributes.begin());
    Element* const element =
        kTableCells.Contains(tag.TagId()) ? arena.Make<TableCellElement>(source) : arena.Make<Element>(source);
    element->namespaceNumber = mode == ParserMode::Xml ? NamespaceNumber::None : number;
    return *element;
}

Element& TreeConstructor::CloneElement(const Element& element) {
    return *arena.Make<Element>(element.Source());
}

TreeConstructor::InsertionPlace TreeConstructor::AppropriatePlace(Element& target, Foster foster) const {
    if (foster == Foster::No || !kTableElements.Contains(target.TagId()))
        return {target};
    const auto lastTable = openElements.FindTopmostOf({TagId::Table});
    if (!lastTable)
        return {openElements[0]};
    Element& table = openElements[*lastTable];
    if (Element* parent = AsElement(table.Parent()))
        return {*parent, &table};
    return {openElements[*lastTable - 1]};
}

void TreeConstructor::InsertAndPush(Element& element, Foster foster) {
    const InsertionPlace place = AppropriatePlace(*CurrentNode(), foster);
    place.parent.InsertBefore(arena, element, place.before);
    openElements.PushOpenElement(element);
}

Element& TreeConstructor::InsertHtmlElement(Token& tag, Foster foster) {
    Element& element = CreateElementForToken(AsTag(tag), NamespaceNumber::Html);
    InsertAndPush(element, foster);
    if (headElement == nullptr && element.TagId() == TagId::Head)
        headElement = &element;
    return element;
}

void TreeConstructor::InsertVoidElement(Token& tag, Foster foster) {
    InsertHtmlElement(tag, foster);
    openElements.PopCurrentNode();
    AsTag(tag).selfClosingAcknowledged = true;
}

// Unlike the standard, SVG names keep the case that the tokenizer gave them.
void TreeConstructor::InsertForeignElement(TagToken& tag, NamespaceNumber number, Foster foster) {
    if (number == NamespaceNumber::MathMl)
        adjuster.AdjustMathMlAttributes(tag);
    adjuster.AdjustForeignAttributes(tag);
    InsertAndPush(CreateElementForToken(tag, number), foster);
    PopIfSelfClosing(tag);
}

void TreeConstructor::PopIfSelfClosing(TagToken& tag) {
    if (tag.selfClosing) {
        openElements.PopCurrentNode();
        tag.selfClosingAcknowledged = true;
    }
}

void TreeConstructor::InsertCharacter(char16_t unit, Foster foster) {
    const InsertionPlace place = AppropriatePlace(*CurrentNode(), foster);
    place.parent.InsertTextBefore(arena, unit, place.before);
}

void TreeConstructor::InsertComment(Node& parent, Token& comment) {
    parent.AppendChild(arena, *arena.Make<Comment>(static_cast<CommentToken&>(comment).data.View()));
}

void TreeConstructor::ParseRawTextElement(Token& tag, HtmlTokenizerState state, Foster foster) {
    InsertHtmlElement(tag, foster);
    tokenizer.SwitchState(state);
    originalInsertionMode = std::exchange(insertionMode, Mode::Text);
}

void TreeConstructor::ReconstructActiveFormattingElements(Foster foster) {
    for (Element*& entry : activeFormatting.ClosedEntries(openElements)) {
        entry = &CloneElement(*entry);
        InsertAndPush(*entry, foster);
    }
}

void TreeConstructor::AddMissingAttributes(TagToken& tag, Element& element) {
    for (const BasicAttribute& attribute : tag.Attributes()) {
        if (element.FindAttribute(attribute.Key()) == nullptr)
            element.SetAttribute(arena, attribute);
    }
}

// Unlike the standard, select, colgroup, head, frameset and html take no part.
void TreeConstructor::ResetInsertionMode() {
    using enum TagId;
    static constexpr std::pair<TagId, Mode> kModes[] = {
        {Body, Mode::InBody},       {Caption, Mode::InCaption}, {Table, Mode::InTable},
        {Tbody, Mode::InTableBody}, {Tfoot, Mode::InTableBody}, {Thead, Mode::InTableBody},
        {Td, Mode::InCell},         {Th, Mode::InCell},         {Tr, Mode::InRow},
    };
    for (std::size_t index = openElements.size(); index-- > 0;) {
        const auto* row = std::ranges::find(kModes, openElements[index].TagId(), &std::pair<TagId, Mode>::first);
        if (row != std::end(kModes)) {
            insertionMode = row->second;
            return;
        }
    }
}

}  // namespace Parsers
