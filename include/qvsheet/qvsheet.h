/* The Quorvane spreadsheet filter: workbook import, formulas and number formats for a word-processing host.
 *
 * - One call at a time in a process. Every call runs to its end on the caller's thread and throws nothing.
 * - QV_Import, QV_Export, GetFilterInfo and GetDocumentPartNames need 256 KiB of the thread's stack left when they are
 *   called. With less they do nothing and answer QV_FAILED, or NULL.
 * - Texts are NUL-terminated UTF-16 on every system. On Windows, char16_t and wchar_t convert by a cast.
 * - Whatever a call hands out is the caller's: free blocks with GlobalFree and strings with SysFreeString. Outside
 *   Windows, <qvsheet/qvplatform.h> declares them.
 * - A "list" is a fixed block of NUL-terminated texts, followed by one more NUL.
 * - A "cell index" counts from 1, row by row: row * columnCount + column + 1. A columnCount of 0 is QV_FAILED.
 * - A formula has no leading '='. When memory runs out while one is parsed, the answer is QV_SYNTAX_ERROR; while it is
 *   evaluated, QV_CALCULATION_ERROR; at any other step, QV_FAILED. */
#ifndef QVSHEET_QVSHEET_H
#define QVSHEET_QVSHEET_H

#include <assert.h>
#include <stddef.h>
#include <stdint.h>
#include <uchar.h>

#ifdef _WIN32
#define QV_API
#else
#define QV_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The same types as the system's own, so that this header needs none of the system's. */
typedef void* HANDLE;
typedef void* HGLOBAL;

/* One of the codes below. */
typedef uint16_t QvResult;

enum {
    QV_OK = 0,
    QV_NOT_A_WORKBOOK = 1,        /* nothing to read, no package, or a package without a workbook or a sheet */
    QV_UNKNOWN_VALUE = 2,         /* a formula holds an operand of no known kind */
    QV_OUT_OF_MEMORY = 3,         /* an allocation failed, or a block could not be locked */
    QV_READ_ERROR = 4,            /* an empty block, a short read, or a part that cannot be extracted */
    QV_NOT_SUPPORTED = 8,         /* a defined name, another sheet, a function that is not calculated, a bad mode */
    QV_FAILED = 9,                /* a missing argument, inconsistent input, a limit passed, or a machine fault */
    QV_NO_EXPORT = 10,            /* export is not offered */
    QV_SYNTAX_ERROR = 11,         /* a formula or a number format does not parse */
    QV_INVALID_REFERENCE = 18,    /* a reference names no cell */
    QV_CALCULATION_ERROR = 19,    /* the formula gives an error value, an array or no finite number */
    QV_WRONG_ARGUMENT_COUNT = 20, /* ValidateFormula only: a function has too few or too many arguments */
    QV_ROW_COUNT_NEEDED = 21      /* BELOW cannot be resolved without the table's row count */
};

/* The notation argument of ValidateFormula, and the mode of ConvertFormula. */
enum { QV_NOTATION_A1 = 0, QV_NOTATION_R1C1 = 1 };
enum { QV_R1C1_TO_A1 = 1, QV_A1_TO_R1C1 = 2 };

#pragma pack(push, 1)

/* The host's settings. The filter uses the named fields and carries the other bytes unchanged. */
typedef struct FilterSettings {
    uint8_t reserved0[20];
    uint32_t pageWidth;  /* out: twips, as the page is oriented */
    uint32_t pageHeight; /* out */
    uint8_t reserved28[206];
    uint32_t inputLength; /* in: the bytes of a buffer; for a block an upper bound, 0 meaning all of it */
    void* deviceContext;  /* in: an HDC that measures text in twips, or NULL for fixed column widths */
    uint8_t reserved246[128];
    const char16_t* sheetName; /* in: the sheet to import, case-sensitive; NULL or empty for the first */
    uint8_t reserved382[132];
} FilterSettings;

/* Constants by which the host recognises the filter, named after their offsets. */
typedef struct FilterInfo {
    uint32_t size;    /* in: the size of the caller's block; out: how much of it was filled */
    uint32_t field4;  /* 1800 */
    uint32_t field8;  /* 1800 */
    uint32_t field12; /* 1 */
    uint16_t field16; /* 4 */
    uint16_t field18; /* 0 */
    uint16_t field20; /* 255 */
    uint16_t field22; /* 928 */
    uint16_t field24; /* 96 */
    uint8_t reserved26[30];
} FilterInfo;

#pragma pack(pop)

static_assert(sizeof(FilterSettings) == 514 && offsetof(FilterSettings, pageWidth) == 20 &&
                  offsetof(FilterSettings, pageHeight) == 24 && offsetof(FilterSettings, inputLength) == 234 &&
                  offsetof(FilterSettings, deviceContext) == 238 && offsetof(FilterSettings, sheetName) == 374,
              "FilterSettings has the host's layout");
static_assert(sizeof(FilterInfo) == 56 && offsetof(FilterInfo, field16) == 16 && offsetof(FilterInfo, field24) == 24,
              "FilterInfo has the host's layout");

/* Ordinal 5. Imports one worksheet.
 *
 * The workbook is the first of these that is given: the global block hData; the file hFile, read from its position to
 * its end, and left positioned at its end; the pSettings->inputLength bytes at pData. All three stay the caller's.
 * pSettings may be NULL.
 *
 * QV_OK: *phOut is a movable block that holds the host document, and pSettings has its page size. Otherwise neither
 * is changed, and the answer is QV_NOT_A_WORKBOOK, QV_OUT_OF_MEMORY, QV_READ_ERROR or QV_FAILED (which includes a
 * sheet name that the workbook does not have). */
