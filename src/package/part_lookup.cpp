#include "package/part_lookup.h"

#include <algorithm>
#include <string>

#include "common/ascii.h"
#include "common/unicode.h"

namespace QuorvaneFilters::Packaging {

const DocumentPart* FindPackagePart(const ExcelDocument& package, std::u16string_view partName) {
    std::string name = ToUtf8(partName);
    if (const Part* part = package.GetPart(name))
        return part;
    const std::size_t lastSlash = name.rfind('/');
    if (lastSlash == std::string::npos)
        return nullptr;

    std::string backslashed = name.substr(name.starts_with('/') ? 1 : 0);
    std::ranges::replace(backslashed, '/', '\\');
    if (const Part* part = package.GetPart(backslashed))
        return part;

    if (lastSlash + 1 == name.size())
        return nullptr;
    char& initial = name[lastSlash + 1];
    initial = IsAsciiUpper(initial) ? ToAsciiLower(initial) : ToAsciiUpper(initial);
    return package.GetPart(name);
}

}  // namespace QuorvaneFilters::Packaging
