// How a global block or a file becomes the bytes that a filter works on, and who frees what.
#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "frame/qv_filter.h"
#include "platform/global_block.h"

namespace QuorvaneFilters {
namespace {

// Says where the host's file pointer stands after a read: an import uses up the file, while
// listing the sheet names puts the pointer back.
enum class FilePosition { LeftAtEnd, Restored };

// Reads from the current position, not from the start: with 1000 bytes and the position at 200,
// the result holds the last 800.
std::vector<std::uint8_t> ReadFileToEnd(HANDLE hFile, FilePosition afterwards) {
    Platform::System& system = Platform::CurrentSystem();
    const std::optional<std::uint32_t> size = system.FileSize(hFile);
    const std::optional<std::uint32_t> position = system.FilePosition(hFile);
    // Keeps the subtraction below from wrapping and the result from being empty. A handle whose
    // size or position cannot be had ends the same way.
    if (!size || !position || *position >= *size)
        Fail(FilterResult::NotAWorkbook);
    std::vector<std::uint8_t> bytes(*size - *position);
    if (!system.ReadFileBytes(hFile, bytes))
        Fail(FilterResult::ReadError);
    if (afterwards == FilePosition::Restored && !system.SetFilePosition(hFile, *position))
        Fail(FilterResult::Failed);
    return bytes;
}

std::uint32_t SizeOfInput(HGLOBAL block) {
    const auto size = static_cast<std::uint32_t>(Platform::CurrentSystem().BlockSize(block));
    if (size == 0)
        Fail(FilterResult::ReadError);
    return size;
}

std::span<const std::uint8_t> LockedBytes(const Platform::GlobalLockGuard& lock, std::uint32_t size) {
    // Guarded turns this bad_alloc into QV_OUT_OF_MEMORY.
    if (lock.Bytes() == nullptr)
        throw std::bad_alloc();
    return {lock.Bytes(), size};
}

}  // namespace

FilterResult QvFilter::ImportFromGlobal(HGLOBAL hData, HGLOBAL* phOut) {
    std::uint32_t size = SizeOfInput(hData);
    // The limit can shorten the input but never reach past the block: for a block of 4096 bytes,
    // 1000 gives 1000, while 0 and 5000 both give 4096.
    if (const std::uint32_t limit = settings.inputLength; limit != 0)
        size = std::min(size, limit);
    // Held outside the guarded body, which a machine fault leaves without running destructors, so
    // the block is still unlocked.
    const Platform::GlobalLockGuard lock(hData);
    return CatchingFaults([&] { return Import(LockedBytes(lock, size), phOut); });
}

FilterResult QvFilter::ImportFromFile(HANDLE hFile, HGLOBAL* phOut) {
    const std::vector<std::uint8_t> bytes = ReadFileToEnd(hFile, FilePosition::LeftAtEnd);
    return CatchingFaults([&] { return Import(bytes, phOut); });
}

HGLOBAL QvFilter::PartNamesFromGlobal(HGLOBAL hData) {
    const std::uint32_t size = SizeOfInput(hData);  // A block without a size may be no block at all: it is not freed.
    // Declared before the lock and so destroyed after it: the block is unlocked first and then
    // freed.
    const Platform::GlobalBlock owner(hData);
    const Platform::GlobalLockGuard lock(hData);
    return CatchingFaults([&] { return GetDocumentPartNames(LockedBytes(lock, size), PartKind::Sheets); });
}

HGLOBAL QvFilter::PartNamesFromFile(HANDLE hFile) {
    const std::vector<std::uint8_t> bytes = ReadFileToEnd(hFile, FilePosition::Restored);
    return CatchingFaults([&] { return GetDocumentPartNames(bytes, PartKind::Sheets); });
}

FilterResult QvFilter::ExportToGlobal(HGLOBAL hDocument, HGLOBAL* phOut, std::uint32_t* pcbOut) {
    const std::uint32_t size = SizeOfInput(hDocument);
    const Platform::GlobalLockGuard lock(hDocument);
    return Export(LockedBytes(lock, size), phOut, pcbOut);
}

// No filter of this library exports, so there is never a block to write to the file.
FilterResult QvFilter::ExportToFile(HGLOBAL hDocument, HANDLE /*hFile*/, std::uint32_t* pcbOut) {
    // Takes the place of the host's output pointer, which RunExport does not pass on for a file.
    HGLOBAL exported = nullptr;
    return ExportToGlobal(hDocument, &exported, pcbOut);
}

}  // namespace QuorvaneFilters
