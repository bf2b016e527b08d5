/*
 * Keeps a few elements of the workbook as small trees while the XML streams past, and turns a tree
 * into workbook records when its element ends. StartElement remembers the root and aims the cursor
 * at it; EndElement takes the pointer back and reads the children. The date system needs no tree
 * and is read straight from the start tag.
 */
#include "import/parsers/workbook_parser.h"

#include <utility>

#include "common/value_readers.h"

namespace QuorvaneFilters::Import::Parsers {

using DOM::ElementId;

DOM::Element** WorkbookParser::RootOf(ElementId id) {
    switch (id) {
        case ElementId::Sheets:
            return &sheets;
        case ElementId::DefinedNames:
            return &definedNames;
        case ElementId::ExternalReferences:
            return &externalReferences;
        default:
            return nullptr;
    }
}

void WorkbookParser::StartElement(DOM::Element& element) {
    if (!element.IsIn(DOM::kSpreadsheetMl)) {
        cursor.DescendUnread();
        return;
    }
    if (DOM::Element** root = RootOf(element.Id())) {
        *root = &element;
        cursor.MoveTo(&element);
    } else {
        cursor.Descend(element);
    }
    if (element.Id() == ElementId::WorkbookPr) {
        // A missing or unreadable flag means the 1900 system.
        const bool from1904 = ParseBoolean(element.Text(DOM::AttributeId::Date1904)).value_or(false);
        workbook.dateSystem = from1904 ? DateSystem::From1904 : DateSystem::From1900;
    }
}

void WorkbookParser::EndElement(ElementId id, DOM::NamespaceId namespaceId) {
    // Runs before the namespace test, because StartElement moved the cursor for foreign elements
    // too, and those moves need their way back.
    cursor.Ascend();
    if (!DOM::kSpreadsheetMl.Contains(namespaceId))
        return;
    DOM::Element** kept = RootOf(id);
    // Taking the pointer out leaves null behind, so an end that has no kept root returns just
    // below.
    const DOM::Element* root = kept != nullptr ? std::exchange(*kept, nullptr) : nullptr;
    if (root == nullptr)
        return;
    cursor.MoveTo(nullptr);
    if (id == ElementId::Sheets) {
        for (const DOM::Element& sheet : root->ChildElementsByName(ElementId::Sheet))
            AddSheet(sheet);
    } else if (id == ElementId::ExternalReferences && reading == WorkbookReading::Full) {
        ProcessExternalReferences(*root);
    }
}

void WorkbookParser::AddSheet(const DOM::Element& sheet) {
    // A sheet whose id is missing or unreadable is still listed, with id 0.
    workbook.sheets.push_back({.partName = relationships.FindRelationshipTarget(sheet),
                               .sheetId = ParseInt(sheet.Text(DOM::AttributeId::SheetId)).value_or(0),
                               .name = workbook.arena.Copy(sheet.Text(DOM::AttributeId::Name))});
}

void WorkbookParser::ProcessExternalReferences(const DOM::Element& references) {
    for (const DOM::Element& reference : references.ChildElementsByName(ElementId::ExternalReference))
        workbook.externalLinkPartNames.push_back(relationships.FindRelationshipTarget(reference));
}

}  // namespace QuorvaneFilters::Import::Parsers
