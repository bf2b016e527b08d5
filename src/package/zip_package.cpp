/*
 * Finds a ZIP package's central directory by searching backwards for its end record, then indexes
 * the members by name. A candidate record counts only if the whole directory it points to holds
 * together, and that check is what lets ReadCentralDirectory follow the same offsets without
 * testing them again. Lookups use a map for exact names and a sorted list for names without case,
 * both filled by Open.
 */
#include "package/zip_package.h"

#include <algorithm>

#include "common/ascii.h"
#include "common/byte_order.h"

namespace QuorvaneFilters::Packaging {
namespace {

bool LessWithoutCase(std::string_view a, std::string_view b) {
    return std::ranges::lexicographical_compare(a, b, {}, ToAsciiLower<char>, ToAsciiLower<char>);
}

}  // namespace

bool ZipPackage::Open(std::span<const std::uint8_t> data) {
    bytes = data;
    members.clear();
    namesWithoutCase.clear();
    if (data.size() <= sizeof end)
        return false;
    // Thousands of forged end records could each send the search through one long directory. One entry for each byte
    // is 46 walks through a package that is nothing but directory, and far more than an honest one needs.
    entriesLeftToCheck = data.size();
    // Offset 0 is left out because a directory has to lie before its end record. The last valid
    // record in the package wins.
    for (std::size_t offset = data.size() - sizeof end; offset > 0; --offset) {
        if (IsValidEndOfCentralDirectory(offset)) {
            end = LoadRecord<EndOfCentralDirectory>(&data[offset]);
            bytes = data.first(offset + sizeof end);
            const bool read = ReadCentralDirectory();
            // Stable, so that names differing only in case stay in directory order and the
            // lookup's lower bound lands on the first.
            std::ranges::stable_sort(namesWithoutCase, LessWithoutCase);
            return read;
        }
    }
    return false;
}

const Part* ZipPackage::GetPart(std::string_view utf8Name) const {
    if (utf8Name.starts_with('/'))
        utf8Name.remove_prefix(1);
    const auto member = members.find(utf8Name);
    return member != members.end() ? &member->second : nullptr;
}

const Part* ZipPackage::GetPartWithoutCase(std::string_view utf8Name) const {
    if (utf8Name.starts_with('/'))
        utf8Name.remove_prefix(1);
    const auto name = std::ranges::lower_bound(namesWithoutCase, utf8Name, LessWithoutCase);
    // The lower bound may be a greater name: asking for "b.xml" among "a.xml" and "C.xml" lands on
    // "C.xml", which is no match.
    if (name == namesWithoutCase.end() || LessWithoutCase(utf8Name, *name))
        return nullptr;
    return &members.find(*name)->second;
}

bool ZipPackage::IsValidEndOfCentralDirectory(std::size_t offset) {
    const auto candidate = LoadRecord<EndOfCentralDirectory>(&bytes[offset]);
    if (candidate.signature != ZipSignature::EndOfCentralDirectory || candidate.diskNumber != 0 ||
        candidate.directoryDisk != 0 || candidate.totalEntries == 0)
        return false;
    const std::size_t directoryStart = candidate.directoryOffset;
    const std::size_t directoryEnd = directoryStart + candidate.directorySize;
    if (candidate.directorySize >= offset || directoryStart >= offset || directoryEnd > offset)
        return false;

    std::size_t at = directoryStart;
    for (int i = 0; i < candidate.totalEntries; ++i) {
        // The budget is shared by all candidates of one Open, so once it is spent every later one
        // fails as well.
        if (directoryEnd - at < sizeof(CentralEntry) || entriesLeftToCheck == 0)
            return false;
        --entriesLeftToCheck;
        const auto entry = LoadRecord<CentralEntry>(&bytes[at]);
        if (entry.signature != ZipSignature::CentralEntry)
            return entry.signature == ZipSignature::DigitalSignature;
        const std::size_t header = entry.localHeaderOffset;
        at += entry.TotalLength();
        // A header just below `offset` can still be read as four bytes, since the 22 bytes of the
        // end record follow. Keeping `at` within directoryEnd stops the subtraction above from
        // wrapping.
        if (header >= offset || (header >= directoryStart && header < directoryEnd) || at > directoryEnd ||
            LoadRecord<ZipSignature>(&bytes[header]) != ZipSignature::LocalHeader)
            return false;
    }
    return true;
}

// The offsets have all passed IsValidEndOfCentralDirectory.
bool ZipPackage::ReadCentralDirectory() {
    std::size_t at = end.directoryOffset;
    for (int i = 0; i < end.totalEntries; ++i) {
        const auto entry = LoadRecord<CentralEntry>(&bytes[at]);
        if (entry.signature != ZipSignature::CentralEntry)
            return entry.signature == ZipSignature::DigitalSignature;
        Part part;
        // A member whose headers do not read is skipped without failing the package, and of equal
        // names the first is kept. The keys view the package's bytes, not the local `part`.
        if (part.ReadHeaders(bytes.subspan(at), bytes.subspan(entry.localHeaderOffset)) == HeaderStatus::Ok &&
            members.try_emplace(part.Name(), part).second)
            namesWithoutCase.push_back(part.Name());
        at += entry.TotalLength();
    }
    return true;
}

}  // namespace QuorvaneFilters::Packaging
