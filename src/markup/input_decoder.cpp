/*
 * Finds the encoding of a document and produces its UTF-16 text. Decode tries the sources of an
 * encoding in order, and each one that succeeds leaves `text` pointing either into the input bytes
 * or into the conversion buffer. Line ends and, in Html mode, control characters are then cleaned
 * up within that same memory, so `text` only ever shrinks. The input span itself loses its
 * byte-order mark on the way.
 */
#include "markup/input_decoder.h"

#include <algorithm>
#include <cstring>

#include "common/byte_order.h"
#include "common/result_codes.h"
#include "markup/encoding_prescan.h"
#include "platform/memory_advice.h"
#include "platform/system.h"

namespace Parsers {
namespace {

namespace Platform = QuorvaneFilters::Platform;

constexpr std::uint8_t kUtf16LittleEndianMark[] = {0xFF, 0xFE};
constexpr std::uint8_t kUtf16BigEndianMark[] = {0xFE, 0xFF};
constexpr std::uint8_t kUtf8Mark[] = {0xEF, 0xBB, 0xBF};
// "<?" in UTF-16 of either order: how an XML entity in UTF-16 without a mark begins (the XML standard, appendix F).
constexpr std::uint8_t kUtf16BigEndianSignature[] = {0x00, 0x3C, 0x00, 0x3F};
constexpr std::uint8_t kUtf16LittleEndianSignature[] = {0x3C, 0x00, 0x3F, 0x00};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> start) {
    return bytes.size() >= start.size() && std::ranges::equal(bytes.first(start.size()), start);
}

// `bytes` only moves on a match, so several marks can be tried one after the other.
bool SkipMark(std::span<std::uint8_t>& bytes, std::span<const std::uint8_t> mark) {
    if (!StartsWith(bytes, mark))
        return false;
    bytes = bytes.subspan(mark.size());
    return true;
}

/// A length of `text` behind which there is no carriage return.
std::size_t ExtentOfCarriageReturns(std::span<const char16_t> text) {
    // Checks whole blocks from the end and stops at the first that holds a carriage return. With
    // 1000 units and the only '\r' at 40, the extent goes 744, 488, 232 and stays there, as fewer
    // than 256 units are left. The result is thus an upper bound, not the exact place.
    constexpr std::size_t kBlockUnits = 256;
    std::size_t extent = text.size();
    for (; extent >= kBlockUnits; extent -= kBlockUnits) {
        std::uint16_t found = 0;
        for (const char16_t unit : text.subspan(extent - kBlockUnits, kBlockUnits))
            found |= static_cast<std::uint16_t>(unit == u'\r');
        if (found != 0)
            break;
    }
    return extent;
}

// The gaps are closed towards the end: as a rule a part's only line end is the one behind its XML declaration, and
// then next to nothing has to move.
std::span<char16_t> NormaliseLineEnds(std::span<char16_t> text) {
    std::size_t start = ExtentOfCarriageReturns(text);
    // The last '\r' may be the final unit of the extent with its '\n' just behind it, so that unit
    // has to be looked at first.
    bool beforeLineFeed = start < text.size() && text[start] == u'\n';
    // `start` is where the next unit is written and never falls below `i`, so nothing unread is
    // overwritten. "a\r\nb" becomes "a\nb" in the last three places, and the result begins at 1.
    for (std::size_t i = start; i-- > 0;) {
        const char16_t unit = text[i];
        if (unit != u'\r' || !beforeLineFeed)
            text[--start] = unit == u'\r' ? u'\n' : unit;
        // Uses the unit as it was read, not as it was written. Otherwise the second '\r' of
        // "\r\r", turned into '\n', would swallow the first.
        beforeLineFeed = unit == u'\n';
    }
    return text.subspan(start);
}

// NUL, 0x09 to 0x0E, 0x1E, 0x1F and 0x85 stay in the text.
bool IsDroppedControl(char16_t unit) {
    constexpr char16_t kNextLine = 0x85;
    return (unit >= 0x01 && unit <= 0x08) || (unit >= 0x0F && unit <= 0x1D) ||
           (unit >= 0x80 && unit <= 0x9F && unit != kNextLine);
}

}  // namespace

