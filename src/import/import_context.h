#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/non_copyable.h"
#include "import/dom/xml_node_receiver.h"
#include "import/model/limits.h"
#include "import/model/sheet_table.h"
#include "import/model/workbook.h"
#include "import/parsers/content_type_parser.h"
#include "import/parsers/relation_parser.h"
#include "package/part_lookup.h"
#include "qvsheet/qvsheet.h"

namespace QuorvaneFilters::Import {

/// Everything that one import, or one listing of sheet names, reads. The bytes and the settings stay the caller's.
struct WorkbookImportContext : NonCopyable {
    /// A listing has no settings.
    explicit WorkbookImportContext(std::span<const std::uint8_t> data, FilterSettings* settings = nullptr);
    /// Also empties the cache of parsed number formats, which the workbook has filled.
    ~WorkbookImportContext();

    std::span<const std::uint8_t> data;
    FilterSettings* settings;
    MemoryCeiling memory{kMaxImportBytes};  ///< For what the members below take as the workbook is read.

    Packaging::ExcelDocument package;
    /// As much as a package of this size can hold. Many names can lead to the same bytes of a forged one.
    Budget bytesToRead;
    /// For the members that are read again. A sound workbook reads each once, so this need allow only about half a
    /// second's work.
    Budget bytesToReadAgain;
    std::set<const std::uint8_t*> membersRead;  ///< By Packaging::Part::Data.
    std::u16string relationshipSuffix = u".rels";
    Parsers::ContentTypeList contentTypes{memory};  ///< With their names in the workbook's arena.
    Parsers::RelationshipList packageRelationships{memory};

    Workbook workbook;
    SheetTable table{workbook};
};

enum class PartNeed { Optional, Required };

/// Extracts a part and feeds it to the parser. False when an optional part is missing; a missing required one fails
/// with FilterResult::Failed, and one that cannot be extracted with ReadError or OutOfMemory. Reading more than
/// the package can hold, or than `bytesToReadAgain` allows of the same bytes again, fails with Failed.
bool ReadPart(WorkbookImportContext& context, std::u16string_view partName, Parsers::XmlNodeReceiver& parser,
              PartNeed need);

/// Empty when the part has none. The texts last as long as the context.
Parsers::RelationshipList ReadPartRelationships(WorkbookImportContext& context, std::u16string_view partName);

}  // namespace QuorvaneFilters::Import
