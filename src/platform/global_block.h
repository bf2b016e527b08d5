#pragma once

#include <cstddef>
#include <memory>

#include "platform/system.h"

namespace QuorvaneFilters::Platform {

struct BlockDeleter {
    void operator()(HGLOBAL block) const { CurrentSystem().FreeBlock(block); }
};

/// Owns a block of global memory until it is released to the host.
using GlobalBlock = std::unique_ptr<void, BlockDeleter>;

/// Empty when memory is exhausted.
inline GlobalBlock AllocateGlobalBlock(BlockKind kind, std::size_t size) {
    return GlobalBlock(CurrentSystem().AllocateBlock(kind, size));
}

/// Keeps a block locked for as long as it lives. It does not own the block.
class GlobalLockGuard {
public:
    explicit GlobalLockGuard(HGLOBAL handle)
        : handle(handle), bytes(static_cast<std::uint8_t*>(CurrentSystem().LockBlock(handle))) {}
    ~GlobalLockGuard() {
        if (bytes != nullptr)
            CurrentSystem().UnlockBlock(handle);
    }
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;

    /// Null when the block could not be locked.
    std::uint8_t* Bytes() const { return bytes; }

private:
    HGLOBAL handle;
    std::uint8_t* bytes;
};

}  // namespace QuorvaneFilters::Platform
