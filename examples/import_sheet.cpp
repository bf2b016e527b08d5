// A small host: import_sheet DOCUMENT WORKBOOK [SHEET] lists the workbook's sheets, imports one, saves it as DOCUMENT
// and prints what it reads back from that. It uses the library through its public headers alone.
#include <qvsheet/qvplatform.h>
#include <qvsheet/qvsheet.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "host_document.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A path is the one thing in the standard library that converts between the system's text and UTF-16.
std::string ToNarrow(std::u16string_view text) {
    return std::filesystem::path(text).string();
}

std::u16string ToUtf16(const char* text) {
    return std::filesystem::path(text).u16string();
}

// Called for failures alone; the default covers the remaining codes in one sentence.
std::string Meaning(QvResult result) {
    switch (result) {
        case QV_NOT_A_WORKBOOK:
            return "the file is no workbook, or it has no sheet";
        case QV_OUT_OF_MEMORY:
            return "there is not enough memory";
        case QV_READ_ERROR:
            return "a part of the workbook cannot be extracted";
        default:
            return "there is no such sheet, or the workbook is empty, inconsistent or too large";
    }
}

Bytes ReadWorkbook(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(std::string("Cannot open ") + path + ".");
    // Binary mode keeps the bytes unchanged. The empty braces are the end iterator, and an empty
    // file gives an empty vector.
    return {std::istreambuf_iterator<char>(file), {}};
}

void PrintSheetNames(const Bytes& workbook) {
    HGLOBAL list = GetDocumentPartNames(nullptr, nullptr, workbook.data(), static_cast<std::uint32_t>(workbook.size()));
    if (list == nullptr)
        return;  // The import will say why.
    // The names follow one another, each with its null, and an empty name ends the list: after
    // "A\0" comes "B\0", then a lone null. Adding the size and 1 steps over the null.
    for (std::u16string_view name = static_cast<const char16_t*>(list); !name.empty();
         name = name.data() + name.size() + 1)
        std::cout << "Sheet: " << ToNarrow(name) << '\n';
    // The list belongs to the caller, so it is freed once the last name is printed.
    GlobalFree(list);
}

Bytes Import(const Bytes& workbook, const std::u16string& sheet) {
    FilterSettings settings{};
    settings.inputLength = static_cast<std::uint32_t>(workbook.size());
    // Points into the caller's string, which outlives the call.
    settings.sheetName = sheet.c_str();
    HGLOBAL block = nullptr;
    if (const QvResult result = QV_Import(nullptr, nullptr, workbook.data(), &block, &settings); result != QV_OK)
        throw std::runtime_error("The import answered " + std::to_string(result) + ": " + Meaning(result) + ".");
    const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(block));
    // Copies the block while it is locked, so that it can be unlocked and freed before the result
    // is used.
    Bytes document(bytes, bytes + GlobalSize(block));
    GlobalUnlock(block);
    GlobalFree(block);
    return document;
}

void Save(const Bytes& document, const char* path) {
    std::ofstream file(path, std::ios::binary);
    // Flushing within the condition brings out errors of buffered bytes before the file is
    // reported as saved.
    if (!file.write(reinterpret_cast<const char*>(document.data()), std::ssize(document)).flush())
        throw std::runtime_error(std::string("Cannot write ") + path + ".");
    std::cout << "Saved " << document.size() << " bytes as " << std::filesystem::proximate(path).string() << '\n';
}

// Goes through the rows twice, since the width of a column is known only after all shown rows have
// been measured. The first row gives the number of columns; HostDocument::Read has made sure that
// all rows have as many.
void PrintFirstRows(const HostDocument::Document& document) {
    constexpr std::size_t kShownRows = 10;
    // The smaller of the two counts keeps a short document from being cut past its end.
    const std::span rows = std::span(document.rows).first(std::min(kShownRows, document.rows.size()));
    std::vector<std::size_t> widths(rows.empty() ? 0 : rows.front().size());
    std::cout << "Page: " << document.pageWidth << " x " << document.pageHeight << " twips\n"
              << "Table: " << document.rows.size() << " x " << widths.size() << " cells\n";
    for (const auto& row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].text.size());
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            std::u16string text = row[column].text;
            // Replaces control units such as line breaks one for one, so a row stays on one line
            // and the measured widths still hold.
            std::ranges::replace_if(
                text, [](char16_t unit) { return unit < u' '; }, u' ');
            const bool isRightAligned = row[column].alignment == HostDocument::Alignment::Right;
            // Blanks go in front of right-aligned text and behind any other: "42" in a column of 5
            // gets three.
            text.insert(isRightAligned ? 0 : text.size(), widths[column] - text.size(), u' ');
            std::cout << "| " << ToNarrow(text) << ' ';
        }
        std::cout << "|\n";
    }
}

}  // namespace

// Returns 2 for a wrong number of arguments, 1 for a failure and 0 for success.
int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::cerr << "Usage: import_sheet DOCUMENT WORKBOOK [SHEET]\n";
        return 2;
    }
    try {
        const Bytes workbook = ReadWorkbook(argv[2]);
        // Comes before the import, so that the names are listed even when the requested sheet does
        // not exist.
        PrintSheetNames(workbook);
        const Bytes document = Import(workbook, argc == 4 ? ToUtf16(argv[3]) : u"");
        // Saved before it is read back, so a document that the reader rejects is still there to
        // look at.
        Save(document, argv[1]);
        PrintFirstRows(HostDocument::Read(document));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
