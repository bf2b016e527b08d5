#include "support/zip_builder.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <vector>

#include "common/byte_order.h"
#include "support/repeated.h"

namespace QuorvaneFilters::Testing {
namespace {

using namespace Packaging;

const Bytef* DataOf(const std::string& content) {
    return reinterpret_cast<const Bytef*>(content.data());
}

/// A stretch of a member's content that stands for itself `times` over.
struct Stretch {
    std::string text;
    std::size_t times = 1;
};

std::vector<Stretch> StretchesOf(const ZipMember& member) {
    const auto& [offset, piece, count] = member.repeated;
    if (count == 0)
        return {{member.content}};
    constexpr std::size_t kRunBytes = std::size_t{1} << 20;
    const std::size_t piecesPerRun = std::max<std::size_t>(1, kRunBytes / piece.size());
    return {{member.content.substr(0, offset)},
            {Repeated(piece, piecesPerRun), count / piecesPerRun},
            {Repeated(piece, count % piecesPerRun) + member.content.substr(offset)}};
}

class Deflater {
public:
    Deflater() {
        constexpr int kMemoryLevel = 8;
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY);
    }
    ~Deflater() { deflateEnd(&stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    std::string Deflate(const std::string& input, int flush) {
        std::string deflated;
        stream.next_in = DataOf(input);
        stream.avail_in = static_cast<uInt>(input.size());
        do {
            Bytef room[1 << 16];
            stream.next_out = room;
            stream.avail_out = sizeof room;
            deflate(&stream, flush);
            deflated.append(reinterpret_cast<const char*>(room), sizeof room - stream.avail_out);
        } while (stream.avail_out == 0);
        return deflated;
    }

private:
    z_stream stream{};
};

// After a full flush the blocks look back at nothing before it, so one stretch's blocks can stand for all its times.
std::string Deflate(const std::vector<Stretch>& stretches) {
    Deflater deflater;
    std::string deflated;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const auto& [text, times] = stretches[i];
        const std::string blocks = deflater.Deflate(text, i + 1 == stretches.size() ? Z_FINISH : Z_FULL_FLUSH);
        for (std::size_t time = 0; time < times; ++time)
            deflated += blocks;
    }
    return deflated;
}

std::uint32_t CrcOf(const std::vector<Stretch>& stretches) {
    uLong crc = crc32(0, nullptr, 0);
    for (const auto& [text, times] : stretches) {
        for (std::size_t i = 0; i < times; ++i)
            crc = crc32(crc, DataOf(text), static_cast<uInt>(text.size()));
    }
    return static_cast<std::uint32_t>(crc);
}

std::uint32_t SizeOf(const std::vector<Stretch>& stretches) {
    std::size_t size = 0;
    for (const auto& [text, times] : stretches)
        size += text.size() * times;
    return static_cast<std::uint32_t>(size);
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
    for (const ZipMember& member : members) {
        const auto& [name, content, method, damage, repeated] = member;
        const std::vector<Stretch> stretches = StretchesOf(member);
        const std::string data = method == CompressionMethod::Deflated ? Deflate(stretches) : content;
        const MemberSizes sizes = {CrcOf(stretches), SizeOf(data), SizeOf(stretches)};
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
