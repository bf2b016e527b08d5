/*
 * Carries one host call from raw arguments to a result. The public Run methods hand their work to
 * Guarded, which checks the stack, catches exceptions and reports a machine fault as a failure.
 * Import and export also pass through WithCallerSettings, which copies the host's settings in
 * before the work and back after it. For import and part names a global block wins over a file,
 * and a file over a plain buffer.
 */
#include "frame/qv_filter.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/stack.h"

namespace QuorvaneFilters {
namespace {

/// Hosts say "no file" with 0 or with all bits set.
bool IsFile(HANDLE handle) {
    return handle != nullptr && reinterpret_cast<std::intptr_t>(handle) != -1;
}

template <typename T>
T* Required(T* argument) {
    if (argument == nullptr)
        Fail(FilterResult::Failed);
    return argument;
}

std::span<const std::uint8_t> BufferOf(const void* data, std::uint32_t size) {
    return {static_cast<const std::uint8_t*>(Required(data)), size};
}

}  // namespace

template <typename Body>
QvResult QvFilter::Guarded(Body body) const noexcept {
    // Comes before the body, so a call refused here has read, written and freed nothing of the
    // host's.
    if (Platform::StackLeft() < kStackNeededByAFilter)
        return QV_FAILED;
    try {
        const FilterResult result = CatchingFaults(body);
        // An inner CatchingFaults may have handled the fault already and let its callers go on to
        // return Ok; the flag still makes the answer a failure.
        return static_cast<QvResult>(faulted ? FilterResult::Failed : result);
    } catch (int code) {
        return static_cast<QvResult>(code);
    } catch (const std::bad_alloc&) {
        return QV_OUT_OF_MEMORY;
    } catch (...) {
        return QV_FAILED;
    }
}

template <typename Body>
FilterResult QvFilter::WithCallerSettings(FilterSettings* pSettings, Body body) {
    if (pSettings != nullptr)
        settings = *pSettings;
    const FilterResult result = body();
    // An exception skips this line too, but a failure code that is returned normally does not stop
    // the copy.
    if (pSettings != nullptr && !faulted)
        *pSettings = settings;
    return result;
}

QvResult QvFilter::RunImport(HGLOBAL hData, HANDLE hFile, const void* pData, HGLOBAL* phOut,
                             FilterSettings* pSettings) noexcept {
    return Guarded([&] {
        Required(phOut);
        return WithCallerSettings(pSettings, [&] {
            if (hData != nullptr)
                return ImportFromGlobal(hData, phOut);
            if (IsFile(hFile))
                return ImportFromFile(hFile, phOut);
            // A bare pointer carries no length, so it is taken from the settings, which must have
            // been copied in by now.
            return Import(BufferOf(pData, settings.inputLength), phOut);
        });
    });
}

QvResult QvFilter::RunExport(HGLOBAL hDocument, HANDLE hFile, HGLOBAL* phOut, FilterSettings* pSettings,
                             std::uint32_t* pcbOut) noexcept {
    return Guarded([&] {
        Required(phOut);
        Required(pcbOut);
        Required(hDocument);
        return WithCallerSettings(pSettings, [&] {
            return IsFile(hFile) ? ExportToFile(hDocument, hFile, pcbOut) : ExportToGlobal(hDocument, phOut, pcbOut);
        });
    });
}

void QvFilter::RunGetFilterInfo(FilterInfo* pInfo) noexcept {
    Guarded([&] {
        // The caller's block may be shorter than a FilterInfo, so it is only ever touched as bytes.
        std::uint32_t size = 0;
        // The first four bytes hold the size that the caller states for its block.
        std::memcpy(&size, Required(pInfo), sizeof size);
        if (size < sizeof size)
            return FilterResult::Failed;
        std::uint32_t field4 = 0;
        std::uint32_t field8 = 0;
        GetInfoFields4And8(field4, field8);
        // The smaller of the two sizes is both reported and copied. A caller that states 12 gets
        // 12 bytes: the size, field4 and field8.
        info = {.size = std::min<std::uint32_t>(size, sizeof info),
                .field4 = field4,
                .field8 = field8,
                .field12 = 1,
                .field16 = GetInfoField16(),
                .field18 = GetInfoField18(),
                .field20 = GetInfoField20(),
                .field22 = GetInfoField22(),
                .field24 = GetInfoField24(),
                .reserved26 = {}};
        std::memcpy(pInfo, &info, info.size);
        return FilterResult::Ok;
    });
}

HGLOBAL QvFilter::RunGetDocumentPartNames(HGLOBAL hData, HANDLE hFile, const void* pData, std::uint32_t size) noexcept {
    HGLOBAL names = nullptr;
    Guarded([&] {
        if (hData != nullptr)
            names = PartNamesFromGlobal(hData);
        else if (IsFile(hFile))
            names = PartNamesFromFile(hFile);
        else
            names = GetDocumentPartNames(BufferOf(pData, size), PartKind::Sheets);
        return FilterResult::Ok;
    });
    // Still null when Guarded refused the call or an exception cut the body short.
    return names;
}

}  // namespace QuorvaneFilters
