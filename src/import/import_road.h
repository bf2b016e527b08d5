#pragma once

#include <string_view>
#include <vector>

#include "common/result_codes.h"
#include "import/import_context.h"

namespace QuorvaneFilters::Import {

/// Imports the sheet that the context's settings name, and writes its page size into them. On success *out is the
/// host document, for the caller to free. Bytes that are no package answer NotAWorkbook; other failures are thrown.
FilterResult ImportWorkbook(WorkbookImportContext& context, HGLOBAL* out);

/// In workbook order, and none for bytes that are no package. The texts last as long as the context.
std::vector<std::u16string_view> ReadSheetNames(WorkbookImportContext& context);

}  // namespace QuorvaneFilters::Import
