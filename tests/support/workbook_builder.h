#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host_document.h"
#include "support/host.h"
#include "support/repeated.h"

namespace QuorvaneFilters::Testing {

/// A package as its members' contents by name, for a test to change before it is zipped.
using Parts = std::map<std::string, std::string>;

/// A workbook whose one sheet is Sheet1. Each text is the content of that part's root element, and a part without
/// any is left out.
struct TestWorkbook {
    std::string sheet = {};
    std::string styles = {};
    std::string sharedStrings = {};
    std::string colorScheme = {};
    /// The targets of the sheet's external relationships r0, r1 and so on.
    std::vector<std::string> hyperlinks = {};
    /// The paths of the external links; an empty one makes a link of another kind.
    std::vector<std::string> externalBooks = {};
    bool strict = false;

    Parts MakeParts() const;
};

/// A small workbook with one of everything that the import reads.
TestWorkbook EverythingWorkbook();

Bytes Zip(const Parts& parts);

/// Markup for a sheet.
std::string SheetData(std::string_view rows);
std::string RowOf(std::string_view cells);
std::string TextCell(std::string_view reference, std::string_view text, int style = 0);
std::string MergeCells(const std::vector<std::string>& ranges);

/// Styles in which cell format n, from 1, has the n-th number format.
std::string NumberFormatStyles(const std::vector<std::string>& codes);

struct ImportResult {
    QvResult code;
    std::optional<Bytes> document;
};

/// Imports from a buffer. `settings` may name a sheet and a device.
ImportResult ImportBytes(const Bytes& package, FilterSettings settings = {});

/// Throws unless the import succeeds and its document is well formed.
HostDocument::Document ImportSheet(const TestWorkbook& workbook, void* device = nullptr);

/// One property of every cell, row by row.
template <typename Value>
std::vector<std::vector<Value>> Grid(const HostDocument::Document& document, Value HostDocument::Cell::*property) {
    std::vector<std::vector<Value>> grid;
    for (const auto& row : document.rows) {
        grid.emplace_back();
        for (const HostDocument::Cell& cell : row)
            grid.back().push_back(cell.*property);
    }
    return grid;
}

}  // namespace QuorvaneFilters::Testing
