#pragma once

#include <string_view>

#include "common/arena.h"
#include "common/memory_ceiling.h"
#include "import/dom/dom_fragment_parser.h"
#include "import/parsers/content_type_table.h"

namespace QuorvaneFilters::Import::Parsers {

struct ContentTypeEntry {
    std::u16string_view name;  ///< The extension of a Default element, or the part name of an Override element.
    ContentTypeId type;
};

using ContentTypeList = CountedVector<ContentTypeEntry>;

/// Folds the aliases of some image types into one id each.
ContentTypeId CanonicalImageContentType(ContentTypeId type);

/// Reads [Content_Types].xml. Entries without a name, or of an unknown type, are dropped.
class ContentTypeParser final : public ListPartParser {
public:
    /// The names are copied into `names`, which must outlive the list.
    ContentTypeParser(ContentTypeList& entries, Arena& names)
        : ListPartParser(DOM::kContentTypes, DOM::ElementId::Types), entries(entries), names(names) {}

private:
    void AddItem(const DOM::Element& item) override;
    void AddDefaultContentType(const DOM::Element& item) { AddContentType(item, DOM::AttributeId::Extension); }
    void AddOverrideContentType(const DOM::Element& item) { AddContentType(item, DOM::AttributeId::PartName); }
    void AddContentType(const DOM::Element& item, DOM::AttributeId nameAttribute);

    ContentTypeList& entries;
    Arena& names;
};

}  // namespace QuorvaneFilters::Import::Parsers
