// The twelve functions that the host calls. qvsheet.h states their contracts; no exception may leave one.
#include <cstdint>
#include <string_view>

#include "frame/excel_filter.h"
#include "frame/result_list.h"
#include "numformat/services.h"
#include "qvsheet/qvsheet.h"

using namespace QuorvaneFilters;

namespace {

constexpr std::u16string_view SupportedNumberFormats[] = {
    u"0",       u"0.00",     u"#.#",     u"#.##",      u"#,##0",       u"#,##0.00",
    u"#,###.#", u"#,###.##", u"$#,##0",  u"$#,##0.00", u"#,##0 \"€\"", u"#,##0.00 \"€\"",
    u"0%",      u"0.00%",    u"0,\"K\"", u"0,,\"M\"",  u"0,,,\"B\"",
};

}  // namespace

QvResult QV_Import(HGLOBAL hData, HANDLE hFile, const void* pData, HGLOBAL* phOut, FilterSettings* pSettings) {
    return ExcelFilter().RunImport(hData, hFile, pData, phOut, pSettings);
}

QvResult QV_Export(HGLOBAL hDocument, HANDLE hFile, HGLOBAL* phOut, FilterSettings* pSettings, std::uint32_t* pcbOut) {
    return ExcelFilter().RunExport(hDocument, hFile, phOut, pSettings, pcbOut);
}

void GetFilterInfo(FilterInfo* pInfo) {
    ExcelFilter().RunGetFilterInfo(pInfo);
}

HGLOBAL GetDocumentPartNames(HGLOBAL hData, HANDLE hFile, const void* pData, std::uint32_t size) {
    return ExcelFilter().RunGetDocumentPartNames(hData, hFile, pData, size);
}

HGLOBAL GetSupportedNumberFormats() {
    return MakeResultList(SupportedNumberFormats);
}

QvResult ValidateNumberFormat(const char16_t* code, std::uint32_t* errorPosition) {
    return RunValidateNumberFormat(code, errorPosition);
}

HGLOBAL GetSupportedFormulaFunctions() {
    return nullptr;
}

QvResult GetFormulaInputCells(std::uint32_t, const char16_t*, std::uint32_t, std::uint32_t, HGLOBAL*) {
    return QV_FAILED;
}

QvResult GetFormulaResult(std::uint32_t, const char16_t* formula, const char16_t* numberFormat, std::uint32_t,
                          std::uint32_t, const char16_t* values, std::uint32_t valuesLength, char16_t** out) {
    return static_cast<QvResult>(formula == nullptr ? FormatFirstValue(numberFormat, values, valuesLength, out)
                                                    : FormulaResultCode::Failed);
}

QvResult ConvertFormula(const char16_t*, std::uint32_t, std::uint32_t, std::uint16_t, char16_t**) {
    return QV_FAILED;
}

QvResult UpdateCellReferences(const char16_t*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::int32_t,
                              char16_t**) {
    return QV_FAILED;
}

QvResult ValidateFormula(const char16_t*, std::uint32_t*, std::int32_t) {
    return QV_FAILED;
}
