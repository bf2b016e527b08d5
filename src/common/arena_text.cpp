/*
 * Copies a piece behind the text, moving the text to larger arena room first when it does not fit.
 */
#include "common/arena_text.h"

#include <algorithm>

namespace QuorvaneFilters {

void ArenaText::AppendCopy(Arena& arena, std::u16string_view piece) {
    if (piece.empty())
        return;
    const std::size_t needed = length + piece.size();
    if (needed > capacity) {
        const std::span room = arena.MakeArray<char16_t>(std::min<std::size_t>(2 * needed, UINT32_MAX));
        std::ranges::copy(View(), room.begin());
        units = room.data();
        capacity = static_cast<std::uint32_t>(room.size());
    }
    // Borrowed units are never written: their capacity of 0 has forced the move above.
    std::ranges::copy(piece, const_cast<char16_t*>(units) + length);
    length = static_cast<std::uint32_t>(needed);
}

}  // namespace QuorvaneFilters
