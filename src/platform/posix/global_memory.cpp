// Global memory and host strings, over the C heap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "qvsheet/qvplatform.h"

namespace {

/// Stands just before the address that a handle holds. A fixed block's bytes follow it; a movable block's are an
/// allocation of their own, so that they can move while the handle stays.
struct alignas(std::max_align_t) BlockHeader {
    // Bytes the caller asked for, without the header; a movable block of size 0 is legal.
    std::size_t size = 0;
    // Null for a fixed block and for a movable one allocated empty.
    void* movableBytes = nullptr;
    // Counted for movable blocks only, so unlocking a fixed block finds 0 and returns 0.
    std::uint32_t locks = 0;
    bool movable = false;
};

// Keeps sizeof(BlockHeader) + size from wrapping around.
constexpr std::size_t kMaxBlockSize = PTRDIFF_MAX - sizeof(BlockHeader);

// The handle must be non-null and come from GlobalAlloc or GlobalReAlloc.
BlockHeader* HeaderOf(HGLOBAL block) {
    return static_cast<BlockHeader*>(block) - 1;
}

void* Allocate(std::size_t size, std::uint32_t flags) {
    return (flags & GMEM_ZEROINIT) != 0 ? std::calloc(size, 1) : std::malloc(size);
}

void* BytesOf(BlockHeader* header) {
    return header->movable ? header->movableBytes : header + 1;
}

/// Returns the header, which moves along with a fixed block, or null.
BlockHeader* Reallocate(BlockHeader* header, std::size_t size) {
    if (!header->movable)
        return static_cast<BlockHeader*>(std::realloc(header, sizeof(BlockHeader) + size));
    // A realloc to 0 bytes may free the memory and return null, which would pass for a failure
    // while the header still held the old pointer.
    void* bytes = std::realloc(header->movableBytes, size == 0 ? 1 : size);
    if (bytes == nullptr)
        return nullptr;
    header->movableBytes = bytes;
    return header;
}

}  // namespace

HGLOBAL GlobalAlloc(std::uint32_t flags, std::size_t size) {
    const bool movable = (flags & GMEM_MOVEABLE) != 0;
    // A movable block gets just its header here; its bytes follow in a second allocation.
    void* memory = size <= kMaxBlockSize ? Allocate(sizeof(BlockHeader) + (movable ? 0 : size), flags) : nullptr;
    if (memory == nullptr)
        return nullptr;
    auto* header = new (memory) BlockHeader{.size = size, .movable = movable};
    if (movable && size != 0) {
        header->movableBytes = Allocate(size, flags);
        if (header->movableBytes == nullptr) {
            std::free(header);
            return nullptr;
        }
    }
    return header + 1;
}

void* GlobalLock(HGLOBAL block) {
    if (block == nullptr)
        return nullptr;
    BlockHeader* header = HeaderOf(block);
    if (header->movable) {
        // An empty movable block yields null and takes no lock.
        if (header->size == 0)
            return nullptr;
        ++header->locks;
    }
    return BytesOf(header);
}

std::int32_t GlobalUnlock(HGLOBAL block) {
    if (block == nullptr || HeaderOf(block)->locks == 0)
        return 0;
    // After two locks the first unlock returns 1 and the second 0.
    return --HeaderOf(block)->locks != 0 ? 1 : 0;
}

HGLOBAL GlobalReAlloc(HGLOBAL block, std::size_t size, std::uint32_t flags) {
    if (block == nullptr || size > kMaxBlockSize)
        return nullptr;
    BlockHeader* header = HeaderOf(block);
    const std::size_t oldSize = header->size;
    // A fixed block moves only on request, a movable one also whenever it is unlocked. Otherwise
    // the block stays put: going from 100 bytes to 60 just rewrites the size, and from 60 to 100
    // fails.
    const bool mayMove = (flags & GMEM_MOVEABLE) != 0 || (header->movable && header->locks == 0);
    if (mayMove)
        header = Reallocate(header, size);
    else if (size > oldSize)
        return nullptr;
    // The old block is still intact and owned by the caller after a failure.
    if (header == nullptr)
        return nullptr;
    if ((flags & GMEM_ZEROINIT) != 0 && size > oldSize)
        std::memset(static_cast<char*>(BytesOf(header)) + oldSize, 0, size - oldSize);
    header->size = size;
    return header + 1;
}

std::size_t GlobalSize(HGLOBAL block) {
    return block != nullptr ? HeaderOf(block)->size : 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    if (block != nullptr) {
        // The bytes go first, because their address is stored in the header.
        std::free(HeaderOf(block)->movableBytes);
        std::free(HeaderOf(block));
    }
    return nullptr;
}

BSTR SysAllocString(const char16_t* text) {
    if (text == nullptr)
        return nullptr;
    const std::size_t bytes = std::char_traits<char16_t>::length(text) * sizeof(char16_t);
    if (bytes > UINT32_MAX)
        return nullptr;
    // Layout is a byte count, the text and a terminator: "ab" stores 4 and takes 4 + 4 + 2 = 10
    // bytes. The caller gets the address after the count, which SysFreeString steps back over.
    auto* length = static_cast<std::uint32_t*>(std::malloc(sizeof(std::uint32_t) + bytes + sizeof(char16_t)));
    if (length == nullptr)
        return nullptr;
    *length = static_cast<std::uint32_t>(bytes);
    return static_cast<BSTR>(std::memcpy(length + 1, text, bytes + sizeof(char16_t)));
}

void SysFreeString(BSTR text) {
    if (text != nullptr)
        std::free(reinterpret_cast<std::uint32_t*>(text) - 1);
}