std::u16string_view InputDecoder::Decode() {
    // Offsets and lengths within a document are 32 bits wide.
    if (inputBytes.size() > UINT32_MAX)
        Fail(QuorvaneFilters::FilterResult::Failed);
    if (!DecodeByByteOrderMark()) {
        const EncodingLabel* label = EncodingPrescan(inputBytes);
        const bool decoded =
            label != nullptr ? DecodeWithCodePage(label->codePage, label->fallbackCodePage) : DecodeByXmlSignature();
        // Also reached when a meta tag's code page and its fallback both gave nothing.
        const std::uint32_t lastResort = mode == ParserMode::Xml ? Platform::kUtf8CodePage : Platform::kAnsiCodePage;
        if (!decoded && !DecodeWithCodePage(lastResort))
            Fail(QuorvaneFilters::FilterResult::Failed);
    }
    // Has to run before the controls go: in "\r", 0x01, "\n" the two line ends are separate, and
    // removing the 0x01 first would join them into one.
    text = NormaliseLineEnds(text);
    if (mode == ParserMode::Html)
        text = {text.begin(), std::remove_if(text.begin(), text.end(), IsDroppedControl)};
    return {text.data(), text.size()};
}

// A mark settles the encoding, so true is returned even when nothing follows it; the text is then
// empty.
bool InputDecoder::DecodeByByteOrderMark() {
    if (SkipMark(inputBytes, kUtf16LittleEndianMark))
        TakeUtf16(false);
    else if (SkipMark(inputBytes, kUtf16BigEndianMark))
        TakeUtf16(true);
    else if (!SkipMark(inputBytes, kUtf8Mark))
        return false;
    else if (!inputBytes.empty() && !DecodeWithCodePage(Platform::kUtf8CodePage))
        Fail(QuorvaneFilters::FilterResult::Failed);
    return true;
}

bool InputDecoder::DecodeByXmlSignature() {
    if (mode != ParserMode::Xml)
        return false;
    // Unlike a mark, these bytes are the text "<?" itself and are not skipped.
    const bool bigEndian = StartsWith(inputBytes, kUtf16BigEndianSignature);
    if (!bigEndian && !StartsWith(inputBytes, kUtf16LittleEndianSignature))
        return false;
    TakeUtf16(bigEndian);
    return true;
}

void InputDecoder::TakeUtf16(bool bigEndian) {
    // An odd last byte is dropped: 7 bytes give 3 units.
    const std::size_t length = inputBytes.size() / sizeof(char16_t);
    if (reinterpret_cast<std::uintptr_t>(inputBytes.data()) % alignof(char16_t) == 0) {
        text = {reinterpret_cast<char16_t*>(inputBytes.data()), length};
    } else {
        MakeConversionBuffer(length);
        text = {conversionBuffer.get(), length};
        std::memcpy(text.data(), inputBytes.data(), text.size_bytes());
    }
    if (bigEndian)
        std::ranges::transform(text, text.begin(), QuorvaneFilters::SwapBytes);
}

void InputDecoder::MakeConversionBuffer(std::size_t length) {
    conversionCharge = QuorvaneFilters::MemoryCharge(ceiling, length * sizeof(char16_t));
    conversionBuffer = std::make_unique_for_overwrite<char16_t[]>(length);
}

bool InputDecoder::DecodeWithCodePage(std::uint32_t codePage, std::uint32_t fallbackCodePage) {
    // Kept for a second attempt with another code page. One unit for each byte is enough for
    // UTF-8, where four bytes make two units.
    if (!conversionBuffer)
        MakeConversionBuffer(inputBytes.size());
    const std::span room(conversionBuffer.get(), inputBytes.size());
    Platform::AdviseLargePages(std::as_writable_bytes(room));
    text = room.first(Platform::CurrentSystem().DecodeText(codePage, inputBytes, room));
    // No units means failure. The second call has no fallback of its own, so this goes one level
    // deep: for "gb18030" 54936 is tried, then 936.
    return !text.empty() || (fallbackCodePage != 0 && DecodeWithCodePage(fallbackCodePage));
}

}  // namespace Parsers
