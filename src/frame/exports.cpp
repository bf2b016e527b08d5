// The twelve functions that the host calls. qvsheet.h states their contracts; no exception may leave one.
#include <cstdint>
#include <string_view>

#include "formula/export_bodies.h"
#include "formula/kernels/kernel_factory.h"
#include "frame/excel_filter.h"
#include "frame/result_list.h"
#include "numformat/services.h"
#include "qvsheet/qvsheet.h"

using namespace QuorvaneFilters;

namespace {

// Each comma after the last digit placeholder divides the shown value by a thousand, so 12000000
// reads 12M under the format with two commas and an M. The host gets the formats in this order.
constexpr std::u16string_view SupportedNumberFormats[] = {
    u"0",       u"0.00",     u"#.#",     u"#.##",      u"#,##0",       u"#,##0.00",
    u"#,###.#", u"#,###.##", u"$#,##0",  u"$#,##0.00", u"#,##0 \"€\"", u"#,##0.00 \"€\"",
    u"0%",      u"0.00%",    u"0,\"K\"", u"0,,\"M\"",  u"0,,,\"B\"",
};

}  // namespace

// The filter is a temporary that lives until the call returns, so settings and the fault flag
// never carry over from one import to the next.
QvResult QV_Import(HGLOBAL hData, HANDLE hFile, const void* pData, HGLOBAL* phOut, FilterSettings* pSettings) {
    return ExcelFilter().RunImport(hData, hFile, pData, phOut, pSettings);
}

QvResult QV_Export(HGLOBAL hDocument, HANDLE hFile, HGLOBAL* phOut, FilterSettings* pSettings, std::uint32_t* pcbOut) {
    return ExcelFilter().RunExport(hDocument, hFile, phOut, pSettings, pcbOut);
}

// Has no result to give back: when pInfo is null or states a size under four bytes, the call just
// returns and writes nothing.
void GetFilterInfo(FilterInfo* pInfo) {
    ExcelFilter().RunGetFilterInfo(pInfo);
}

// The size counts only for pData. A global block or a file brings its own length, and both are
// tried before pData.
HGLOBAL GetDocumentPartNames(HGLOBAL hData, HANDLE hFile, const void* pData, std::uint32_t size) {
    return ExcelFilter().RunGetDocumentPartNames(hData, hFile, pData, size);
}

HGLOBAL GetSupportedNumberFormats() {
    return MakeResultList(SupportedNumberFormats);
}

QvResult ValidateNumberFormat(const char16_t* code, std::uint32_t* errorPosition) {
    return RunValidateNumberFormat(code, errorPosition);
}

// The texts are copied into the block before the full expression ends, so a list returned by value
// lives long enough.
HGLOBAL GetSupportedFormulaFunctions() {
    return MakeResultList(ExcelFormulas::Calculation::ListSupportedFunctions());
}

// The formula calls make no ExcelFilter, so the stack check, fault flag and settings of QvFilter
// play no part in them.
QvResult GetFormulaInputCells(std::uint32_t cellIndex, const char16_t* formula, std::uint32_t columnCount,
                              std::uint32_t rowCount, HGLOBAL* out) {
    return ExcelFormulas::RunGetFormulaInputCells(cellIndex, formula, columnCount, rowCount, out);
}

QvResult GetFormulaResult(std::uint32_t cellIndex, const char16_t* formula, const char16_t* numberFormat,
                          std::uint32_t columnCount, std::uint32_t rowCount, const char16_t* values,
                          std::uint32_t valuesLength, char16_t** out) {
    return ExcelFormulas::RunGetFormulaResult(cellIndex, formula, numberFormat, columnCount, rowCount, values,
                                              valuesLength, out);
}

QvResult ConvertFormula(const char16_t* formula, std::uint32_t cellIndex, std::uint32_t columnCount, std::uint16_t mode,
                        char16_t** out) {
    return ExcelFormulas::RunConvertFormula(formula, cellIndex, columnCount, mode, out);
}

// Four unsigned 32-bit arguments stand in a row, so a swapped pair would still compile; keep their
// order when changing this call.
QvResult UpdateCellReferences(const char16_t* formula, std::uint32_t cellIndex, std::uint32_t columnCount,
                              std::uint32_t firstCellIndex, std::uint32_t lastCellIndex, std::int32_t insert,
                              char16_t** out) {
    return ExcelFormulas::RunUpdateCellReferences(formula, cellIndex, columnCount, firstCellIndex, lastCellIndex,
                                                  insert, out);
}

QvResult ValidateFormula(const char16_t* formula, std::uint32_t* errorPosition, std::int32_t notation) {
    return ExcelFormulas::RunValidateFormula(formula, errorPosition, notation);
}
