#pragma once

#include "import/model/sheet_table.h"
#include "platform/global_block.h"

namespace QuorvaneFilters::Import {

/// The host document for a finished table, in an unlocked movable block of exactly its size. The document is measured
/// first and allocated once: one that passes a limit fails before its memory is spent.
Platform::GlobalBlock WriteOutputBlock(const SheetTable& table, Workbook& workbook);

}  // namespace QuorvaneFilters::Import
