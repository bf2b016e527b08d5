#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "package/part.h"
#include "package/zip_records.h"

namespace QuorvaneFilters::Packaging {

/// A read-only ZIP container over bytes that the caller keeps alive. No read leaves those bytes, whatever they hold.
class ZipPackage {
public:
    /// Finds the central directory and lists the members. False when the bytes are no package.
    bool Open(std::span<const std::uint8_t> data);

    /// The member of exactly that name, less one leading '/'; null when there is none.
    const Part* GetPart(std::string_view utf8Name) const;
    /// The same, but the names are compared without regard to ASCII case. Of several such members, the one that the
    /// directory lists first.
    const Part* GetPartWithoutCase(std::string_view utf8Name) const;

    const std::map<std::string_view, Part>& Members() const { return members; }

private:
    bool IsValidEndOfCentralDirectory(std::size_t offset);
    bool ReadCentralDirectory();

    EndOfCentralDirectory end;
    std::map<std::string_view, Part> members;
    std::vector<std::string_view> namesWithoutCase;  ///< The members' names, ordered as if A-Z were lower case.
    std::span<const std::uint8_t> bytes;             ///< Once open, without what follows the end record.
    std::size_t entriesLeftToCheck = 0;
};

}  // namespace QuorvaneFilters::Packaging
