/*
 * Checks a request for workbook bytes, builds an import context over them and runs the import or
 * the sheet listing.
 */
#include "frame/excel_filter.h"

#include "frame/result_list.h"
#include "import/import_road.h"

namespace QuorvaneFilters {

FilterResult ExcelFilter::Import(Bytes data, HGLOBAL* out) {
    if (data.empty())
        Fail(FilterResult::Failed);
    // Made outside the guarded body, so that it is still destroyed when a machine fault ends the
    // import.
    Import::WorkbookImportContext context(data, &settings);
    return CatchingFaults([&] { return ImportWorkbook(context, out); });
}

HGLOBAL ExcelFilter::GetDocumentPartNames(Bytes data, PartKind kind) {
    if (kind != PartKind::Sheets)
        Fail(FilterResult::Failed);
    return ListDocumentPartNames(data);
}

HGLOBAL ExcelFilter::ListDocumentPartNames(Bytes data) {
    if (data.empty())
        Fail(FilterResult::Failed);
    Import::WorkbookImportContext context(data);
    return CatchingFaults([&] { return MakeResultList(ReadSheetNames(context)); });
}

}  // namespace QuorvaneFilters
