#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/a1_reference.h"
#include "import/dom/dom_fragment_parser.h"
#include "import/model/sheet_table.h"
#include "import/parsers/relation_parser.h"
#include "import/parsers/shared_formulas.h"

namespace QuorvaneFilters::ExcelFormulas {
class Formula;
}  // namespace QuorvaneFilters::ExcelFormulas

namespace QuorvaneFilters::Import::Parsers {

enum class WorksheetParserState { Start, InWorksheet, Cols, SheetData, Row, MergeCells, Hyperlinks, Done };

/// Reads a worksheet part into the table, and finishes that when the worksheet ends. Values become display texts
/// here, and formulas R1C1 texts; nothing is calculated.
class WorksheetParser final : public DomFragmentParser<WorksheetParserState> {
public:
    WorksheetParser(SheetTable& table, Workbook& workbook, const RelationshipList& relationships)
        : table(table), workbook(workbook), relationships(relationships) {}

    void StartElement(DOM::Element& element) override;
    void EndElement(DOM::ElementId id, DOM::NamespaceId namespaceId) override;

private:
    /// A formula of the sheet, ready for the host.
    struct ConvertedFormula {
        SharedFormula shared;  ///< With no text when the formula is dropped.
        bool isAllRelative = false;
    };

    bool IsFragmentEnd(DOM::ElementId id) const override;
    void ProcessFragment(DOM::ElementId id, const DOM::Element& root) override;
    bool IsInFragment() const;

    // The sheet around the cells.
    void StartWorksheetChild(DOM::Element& element);
    void ReadSheetFormat(const DOM::Element& element);
    void ReadPageMargins(const DOM::Element& element);
    void ReadPageSetup(const DOM::Element& element);
    void ProcessColumns(const DOM::Element& cols);
    void ProcessMergeCells(const DOM::Element& mergeCells);
    void ProcessHyperlinks(const DOM::Element& hyperlinks);
    void ReadHyperlink(const DOM::Element& hyperlink);

    // The cells. `position` is what a formula's references are relative to.
    void ProcessRow(const DOM::Element& row);
    void ProcessCell(const DOM::Element& element);
    void ProcessCellValue(const Cell& cell, CellValueType storedType, std::u16string_view text);
    void ProcessDateValue(const Cell& cell, std::u16string_view text);
    void ProcessInlineString(const DOM::Element& element);
    void ProcessFormula(const DOM::Element& element, Cell& cell, CellPosition position);
    void TakeSharedFormula(std::optional<std::uint32_t> index, Cell& cell, CellPosition position);
    void SetFormula(Cell& cell, const HashedString* formula);
    ConvertedFormula ConvertFormula(std::u16string_view text, Cell& cell, CellPosition position);
    const HashedString* WithExternalPaths(ExcelFormulas::Formula& formula, const HashedString& numbered,
                                          CellPosition position);

    SheetTable& table;
    Workbook& workbook;
    const RelationshipList& relationships;
    SharedFormulas sharedFormulas{workbook.memory};
    /// The text of each formula that names another workbook, as it names it, to the text that the host is given.
    CountedMap<const HashedString*, const HashedString*> textsWithPaths{workbook.memory};
    SubtreeSkipper skipper;
    std::u16string scratch;
};

/// Whether a reference gave both its column and its row, and neither is beyond 31 bits.
constexpr bool IsCell(CellPosition position) {
    return position.column <= INT32_MAX && position.row <= INT32_MAX;
}

}  // namespace QuorvaneFilters::Import::Parsers
