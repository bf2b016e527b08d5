#pragma once

#include <string>

#include "import/dom/xml_node_receiver.h"
#include "import/parsers/relation_parser.h"

namespace QuorvaneFilters::Import::Parsers {

/// Reads the path of the workbook that an external-link part names. It stays empty for links of other kinds.
class ExternalRefParser final : public XmlNodeReceiver {
public:
    ExternalRefParser(const RelationshipList& relationships, std::u16string& path)
        : relationships(relationships), path(path) {}

    void StartElement(DOM::Element& element) override;

private:
    const RelationshipList& relationships;
    std::u16string& path;
};

}  // namespace QuorvaneFilters::Import::Parsers
