#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace QuorvaneFilters::Platform {

/// See System::DecodeText.
std::size_t DecodeCodePage(std::uint32_t codePage, std::span<const std::uint8_t> bytes, std::span<char16_t> text);

/// The same for a character set under its iconv name.
std::size_t DecodeCharset(const char* charset, std::span<const std::uint8_t> bytes, std::span<char16_t> text);

}  // namespace QuorvaneFilters::Platform
