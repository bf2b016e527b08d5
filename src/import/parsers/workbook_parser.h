#pragma once

#include "import/dom/dom_fragment_parser.h"
#include "import/model/workbook.h"
#include "import/parsers/relation_parser.h"

namespace QuorvaneFilters::Import::Parsers {

enum class WorkbookReading { Full, NamesOnly };

/// Reads the workbook part: its date system, its sheets, hidden ones too, and in a full reading its external-link
/// parts. A relationship that one of them names must exist.
class WorkbookParser final : public XmlNodeReceiver {
public:
    WorkbookParser(Workbook& workbook, const RelationshipList& relationships, WorkbookReading reading)
        : workbook(workbook), relationships(relationships), reading(reading) {}

    void StartElement(DOM::Element& element) override;
    void EndElement(DOM::ElementId id, DOM::NamespaceId namespaceId) override;
    void Text(DOM::TextNode& text) override { cursor.Append(text); }

private:
    /// Where the root of that kind of fragment is kept; null for any other element.
    DOM::Element** RootOf(DOM::ElementId id);
    void AddSheet(const DOM::Element& sheet);
    void ProcessExternalReferences(const DOM::Element& references);

    Workbook& workbook;
    const RelationshipList& relationships;
    WorkbookReading reading;
    DOM::Element* sheets = nullptr;
    DOM::Element* definedNames = nullptr;
    DOM::Element* externalReferences = nullptr;
    FragmentCursor cursor{Nodes()};
};

}  // namespace QuorvaneFilters::Import::Parsers
