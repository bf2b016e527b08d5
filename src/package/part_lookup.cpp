#include "package/part_lookup.h"

#include <algorithm>
#include <string>

#include "common/ascii.h"
#include "common/unicode.h"

namespace QuorvaneFilters::Packaging {
namespace {

/// The spellings that writers are known to give a name: as it is, without its leading '/' and with backslashes for
/// slashes, and with the other case for the file name's first letter.
const DocumentPart* FindAsWritten(const ExcelDocument& package, std::string name, const std::string& backslashed) {
    if (const Part* part = package.GetPart(name))
        return part;
    const std::size_t lastSlash = name.rfind('/');
    if (lastSlash == std::string::npos)
        return nullptr;
    if (const Part* part = package.GetPart(backslashed))
        return part;
    if (lastSlash + 1 == name.size())
        return nullptr;
    char& initial = name[lastSlash + 1];
    initial = IsAsciiUpper(initial) ? ToAsciiLower(initial) : ToAsciiUpper(initial);
    return package.GetPart(name);
}

}  // namespace

const DocumentPart* FindPackagePart(const ExcelDocument& package, std::u16string_view partName) {
    const std::string name = ToUtf8(partName);
    std::string backslashed = name.substr(name.starts_with('/') ? 1 : 0);
    std::ranges::replace(backslashed, '/', '\\');
    if (const Part* part = FindAsWritten(package, name, backslashed))
        return part;
    // Part names are equal without regard to ASCII case (ECMA-376 Part 2), and some writers store them so.
    if (const Part* part = package.GetPartWithoutCase(name))
        return part;
    return package.GetPartWithoutCase(backslashed);
}

}  // namespace QuorvaneFilters::Packaging
