/*
 * Moves bytes and strings across the library's memory interface for the tests. All of it goes
 * through the current system, so a FakeSystem that is in place counts these blocks and frees too.
 */
#include "support/host.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "common/text.h"
#include "platform/global_block.h"

namespace QuorvaneFilters::Testing {

HGLOBAL MakeBlock(std::span<const std::uint8_t> bytes) {
    HGLOBAL block = Platform::CurrentSystem().AllocateBlock(Platform::BlockKind::Movable, bytes.size());
    // The guard is a temporary, so the block is unlocked again before the caller receives it.
    std::ranges::copy(bytes, Platform::GlobalLockGuard(block).Bytes());
    return block;
}

std::optional<Bytes> TakeBlock(HGLOBAL block) {
    if (block == nullptr)
        return std::nullopt;
    // The owner comes before the lock because destruction runs in reverse: unlock first, then
    // free. The result is copied out before either.
    const Platform::GlobalBlock owner(block);
    const Platform::GlobalLockGuard lock(block);
    return Bytes(lock.Bytes(), lock.Bytes() + Platform::CurrentSystem().BlockSize(block));
}

std::optional<std::u16string> TakeString(char16_t* text) {
    if (text == nullptr)
        return std::nullopt;
    std::u16string copy = text;
    Platform::CurrentSystem().FreeHostString(text);
    return copy;
}

std::optional<std::vector<std::u16string>> TakeList(HGLOBAL block) {
    const std::optional<Bytes> bytes = TakeBlock(block);
    if (!bytes)
        return std::nullopt;
    std::u16string units(bytes->size() / sizeof(char16_t), u'\0');
    std::memcpy(units.data(), bytes->data(), units.size() * sizeof(char16_t));
    const auto texts = SplitMultiString(units.data(), static_cast<std::uint32_t>(units.size()));
    // An odd last byte was dropped from units, so it is caught by the size. An empty block fails
    // the NUL test before back() is reached.
    if (bytes->size() % sizeof(char16_t) != 0 || !units.ends_with(u'\0') || !texts.back().empty())
        throw std::runtime_error("The list does not end with its closing NUL.");
    return std::vector<std::u16string>(texts.begin(), texts.end() - 1);
}

}  // namespace QuorvaneFilters::Testing
