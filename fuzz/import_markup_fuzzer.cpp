// Changes the markup inside a package and seals it again, so that the changes get past the checksums. An input is a
// workbook, so any folder of them serves as a corpus; without one the search starts from a workbook of its own.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>

#include "checked_import.h"
#include "package/zip_package.h"
#include "support/zip_builder.h"

using namespace QuorvaneFilters;
using namespace QuorvaneFilters::Testing;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr auto kStored = Packaging::CompressionMethod::Stored;

/// The members that hold markup, if they take no more than `room` bytes unpacked; else those of a small workbook.
std::vector<ZipMember> MarkupMembers(std::span<const std::uint8_t> bytes, std::size_t room) {
    std::vector<ZipMember> members;
    Packaging::ZipPackage package;
    package.Open(bytes);
    std::size_t total = 0;
    for (const auto& [name, part] : package.Members()) {
        Platform::GlobalBlock block;
        total += part.Size();
        if (total <= room && (name.ends_with(".xml") || name.ends_with(".rels")) &&
            part.Extract(block) == Packaging::ExtractStatus::Ok)
            members.push_back({std::string(name), {static_cast<const char*>(block.get()), part.Size()}, kStored});
    }
    if (members.empty() || total > room) {
        members.clear();
        for (const auto& [name, content] : EverythingWorkbook().MakeParts())
            members.push_back({name, content, kStored});
    }
    return members;
}

/// Most of what the import does, it does with these.
bool IsMainPart(const ZipMember& member) {
    return member.name.ends_with("sheet.xml") || member.name.ends_with("sheet1.xml") ||
           member.name.ends_with("styles.xml");
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    constexpr std::size_t kGrowth = 256;
    constexpr int kDrawsForAMainPart = 6;
    std::minstd_rand random(seed);
    std::vector<ZipMember> members = MarkupMembers({data, size}, maxSize);
    ZipMember* member = &members[random() % members.size()];
    for (int draw = 1; draw < kDrawsForAMainPart && !IsMainPart(*member); ++draw)
        member = &members[random() % members.size()];

    std::string& markup = member->content;
    const std::size_t length = markup.size();
    markup.resize(length + kGrowth);
    markup.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(markup.data()), length, markup.size()));
    const Bytes package = BuildZip(members);
    return package.size() <= maxSize ? std::ranges::copy(package, data).out - data : size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckedImport(Bytes(data, data + size));
    return 0;
}
