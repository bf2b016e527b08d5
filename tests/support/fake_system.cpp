/*
 * Answers the library's system calls during a test and keeps the books on them. Successful
 * allocations and locks pass through Counted, and each free or unlock takes one off again, so code
 * that releases what it took brings both counters back to zero. File and device calls cast the
 * handle to the test's own object and work on that directly.
 */
#include "support/fake_system.h"

#include <algorithm>

#include "numformat/format_cache.h"

namespace QuorvaneFilters::Testing {
namespace {

// The cast is unchecked, so a handle has to be the address of a living FakeFile.
FakeFile& FileOf(HANDLE file) {
    return *static_cast<FakeFile*>(file);
}

// Counts successes only, because a failed call leaves its caller nothing to release.
template <typename T>
T* Counted(T* resource, int& count) {
    if (resource != nullptr)
        ++count;
    return resource;
}

}  // namespace

// Number formats are cached outside this object, so they are reset on both ends of its life;
// otherwise those made under one system would show up under the next.
FakeSystem::FakeSystem() {
    Platform::ReplaceSystem(this);
    ResetNumberFormats();
}

FakeSystem::~FakeSystem() {
    Platform::ReplaceSystem(nullptr);
    ResetNumberFormats();
}

// A block of exactly largestBlock bytes is still granted. A larger one is refused before
// allocationFails is asked, so a hook that counts its calls does not see it.
HGLOBAL FakeSystem::AllocateBlock(Platform::BlockKind kind, std::size_t size) {
    return size > largestBlock || allocationFails() ? nullptr
                                                    : Counted(native.AllocateBlock(kind, size), liveAllocations);
}

void* FakeSystem::LockBlock(HGLOBAL block) {
    return locksFail ? nullptr : Counted(native.LockBlock(block), liveLocks);
}

// Nothing stops the counter at zero: an unlock without a lock turns it negative, where a test can
// see it.
void FakeSystem::UnlockBlock(HGLOBAL block) {
    --liveLocks;
    native.UnlockBlock(block);
}

void FakeSystem::FreeBlock(HGLOBAL block) {
    --liveAllocations;
    native.FreeBlock(block);
}

char16_t* FakeSystem::AllocateHostString(const char16_t* text) {
    return allocationFails() ? nullptr : Counted(native.AllocateHostString(text), liveAllocations);
}

void FakeSystem::FreeHostString(char16_t* text) {
    --liveAllocations;
    native.FreeHostString(text);
}

std::optional<std::uint32_t> FakeSystem::FileSize(HANDLE file) {
    return static_cast<std::uint32_t>(FileOf(file).bytes.size());
}

std::optional<std::uint32_t> FakeSystem::FilePosition(HANDLE file) {
    return FileOf(file).position;
}

// A position past the end is accepted, as nothing is checked until ReadFileBytes.
bool FakeSystem::SetFilePosition(HANDLE file, std::uint32_t position) {
    if (FileOf(file).seekable)
        FileOf(file).position = position;
    return FileOf(file).seekable;
}

// Reads all or nothing. With 10 bytes and position 8, a read of 2 succeeds and moves to 10, while
// a read of 3 fails and leaves the position at 8.
bool FakeSystem::ReadFileBytes(HANDLE file, std::span<std::uint8_t> bytes) {
    FakeFile& fake = FileOf(file);
    if (!fake.readable || fake.position + bytes.size() > fake.bytes.size())
        return false;
    std::copy_n(fake.bytes.begin() + fake.position, bytes.size(), bytes.begin());
    fake.position += static_cast<std::uint32_t>(bytes.size());
    return true;
}

std::size_t FakeSystem::DecodeText(std::uint32_t codePage, std::span<const std::uint8_t> bytes,
                                   std::span<char16_t> text) {
    return refusedCodePages.contains(codePage) ? 0 : native.DecodeText(codePage, bytes, text);
}

// The device is called once for each text. Without texts it is never touched, and the answer is 0.
std::int32_t FakeSystem::WidestText(void* device, std::u16string_view face, std::int32_t height,
                                    std::span<const std::u16string_view> texts) {
    std::int32_t widest = 0;
    for (const std::u16string_view text : texts)
        widest = std::max(widest, (*static_cast<FakeDevice*>(device))(face, height, text));
    return widest;
}

}  // namespace QuorvaneFilters::Testing
