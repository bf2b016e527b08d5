#pragma once

#include "import/dom/dom_fragment_parser.h"
#include "import/model/workbook.h"

namespace QuorvaneFilters::Import::Parsers {

/// The string of an si or is element, kept in the workbook: its first t child, when no r child comes before it, and
/// then its r children with their fonts, with the escapes of their texts decoded. Runs without text are left out.
StringItem MakeStringItem(const DOM::Element& element, Workbook& workbook);

/// Reads the shared-string part: one item for each si element.
class SharedStringParser final : public XmlNodeReceiver {
public:
    explicit SharedStringParser(Workbook& workbook) : workbook(workbook) {}

    void StartElement(DOM::Element& element) override;
    void EndElement(DOM::ElementId id, DOM::NamespaceId namespaceId) override;
    void Text(DOM::TextNode& text) override { cursor.Append(text); }

private:
    void AddStringItem();

    Workbook& workbook;
    const DOM::Element* root = nullptr;
    FragmentCursor cursor{Nodes()};
};

}  // namespace QuorvaneFilters::Import::Parsers
