// The three records of the ZIP format that a package needs. There is no ZIP64 and no encryption.
#pragma once

#include <cstddef>
#include <cstdint>

namespace QuorvaneFilters::Packaging {

enum class ZipSignature : std::uint32_t {
    CentralEntry = 0x02014B50,
    LocalHeader = 0x04034B50,
    DigitalSignature = 0x05054B50,
    EndOfCentralDirectory = 0x06054B50,
};

enum class CompressionMethod : std::uint16_t { Stored = 0, Deflated = 8 };

inline constexpr std::uint16_t kZipVersion10 = 10;
inline constexpr std::uint16_t kZipVersion20 = 20;

/// The local header was written before the member's checksum and sizes were known.
inline constexpr std::uint16_t kDeferredSizesFlag = 1 << 3;

#pragma pack(push, 1)

struct MemberSizes {
    std::uint32_t crc = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t uncompressedSize = 0;
};

/// Followed by the name, the extra field and the member's data.
struct LocalHeader {
    ZipSignature signature = ZipSignature::LocalHeader;
    std::uint16_t versionNeeded = kZipVersion20;
    std::uint16_t flags = 0;
    CompressionMethod method = CompressionMethod::Stored;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    MemberSizes sizes = {};
    std::uint16_t nameLength = 0;
    std::uint16_t extraLength = 0;
};

/// Followed by the name, the extra field and a comment.
struct CentralEntry {
    ZipSignature signature = ZipSignature::CentralEntry;
    std::uint16_t versionMadeBy = kZipVersion20;
    std::uint16_t versionNeeded = kZipVersion20;
    std::uint16_t flags = 0;
    CompressionMethod method = CompressionMethod::Stored;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    MemberSizes sizes = {};
    std::uint16_t nameLength = 0;
    std::uint16_t extraLength = 0;
    std::uint16_t commentLength = 0;
    std::uint16_t diskNumber = 0;
    std::uint16_t internalAttributes = 0;
    std::uint32_t externalAttributes = 0;
    std::uint32_t localHeaderOffset = 0;

    std::size_t TotalLength() const { return sizeof *this + nameLength + extraLength + commentLength; }
};

struct EndOfCentralDirectory {
    ZipSignature signature = ZipSignature::EndOfCentralDirectory;
    std::uint16_t diskNumber = 0;
    std::uint16_t directoryDisk = 0;
    std::uint16_t entriesOnDisk = 0;
    std::uint16_t totalEntries = 0;
    std::uint32_t directorySize = 0;
    std::uint32_t directoryOffset = 0;
    std::uint16_t commentLength = 0;
};

#pragma pack(pop)

static_assert(sizeof(LocalHeader) == 30 && offsetof(LocalHeader, sizes) == 14);
static_assert(sizeof(CentralEntry) == 46 && offsetof(CentralEntry, localHeaderOffset) == 42);
static_assert(sizeof(EndOfCentralDirectory) == 22 && offsetof(EndOfCentralDirectory, directoryOffset) == 16);

}  // namespace QuorvaneFilters::Packaging
