#include "frame/excel_filter.h"

#include "frame/result_list.h"
#include "package/zip_package.h"

namespace QuorvaneFilters {

FilterResult ExcelFilter::Import(Bytes data, HGLOBAL* /*out*/) {
    if (data.empty())
        Fail(FilterResult::Failed);
    return Packaging::ZipPackage().Open(data) ? FilterResult::Failed : FilterResult::NotAWorkbook;
}

HGLOBAL ExcelFilter::GetDocumentPartNames(Bytes data, PartKind kind) {
    if (kind != PartKind::Sheets)
        Fail(FilterResult::Failed);
    return ListDocumentPartNames(data);
}

HGLOBAL ExcelFilter::ListDocumentPartNames(Bytes data) {
    if (data.empty())
        Fail(FilterResult::Failed);
    return Packaging::ZipPackage().Open(data) ? nullptr : MakeResultList({});
}

}  // namespace QuorvaneFilters
