/* What a host needs from the system to call the spreadsheet filter.
 *
 * On Windows that is the system itself. Elsewhere libqvplatform stands in, with the functions below; those that
 * carry a Windows name behave like their namesakes. */
#ifndef QVSHEET_QVPLATFORM_H
#define QVSHEET_QVPLATFORM_H

#ifdef _WIN32

#include <windows.h>

#include <oleauto.h>

#else

#include <stddef.h>
#include <stdint.h>
#include <uchar.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void* HANDLE;
typedef void* HGLOBAL;
typedef struct QvDeviceContext* HDC;
typedef char16_t* BSTR;

enum { GMEM_FIXED = 0, GMEM_MOVEABLE = 2, GMEM_ZEROINIT = 0x40 };

/* The handle of a fixed block is the address of its bytes; a movable block must be locked to be reached. NULL when
 * memory is exhausted. */
HGLOBAL GlobalAlloc(uint32_t flags, size_t size);
/* NULL for a movable block of size 0. */
void* GlobalLock(HGLOBAL block);
/* Non-zero while the block is still locked. */
int32_t GlobalUnlock(HGLOBAL block);
/* A fixed or locked block grows only with GMEM_MOVEABLE. NULL on failure, which leaves the block as it was. */
HGLOBAL GlobalReAlloc(HGLOBAL block, size_t size, uint32_t flags);
/* Exactly the size that was asked for. */
size_t GlobalSize(HGLOBAL block);
/* Returns NULL. */
HGLOBAL GlobalFree(HGLOBAL block);

/* A copy of the NUL-terminated text, with its length in bytes as a uint32_t just before it. */
BSTR SysAllocString(const char16_t* text);
void SysFreeString(BSTR text);

/* A file handle for an open descriptor. It needs no closing, and the descriptor stays the caller's. */
HANDLE QvHandleFromDescriptor(int fd);

/* The width in twips of `length` units of text, or 0 when it cannot be measured. `height` is that of a logical font:
 * the size in twips, negated. */
typedef int32_t (*QvMeasureText)(void* user, const char16_t* face, int32_t height, const char16_t* text,
                                 int32_t length);

/* A device to measure column widths with. It stays the host's, who deletes it. */
HDC QvCreateDeviceContext(QvMeasureText measure, void* user);
void QvDeleteDeviceContext(HDC device);

#ifdef __cplusplus
}
#endif

#endif /* _WIN32 */
#endif /* QVSHEET_QVPLATFORM_H */
