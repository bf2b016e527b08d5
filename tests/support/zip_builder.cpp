#include "support/zip_builder.h"

#define ZLIB_CONST
#include <zlib.h>

#include "common/byte_order.h"

namespace QuorvaneFilters::Testing {
namespace {

using namespace Packaging;

const Bytef* DataOf(const std::string& content) {
    return reinterpret_cast<const Bytef*>(content.data());
}

std::string Deflate(const std::string& content) {
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY);
    std::string deflated(deflateBound(&stream, static_cast<uLong>(content.size())), '\0');
    stream.next_in = DataOf(content);
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
    stream.avail_out = static_cast<uInt>(deflated.size());
    deflate(&stream, Z_FINISH);
    deflated.resize(stream.total_out);
    deflateEnd(&stream);
    return deflated;
}

template <Record T>
std::string TextOf(const T& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

std::uint32_t SizeOf(const std::string& bytes) {
    return static_cast<std::uint32_t>(bytes.size());
}

}  // namespace

Bytes BuildZip(const std::vector<ZipMember>& members) {
    std::string package;
    std::string directory;
    for (const auto& [name, content, method, damage] : members) {
        const std::string data = method == CompressionMethod::Deflated ? Deflate(content) : content;
        const auto crc = static_cast<std::uint32_t>(crc32(0, DataOf(content), SizeOf(content)));
        const MemberSizes sizes = {crc, SizeOf(data), SizeOf(content)};
        const auto nameLength = static_cast<std::uint16_t>(name.size());
        LocalHeader local = {.method = method, .sizes = sizes, .nameLength = nameLength};
        CentralEntry central = {
            .method = method, .sizes = sizes, .nameLength = nameLength, .localHeaderOffset = SizeOf(package)};
        if (damage)
            damage(local, central);
        package.append(TextOf(local)).append(name).append(data);
        directory.append(TextOf(central)).append(name);
    }
    const auto count = static_cast<std::uint16_t>(members.size());
    const EndOfCentralDirectory end = {.entriesOnDisk = count,
                                       .totalEntries = count,
                                       .directorySize = SizeOf(directory),
                                       .directoryOffset = SizeOf(package)};
    return BytesOf(package + directory + TextOf(end));
}

}  // namespace QuorvaneFilters::Testing
