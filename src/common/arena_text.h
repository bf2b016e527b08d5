#pragma once

#include <cstdint>
#include <string_view>

#include "common/arena.h"

namespace QuorvaneFilters {

/// A text that is put together from pieces. It stays a view for as long as each piece lies right behind the one
/// before, as pieces of the input do; otherwise it moves into the arena and grows there by doubling. A view that it
/// has handed out stays valid.
class ArenaText {
public:
    ArenaText() = default;
    /// `text` must live as long as the arena.
    explicit ArenaText(std::u16string_view text)
        : units(text.data()), length(static_cast<std::uint32_t>(text.size())) {}

    std::u16string_view View() const { return {units, length}; }

    /// `piece` must live as long as the arena.
    void Append(Arena& arena, std::u16string_view piece) {
        if (length == 0)
            *this = ArenaText(piece);
        else if (capacity == 0 && piece.data() == units + length)
            length += static_cast<std::uint32_t>(piece.size());
        else
            AppendCopy(arena, piece);
    }

    void Append(Arena& arena, char16_t unit) { AppendCopy(arena, {&unit, 1}); }

private:
    void AppendCopy(Arena& arena, std::u16string_view piece);

    const char16_t* units = nullptr;
    std::uint32_t length = 0;
    std::uint32_t capacity = 0;  ///< 0 while the units are someone else's.
};

}  // namespace QuorvaneFilters
