#pragma once

#include <string_view>
#include <vector>

#include "import/dom/dom_fragment_parser.h"
#include "import/model/workbook.h"
#include "import/styles/cell_format_conversion.h"

namespace QuorvaneFilters::Import::Parsers {

enum class StyleParserState {
    Start,
    InStyleSheet,
    NumFmts,
    Fonts,
    CellStyleXfs,
    CellStyles,
    CellXfs,
    Borders,
    Fills,
    Done
};

/// The pieces of a number-format code between the semicolons that are neither quoted nor escaped, without an empty
/// last one.
std::vector<std::u16string_view> SplitNumberFormatSections(std::u16string_view code);

/// Reads the styles part into the workbook's cell formats, cell styles, number formats and default font. A list sees
/// only the lists that came before it.
class StyleParser final : public DomFragmentParser<StyleParserState> {
public:
    explicit StyleParser(Workbook& workbook) : workbook(workbook) {}

    void StartElement(DOM::Element& element) override;
    void EndElement(DOM::ElementId id, DOM::NamespaceId namespaceId) override;

private:
    /// A child of styleSheet that is read: its state, the name of its items, and what becomes of each.
    struct ListKind {
        DOM::ElementId list;
        StyleParserState state;
        DOM::ElementId item;
        void (StyleParser::*add)(const DOM::Element&);
    };
    static const ListKind* FindListKind(DOM::ElementId id);

    bool IsFragmentEnd(DOM::ElementId id) const override { return FindListKind(id) != nullptr; }
    void ProcessFragment(DOM::ElementId id, const DOM::Element& root) override;
    bool IsInList() const;

    void AddNumberFormat(const DOM::Element& numFmt);
    void AddFont(const DOM::Element& font);
    void AddFill(const DOM::Element& fill);
    void AddBorder(const DOM::Element& border);
    void AddStyleFormat(const DOM::Element& xf);
    void AddCellFormat(const DOM::Element& xf);
    void AddCellStyle(const DOM::Element& cellStyle);

    Workbook& workbook;
    StyleLists lists{workbook.memory};
    CountedVector<CellFormat> cellStyleXfs{workbook.memory};
    SubtreeSkipper skipper;
};

}  // namespace QuorvaneFilters::Import::Parsers
