// What a host does around a call: it makes blocks, and reads and frees what it is handed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qvsheet/qvsheet.h"

namespace QuorvaneFilters::Testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

/// A movable block that holds the bytes.
HGLOBAL MakeBlock(std::span<const std::uint8_t> bytes);

/// Each of these frees what it reads, and answers nothing for a null.
std::optional<Bytes> TakeBlock(HGLOBAL block);
std::optional<std::u16string> TakeString(char16_t* text);
/// Throws unless the block is exactly a list.
std::optional<std::vector<std::u16string>> TakeList(HGLOBAL block);

}  // namespace QuorvaneFilters::Testing
