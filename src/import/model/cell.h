#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "common/name_table.h"
#include "import/model/cell_format.h"
#include "import/model/workbook.h"

namespace QuorvaneFilters::Import {

inline constexpr NameTable CellValueTypeTable({u"b", u"d", u"e", u"inlineStr", u"n", u"s", u"str"});

enum class CellValueType : std::int8_t {
    None = kUnknownName,  ///< The sheet has no element for the cell.
    Boolean = CellValueTypeTable.IdOf(u"b"),
    Date = CellValueTypeTable.IdOf(u"d"),
    Error = CellValueTypeTable.IdOf(u"e"),
    InlineString = CellValueTypeTable.IdOf(u"inlineStr"),
    Number = CellValueTypeTable.IdOf(u"n"),
    SharedString = CellValueTypeTable.IdOf(u"s"),
    FormulaString = CellValueTypeTable.IdOf(u"str"),
};

/// The types that the host is told to calculate with.
constexpr bool IsNumeric(CellValueType type) {
    return type == CellValueType::Date || type == CellValueType::Number || type == CellValueType::FormulaString;
}

/// A value that its cell's number format makes so long that it is formatted again when it is written.
struct UnformattedValue {
    std::u16string_view text;
};

/// A piece of a cell's display text. Sound files give a cell one; none copies what it shares with other cells, so
/// the model stays in proportion to the file however large the document would become.
struct TextPiece {
    std::variant<std::u16string_view, const StringItem*, UnformattedValue> content;
    TextPiece* next = nullptr;
};

/// A cell that the sheet has an element for.
struct Cell {
    Cell* next = nullptr;  ///< In its row.
    const CellFormat* format = nullptr;
    const HashedString* formula = nullptr;  ///< In R1C1 notation.
    TextPiece* text = nullptr;
    std::uint32_t column = 0;
    std::uint16_t textLength = 0;  ///< Stops at 65,535, which is already more than a text block holds.
    CellValueType valueType = CellValueType::None;

    const NumberFormat* FindNumberFormat() const { return format != nullptr ? format->numberFormat : nullptr; }
    std::u16string_view NumberFormatCode() const {
        return FindNumberFormat() != nullptr ? FindNumberFormat()->code : u"";
    }
    bool HasDateTimeFormat() const { return FindNumberFormat() != nullptr && FindNumberFormat()->isDateTime; }
};

/// A stretch of a cell's text in one font.
struct FontRun {
    const QVLogFont* font;
    std::size_t length;
};

}  // namespace QuorvaneFilters::Import
