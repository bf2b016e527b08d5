#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "common/memory_ceiling.h"
#include "markup/parser_mode.h"

namespace Parsers {

/// Turns the bytes of one document into UTF-16 text whose lines end in line feeds.
class InputDecoder {
public:
    /// A text that has to be converted counts against the ceiling, if there is one.
    InputDecoder(std::span<std::uint8_t> bytes, ParserMode mode, QuorvaneFilters::MemoryCeiling* ceiling = nullptr)
        : inputBytes(bytes), mode(mode), ceiling(ceiling) {}

    /// Call once. The encoding is that of a byte-order mark, else of a meta tag, else in Xml mode UTF-16 when the first
    /// two units are "<?" in either byte order, else UTF-8 (in Html mode the ANSI code page). UTF-16 input is rewritten
    /// in place, so the text lives as long as both the decoder and the bytes.
    /// Fails with FilterResult::Failed when nothing can be decoded.
    std::u16string_view Decode();

private:
    bool DecodeByByteOrderMark();
    bool DecodeByXmlSignature();
    void TakeUtf16(bool bigEndian);
    void MakeConversionBuffer(std::size_t length);
    bool DecodeWithCodePage(std::uint32_t codePage, std::uint32_t fallbackCodePage = 0);

    std::span<std::uint8_t> inputBytes;
    ParserMode mode;
    QuorvaneFilters::MemoryCeiling* ceiling;
    QuorvaneFilters::MemoryCharge conversionCharge;
    std::unique_ptr<char16_t[]> conversionBuffer;
    std::span<char16_t> text;
};

}  // namespace Parsers
