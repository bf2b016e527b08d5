#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "package/zip_records.h"
#include "platform/global_block.h"

namespace QuorvaneFilters::Packaging {

enum class HeaderStatus : std::uint32_t { Ok = 0, NoCentralEntry = 1, BadHeader = 2, NoLocalHeader = 3 };

enum class ExtractStatus : std::uint32_t {
    Ok = 0,
    OutOfMemory = 4,
    DecompressionFailed = 5,
    Unsupported = 6,
    CrcMismatch = 7,
    DecompressorUnavailable = 8,
};

/// No deflated byte stands for more bytes than this.
inline constexpr std::uint64_t kBestDeflateRatio = 1032;

/// One member of a ZIP package. It points into the package's bytes, which must outlive it and its copies.
class Part {
public:
    /// Each span runs from its record to the end of the package.
    HeaderStatus ReadHeaders(std::span<const std::uint8_t> centralEntry, std::span<const std::uint8_t> localHeader);

    /// What Extract answers before it allocates anything: Ok for a member of a supported kind whose data can give its
    /// claimed size.
    ExtractStatus Verify() const;

    /// Fills `out` with a fixed block of Size() bytes whose CRC-32 is right, or empties it. Never throws.
    ExtractStatus Extract(Platform::GlobalBlock& out) const;

    std::string_view Name() const { return name; }
    std::uint32_t Size() const { return local.sizes.uncompressedSize; }
    /// Where the member's stored bytes begin. Members of a forged package can share them.
    const std::uint8_t* Data() const { return data.data(); }

private:
    bool DataCanGiveClaimedSize() const;
    ExtractStatus Inflate(std::uint8_t* block) const;

    CentralEntry central;
    LocalHeader local;
    std::span<const std::uint8_t> data;  ///< To the end of the package.
    std::string_view name;
};

}  // namespace QuorvaneFilters::Packaging
