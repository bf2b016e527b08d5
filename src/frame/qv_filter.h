#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "common/non_copyable.h"
#include "common/result_codes.h"
#include "platform/fault_guard.h"
#include "qvsheet/qvsheet.h"

namespace QuorvaneFilters {

/// The stack that the four exports of a filter ask to have left when they are called, as qvsheet.h tells the host.
/// The deepest import takes less than half of it. An overflow could strike where nothing can be undone, inside the
/// heap for one, so with less they answer at once.
inline constexpr std::size_t kStackNeededByAFilter = std::size_t{256} << 10;

/// What GetDocumentPartNames is to list.
enum class PartKind : std::uint32_t { Sheets = 1 };

/// The frame that a filter of the host lives in, made on the stack for one call. It exchanges the settings, turns
/// each input form into bytes, and turns every failure, machine faults included, into a result.
class QvFilter : NonCopyable {
public:
    virtual ~QvFilter() = default;

    /// The bodies of the four exports of these names; see qvsheet.h.
    QvResult RunImport(HGLOBAL hData, HANDLE hFile, const void* pData, HGLOBAL* phOut,
                       FilterSettings* pSettings) noexcept;
    QvResult RunExport(HGLOBAL hDocument, HANDLE hFile, HGLOBAL* phOut, FilterSettings* pSettings,
                       std::uint32_t* pcbOut) noexcept;
    void RunGetFilterInfo(FilterInfo* pInfo) noexcept;
    HGLOBAL RunGetDocumentPartNames(HGLOBAL hData, HANDLE hFile, const void* pData, std::uint32_t size) noexcept;

protected:
    using Bytes = std::span<const std::uint8_t>;

    /// What a filter supplies. These may throw; see Fail.
    virtual FilterResult Import(Bytes data, HGLOBAL* out) = 0;
    virtual FilterResult Export(Bytes data, HGLOBAL* out, std::uint32_t* outSize) = 0;
    virtual void GetInfoFields4And8(std::uint32_t& first, std::uint32_t& second) const = 0;
    virtual std::uint16_t GetInfoField22() const = 0;
    virtual std::uint16_t GetInfoField16() const = 0;
    virtual std::uint16_t GetInfoField20() const = 0;
    virtual std::uint16_t GetInfoField18() const = 0;
    virtual std::uint16_t GetInfoField24() const = 0;
    virtual HGLOBAL GetDocumentPartNames(Bytes data, PartKind kind) = 0;

    /// Returns body(), or a failure when a machine fault ended it: FilterResult::Failed, or an empty answer. A fault
    /// runs no destructors of `body`, so whoever holds a lock or memory calls this again around the work that it
    /// does with them. After a fault nothing is thrown, and the call answers QV_FAILED whatever its frames return.
    template <typename Body>
    auto CatchingFaults(Body body) const {
        using Result = decltype(body());
        Result result{};
        if (!Platform::TranslateStructuredException(translatorGuard, [&] { result = body(); })) {
            faulted = true;
            if constexpr (std::is_same_v<Result, FilterResult>)
                result = FilterResult::Failed;
            else
                result = Result{};
        }
        return result;
    }

    FilterSettings settings{};  ///< The filter's own copy; the caller's is written only after a normal return.

private:
    template <typename Body>
    QvResult Guarded(Body body) const noexcept;
    template <typename Body>
    FilterResult WithCallerSettings(FilterSettings* pSettings, Body body);

    FilterResult ImportFromGlobal(HGLOBAL hData, HGLOBAL* phOut);
    FilterResult ImportFromFile(HANDLE hFile, HGLOBAL* phOut);
    HGLOBAL PartNamesFromGlobal(HGLOBAL hData);
    HGLOBAL PartNamesFromFile(HANDLE hFile);
    FilterResult ExportToGlobal(HGLOBAL hDocument, HGLOBAL* phOut, std::uint32_t* pcbOut);
    FilterResult ExportToFile(HGLOBAL hDocument, HANDLE hFile, std::uint32_t* pcbOut);

    FilterInfo info{};
    Platform::SeTranslatorGuard translatorGuard;
    mutable bool faulted = false;  ///< Set by CatchingFaults for the rest of the call.
};

}  // namespace QuorvaneFilters