QV_API QvResult QV_Import(HGLOBAL hData, HANDLE hFile, const void* pData, HGLOBAL* phOut, FilterSettings* pSettings);

/* Ordinal 6. Writes nothing and answers QV_NO_EXPORT, unless hDocument, phOut or pcbOut is NULL (QV_FAILED) or
 * hDocument is empty (QV_READ_ERROR) or cannot be locked (QV_OUT_OF_MEMORY). hDocument stays the caller's. */
QV_API QvResult QV_Export(HGLOBAL hDocument, HANDLE hFile, HGLOBAL* phOut, FilterSettings* pSettings, uint32_t* pcbOut);

/* Ordinal 7. Fills at most pInfo->size bytes; nothing when pInfo is NULL or the size is below 4. */
QV_API void GetFilterInfo(FilterInfo* pInfo);

/* Ordinal 10. The cells that an R1C1 formula in cell cellIndex reads, in the order of its references, a range row by
 * row.
 *
 * QV_OK: *out is a fixed block of uint32_t cell indexes that ends with 0. Otherwise *out is NULL, and the answer is
 * QV_SYNTAX_ERROR, QV_NOT_SUPPORTED, QV_INVALID_REFERENCE (which includes an index beyond 32 bits), QV_ROW_COUNT_NEEDED
 * or QV_FAILED (which includes more than 16,777,216 cells). */
QV_API QvResult GetFormulaInputCells(uint32_t cellIndex, const char16_t* formula, uint32_t columnCount,
                                     uint32_t rowCount, HGLOBAL* out);

/* Ordinal 11. Evaluates an R1C1 formula and prints a numeric result with numberFormat (NULL: the general format).
 *
 * values holds one NUL-terminated text for each cell that GetFormulaInputCells lists, valuesLength units in all. With
 * a NULL formula the first of those texts is formatted instead.
 *
 * QV_OK: *out is a new string. Otherwise *out is NULL, and the answer is QV_SYNTAX_ERROR, QV_NOT_SUPPORTED,
 * QV_INVALID_REFERENCE (the value #REF!), QV_CALCULATION_ERROR (which includes a range that names no cells),
 * QV_ROW_COUNT_NEEDED or QV_FAILED (which includes too few values, and a wrong number of arguments). */
QV_API QvResult GetFormulaResult(uint32_t cellIndex, const char16_t* formula, const char16_t* numberFormat,
                                 uint32_t columnCount, uint32_t rowCount, const char16_t* values, uint32_t valuesLength,
                                 char16_t** out);

/* Ordinal 12. Rewrites the formula of cell cellIndex in the other notation; mode is QV_R1C1_TO_A1 or QV_A1_TO_R1C1.
 *
 * QV_OK: *out is a new string, or NULL for an empty formula. Otherwise *out is NULL, and the answer is
 * QV_SYNTAX_ERROR, QV_NOT_SUPPORTED, QV_INVALID_REFERENCE or QV_FAILED. */
QV_API QvResult ConvertFormula(const char16_t* formula, uint32_t cellIndex, uint32_t columnCount, uint16_t mode,
                               char16_t** out);

/* Ordinal 13. Moves the references of an R1C1 formula for whole rows or columns that were inserted (insert is not 0)
 * or are deleted. The band runs from firstCellIndex to lastCellIndex: it is rows when it starts in the first column
 * and ends in the last, else columns, and must then start in the first row. cellIndex is the formula's cell in the
 * table that holds the band, and may not lie in it.
 *
 * QV_OK: *out is a new string, or NULL for an empty formula. QV_INVALID_REFERENCE comes with a string too when the
 * deletion removed a reference, which then reads #REF!. Otherwise *out is NULL, and the answer is QV_SYNTAX_ERROR,
 * QV_NOT_SUPPORTED, QV_INVALID_REFERENCE, QV_ROW_COUNT_NEEDED or QV_FAILED. */
QV_API QvResult UpdateCellReferences(const char16_t* formula, uint32_t cellIndex, uint32_t columnCount,
                                     uint32_t firstCellIndex, uint32_t lastCellIndex, int32_t insert, char16_t** out);

/* Ordinal 14. A list of the functions that GetFormulaResult calculates; NULL when memory is exhausted. */
QV_API HGLOBAL GetSupportedFormulaFunctions(void);

/* Ordinal 15. A list of number-format codes to offer the user; NULL when memory is exhausted. */
QV_API HGLOBAL GetSupportedNumberFormats(void);

/* Ordinal 16. QV_OK with *errorPosition 0, or QV_SYNTAX_ERROR with the index of the unit at which the code fails;
 * QV_FAILED for a NULL argument, QV_OUT_OF_MEMORY when memory is exhausted. */
QV_API QvResult ValidateNumberFormat(const char16_t* code, uint32_t* errorPosition);

/* Ordinal 17. Checks a formula in QV_NOTATION_R1C1 or, for any other value, in A1 notation. QV_OK with
 * *errorPosition 0; QV_SYNTAX_ERROR with an index of the formula, mostly where the fault starts;
 * QV_WRONG_ARGUMENT_COUNT with that of the call's closing parenthesis, or of the last '%' after it; QV_FAILED for a
 * NULL argument. */
QV_API QvResult ValidateFormula(const char16_t* formula, uint32_t* errorPosition, int32_t notation);

/* Ordinal 18. A list of the workbook's sheet names, in order: empty for input that is no package, NULL for every
 * other failure.
 *
 * The input is chosen as for QV_Import, with `size` bytes at pData, but a file's position is kept, and hData IS FREED
 * by this call unless its size is 0. */
QV_API HGLOBAL GetDocumentPartNames(HGLOBAL hData, HANDLE hFile, const void* pData, uint32_t size);

#ifdef __cplusplus
}
#endif

#endif /* QVSHEET_QVSHEET_H */
