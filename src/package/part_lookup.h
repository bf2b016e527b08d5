#pragma once

#include <string_view>

#include "package/zip_package.h"

namespace QuorvaneFilters::Packaging {

/// A workbook is a ZIP package whose members are its parts, and needs nothing more of either.
using ExcelDocument = ZipPackage;
using DocumentPart = Part;

/// The member that holds the part of that name (ECMA-376 Part 2), or null. Beside the name itself this tries what
/// some writers make of it: backslashes for slashes, and the other case for the file name's first letter. Only when
/// all of those miss are the name and its backslashed spelling looked up without regard to ASCII case.
const DocumentPart* FindPackagePart(const ExcelDocument& package, std::u16string_view partName);

}  // namespace QuorvaneFilters::Packaging
