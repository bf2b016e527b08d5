/*
 * Reads one member of a ZIP package from its two records and unpacks it into a fresh block of
 * global memory. ReadHeaders has to return Ok first, because the other methods work on the records
 * and the data span that it stores. Extract runs Verify before it allocates, then copies or
 * inflates, and hands the block over only once its CRC-32 matches.
 */
#include "package/part.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <utility>

#include "common/byte_order.h"
#include "platform/memory_advice.h"

namespace QuorvaneFilters::Packaging {

HeaderStatus Part::ReadHeaders(std::span<const std::uint8_t> centralEntry, std::span<const std::uint8_t> localHeader) {
    if (centralEntry.size() < sizeof central)
        return HeaderStatus::NoCentralEntry;
    central = LoadRecord<CentralEntry>(centralEntry.data());
    if (central.signature != ZipSignature::CentralEntry)
        return HeaderStatus::BadHeader;

    if (localHeader.empty())
        return HeaderStatus::NoLocalHeader;
    if (localHeader.size() < sizeof local)
        return HeaderStatus::BadHeader;
    local = LoadRecord<LocalHeader>(localHeader.data());
    // Both lengths have 16 bits, so the sum cannot overflow. A name of 8 bytes and an extra field
    // of 4 put the data at 30 + 8 + 4 = 42. An offset equal to the span's size passes and leaves
    // the data empty.
    const std::size_t dataOffset = sizeof local + local.nameLength + local.extraLength;
    if (local.signature != ZipSignature::LocalHeader || dataOffset > localHeader.size())
        return HeaderStatus::BadHeader;

    name = {reinterpret_cast<const char*>(localHeader.data() + sizeof local), local.nameLength};
    data = localHeader.subspan(dataOffset);
    // Size(), Inflate and the CRC check read only the local copy, so the central entry's three
    // values have to be moved there.
    if ((local.flags & kDeferredSizesFlag) != 0)
        local.sizes = central.sizes;
    return HeaderStatus::Ok;
}

ExtractStatus Part::Verify() const {
    const bool stored = central.method == CompressionMethod::Stored;
    if ((!stored && central.method != CompressionMethod::Deflated) ||
        (central.versionNeeded != kZipVersion10 && central.versionNeeded != kZipVersion20))
        return ExtractStatus::Unsupported;
    return DataCanGiveClaimedSize() ? ExtractStatus::Ok : ExtractStatus::DecompressionFailed;
}

ExtractStatus Part::Extract(Platform::GlobalBlock& out) const {
    out.reset();
    if (const ExtractStatus status = Verify(); status != ExtractStatus::Ok)
        return status;

    const bool stored = central.method == CompressionMethod::Stored;
    Platform::GlobalBlock block = Platform::AllocateGlobalBlock(Platform::BlockKind::FixedZeroed, Size());
    if (!block)
        return ExtractStatus::OutOfMemory;
    auto* bytes = static_cast<std::uint8_t*>(block.get());
    Platform::AdviseLargePages(std::as_writable_bytes(std::span(bytes, Size())));
    // For a stored member Verify has bounded Size() by the data, which keeps first() in range.
    if (stored)
        std::ranges::copy(data.first(Size()), bytes);
    else if (const ExtractStatus status = Inflate(bytes); status != ExtractStatus::Ok)
        return status;
    if (crc32(0, bytes, Size()) != local.sizes.crc)
        return ExtractStatus::CrcMismatch;
    out = std::move(block);
    return ExtractStatus::Ok;
}

// A few forged bytes must not be able to claim gigabytes.
bool Part::DataCanGiveClaimedSize() const {
    if (central.method == CompressionMethod::Stored)
        return Size() <= data.size();
    constexpr std::uint64_t kSlack = 1024;
    const std::uint32_t compressedSize = local.sizes.compressedSize;
    // The product is 64 bits wide and cannot wrap. Ten compressed bytes may claim up to 1032 * 10
    // + 1024 = 11344.
    return compressedSize <= data.size() && Size() <= kBestDeflateRatio * compressedSize + kSlack;
}

ExtractStatus Part::Inflate(std::uint8_t* block) const {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)  // Negative: deflate data without a zlib header.
        return ExtractStatus::DecompressorUnavailable;
    stream.next_in = data.data();
    stream.avail_in = local.sizes.compressedSize;
    stream.next_out = block;
    stream.avail_out = Size();
    // With all the input and all the room given at once, whatever stops short of the end is damage.
    const int status = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    // A stream that ends before the block is full is Ok here too; the zeroed rest then counts in
    // Extract's CRC.
    return status == Z_STREAM_END ? ExtractStatus::Ok : ExtractStatus::DecompressionFailed;
}

}  // namespace QuorvaneFilters::Packaging
