// What the tokens, the parse tree and the calculation all speak of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/name_table.h"

namespace QuorvaneFilters::ExcelFormulas {

enum class ReferenceStyle : std::uint32_t { A1 = 1, R1C1 = 2 };

/// The error position of a parse before anything has set it.
inline constexpr std::uint32_t kNoErrorPosition = 0xFFFFFFFF;

inline constexpr std::u16string_view kTrueText = u"TRUE";
inline constexpr std::u16string_view kFalseText = u"FALSE";

inline constexpr NameTable ErrorConstantTable({u"#DIV/0!", u"#GETTING_DATA", u"#N/A", u"#NAME?", u"#NULL!", u"#NUM!",
                                               u"#REF!", u"#VALUE!"});

enum class ErrorConstantID : std::int32_t {
    None = kUnknownName,
    DivisionByZero = ErrorConstantTable.IdOf(u"#DIV/0!"),
    GettingData = ErrorConstantTable.IdOf(u"#GETTING_DATA"),
    NotAvailable = ErrorConstantTable.IdOf(u"#N/A"),
    Name = ErrorConstantTable.IdOf(u"#NAME?"),
    Null = ErrorConstantTable.IdOf(u"#NULL!"),
    Number = ErrorConstantTable.IdOf(u"#NUM!"),
    Reference = ErrorConstantTable.IdOf(u"#REF!"),
    Value = ErrorConstantTable.IdOf(u"#VALUE!"),
};

/// The id may not be None.
constexpr std::u16string_view ErrorText(ErrorConstantID id) {
    return ErrorConstantTable[static_cast<std::size_t>(id)];
}

/// A word that stands for all cells on one side of the formula's cell, in its column or row.
enum class Direction : std::uint8_t { None, Left, Above, Right, Below };

constexpr std::u16string_view DirectionWord(Direction direction) {
    constexpr std::u16string_view kWords[] = {u"", u"LEFT", u"ABOVE", u"RIGHT", u"BELOW"};
    return kWords[static_cast<std::size_t>(direction)];
}

/// The column or the row of an address, as it is written.
struct WrittenPart {
    /// The letters or the number, without '$', 'R', 'C' and brackets. Empty for a bare R or C.
    std::u16string_view text;
    bool present = false;
    bool absolute = false;
};

/// A cell; or, with one part missing, a whole column or row.
struct WrittenAddress {
    WrittenPart column;
    WrittenPart row;

    /// False for the second corner of a single cell.
    bool HasParts() const { return column.present || row.present; }
    /// A range's second corner has the parts of its first: a cell after a cell, a column after a column.
    bool HasPartsOf(const WrittenAddress& other) const {
        return column.present == other.column.present && row.present == other.row.present;
    }
};

/// What stands before the '!' of a reference. Each text is empty when it is not given.
struct SheetPrefix {
    std::u16string_view workbook;
    std::u16string_view sheet;
    std::u16string_view lastSheet;

    bool IsGiven() const { return !workbook.empty() || !sheet.empty(); }
};

/// Appends the text as it is written between two such quotes.
inline void AppendDoublingQuotes(std::u16string& out, std::u16string_view text, char16_t quote) {
    for (const char16_t unit : text)
        out.append(unit == quote ? 2 : 1, unit);
}

/// Appends an array as it is written: {1,2;3,4}. The elements come row by row.
template <typename Elements, typename AppendElement>
void AppendInBraces(std::u16string& out, const Elements& elements, std::size_t columnCount, AppendElement append) {
    out += u'{';
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0)
            out += i % columnCount == 0 ? u';' : u',';
        append(elements[i]);
    }
    out += u'}';
}

}  // namespace QuorvaneFilters::ExcelFormulas
