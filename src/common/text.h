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

/// Decodes the escapes with which ECMA-376 (Part 1, ST_Xstring) writes a unit that markup cannot carry: "_x", exactly
/// four hexadecimal digits of either case and "_" stand for the unit of that value. Anything else stays as it is
/// written, and what an escape gives is not read again, so "_x005F_x0041_" is "_x0041_". A text without escapes is
/// returned as it is; any other is decoded to `out`, which has room for all of `text` and may be where `text` starts.
std::u16string_view DecodeXstringEscapes(std::u16string_view text, char16_t* out);

/// h = h * 31 + unit. Collisions are easy to make, so a table whose keys come from a file must not rely on it alone.
constexpr std::uint64_t HashText(std::u16string_view text) {
    std::uint64_t hash = 0;
    for (const char16_t unit : text)
        hash = hash * 31 + unit;
    return hash;
}

}  // namespace QuorvaneFilters
