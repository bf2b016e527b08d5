/*
 * Takes the percent-decoded relationship target of an external book as the path; once the path is
 * filled, later elements leave it alone.
 */
#include "import/parsers/external_ref_parser.h"

#include "common/text.h"

namespace QuorvaneFilters::Import::Parsers {

void ExternalRefParser::StartElement(DOM::Element& element) {
    if (element.Id() != DOM::ElementId::ExternalBook || !element.IsIn(DOM::kSpreadsheetMl))
        return;
    const std::u16string_view target = relationships.FindRelationshipTarget(element);
    if (path.empty())
        path = PercentDecode(target);
}

}  // namespace QuorvaneFilters::Import::Parsers
