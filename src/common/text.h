#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QuorvaneFilters {

struct StringSplitter {
    std::vector<std::u16string_view> tokens = {};  ///< Views of the texts that were split.
    std::u16string_view delimiters;                ///< Each unit is one delimiter.
};

/// Appends the pieces of `text` between delimiters to the splitter's tokens. There are no empty pieces.
void SplitString(StringSplitter& splitter, std::u16string_view text);

/// The NUL-terminated texts within the first `length` units of `block`, which may be null. The views point into the
/// block, and a last text without its NUL is left out.
std::vector<std::u16string_view> SplitMultiString(const char16_t* block, std::uint32_t length);

/// Decodes escapes that spell a UTF-8 sequence to its character, any other %XX to one unit, and '+' after a '?' to a
/// blank. %00 stays as it is written, because the host's texts end at a NUL.
std::u16string PercentDecode(std::u16string_view text);

/// h = h * 31 + unit. Collisions are easy to make, so a table whose keys come from a file must not rely on it alone.
constexpr std::uint64_t HashText(std::u16string_view text) {
    std::uint64_t hash = 0;
    for (const char16_t unit : text)
        hash = hash * 31 + unit;
    return hash;
}

}  // namespace QuorvaneFilters
