/*
 * Reads the styleSheet element list by list: StartElement opens a fragment for each child that
 * FindListKind knows, and ProcessFragment hands the items of a finished list to the matching Add
 * method. Fonts, fills and borders are collected in `lists`, from which the xf records are
 * converted, and cellStyleXfs in turn serves the cell formats and named styles. Positions in these
 * lists act as ids, so each item must add exactly one entry, even when it holds nothing useful.
 */
#include "import/parsers/style_parser.h"

#include <algorithm>

#include "import/dom/attribute_values.h"
#include "import/styles/font_parser.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

using DOM::AttributeId;
using DOM::ElementId;
using State = StyleParserState;

constexpr std::int32_t kNormalStyleId = 0;

}  // namespace

// For example, 0.00;"a;b";\;x gives three sections: 0.00, then "a;b" with its quotes, then \;x
// with its backslash. The sections are views into `code`.
std::vector<std::u16string_view> SplitNumberFormatSections(std::u16string_view code) {
    std::vector<std::u16string_view> sections;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        // Tested before the quote, so a backslash also escapes inside quoted text. One at the very
        // end moves `i` past the size, which simply ends the loop.
        if (code[i] == u'\\') {
            ++i;
        } else if (code[i] == u'"') {
            quoted = !quoted;
        } else if (code[i] == u';' && !quoted) {
            sections.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    // Empty sections before the end are kept: ";0" gives an empty one and "0", whereas "0;" gives
    // only "0".
    if (start < code.size())
        sections.push_back(code.substr(start));
    return sections;
}

const StyleParser::ListKind* StyleParser::FindListKind(ElementId id) {
    // The two xf lists have the same item name and differ only in the method that takes the items.
    static constexpr ListKind kKinds[] = {
        {ElementId::NumFmts, State::NumFmts, ElementId::NumFmt, &StyleParser::AddNumberFormat},
        {ElementId::Fonts, State::Fonts, ElementId::Font, &StyleParser::AddFont},
        {ElementId::Fills, State::Fills, ElementId::Fill, &StyleParser::AddFill},
        {ElementId::Borders, State::Borders, ElementId::Border, &StyleParser::AddBorder},
        {ElementId::CellStyleXfs, State::CellStyleXfs, ElementId::Xf, &StyleParser::AddStyleFormat},
        {ElementId::CellXfs, State::CellXfs, ElementId::Xf, &StyleParser::AddCellFormat},
        {ElementId::CellStyles, State::CellStyles, ElementId::CellStyle, &StyleParser::AddCellStyle},
    };
    const ListKind* kind = std::ranges::find(kKinds, id, &ListKind::list);
    return kind != std::end(kKinds) ? kind : nullptr;
}

bool StyleParser::IsInList() const {
    // Written as an exclusion: a new state counts as a list unless it is named here.
    return state != State::Start && state != State::InStyleSheet && state != State::Done;
}

void StyleParser::StartElement(DOM::Element& element) {
    // The skipper has to see each start and end tag before anything else does, or its count of
    // open elements would go wrong.
    if (skipper.SkipsStart())
        return;
    const bool isOurs = element.IsIn(DOM::kSpreadsheetMl);
    if (state == State::InStyleSheet) {
        if (const ListKind* kind = isOurs ? FindListKind(element.Id()) : nullptr)
            BeginFragment(element, kind->state);
        else
            skipper.Skip(element);
    } else if (isOurs && state == State::Start && element.Id() == ElementId::StyleSheet) {
        state = State::InStyleSheet;
    } else if (IsInList()) {
        if (isOurs)
            StartFragmentElement(element);
        else
            StartUnreadElement();
    }
}

void StyleParser::EndElement(ElementId id, DOM::NamespaceId namespaceId) {
    if (skipper.SkipsEnd())
        return;
    if (!DOM::kSpreadsheetMl.Contains(namespaceId)) {
        EndUnreadElement();
    } else if (IsInList()) {
        EndFragmentElement(id);
    } else if (state == State::InStyleSheet && id == ElementId::StyleSheet) {
        // Looked up only here, when the cellStyles list has been read. Without a style of that id
        // the default font is left alone.
        if (const auto normal = workbook.cellStyles.find(kNormalStyleId); normal != workbook.cellStyles.end())
            workbook.SetDefaultLogFont(*normal->second.font);
        state = State::Done;
    }
}

void StyleParser::ProcessFragment(ElementId id, const DOM::Element& root) {
    // The pointer is not checked, so `id` must be one that IsFragmentEnd accepts; that asks the
    // same table.
    const ListKind& kind = *FindListKind(id);
    for (const DOM::Element& item : root.ChildElementsByName(kind.item))
        (this->*kind.add)(item);
}

// Only the section for positive numbers is ever used.
void StyleParser::AddNumberFormat(const DOM::Element& numFmt) {
    const std::vector<std::u16string_view> sections = SplitNumberFormatSections(numFmt.Text(AttributeId::FormatCode));
    if (!sections.empty())
        workbook.AddCustomNumberFormat(DOM::IdAttribute(numFmt, AttributeId::NumFmtId), sections.front());
}

void StyleParser::AddFont(const DOM::Element& font) {
    lists.fonts.push_back(FontParser(workbook).ConvertFont(font));
}

void StyleParser::AddFill(const DOM::Element& fill) {
    // A fill without a patternFill, such as a gradient, still adds NoColor and keeps later fill
    // ids in place. Of several patterns the last one counts.
    Color color = NoColor;
    for (const DOM::Element& pattern : fill.ChildElementsByName(ElementId::PatternFill))
        color = ParsePatternFill(pattern, workbook.themeColors);
    lists.fills.push_back(color);
}

void StyleParser::AddBorder(const DOM::Element& border) {
    lists.borders.push_back(ProcessBorder(border, workbook.themeColors));
}

void StyleParser::AddStyleFormat(const DOM::Element& xf) {
    // Style formats have no parent formats to refer to, hence the empty list; AddCellFormat passes
    // cellStyleXfs there.
    cellStyleXfs.push_back(ConvertCellFormat(xf, lists, {}, workbook));
}

void StyleParser::AddCellFormat(const DOM::Element& xf) {
    workbook.cellFormats.push_back(ConvertCellFormat(xf, lists, cellStyleXfs, workbook));
}

void StyleParser::AddCellStyle(const DOM::Element& cellStyle) {
    const std::int32_t builtinId = DOM::IdAttribute(cellStyle, AttributeId::BuiltinId);
    const CellFormat* format = DOM::ItemAt(cellStyleXfs, DOM::IdAttribute(cellStyle, AttributeId::XfId));
    // A repeated built-in id overwrites the earlier style.
    if (builtinId >= 0 && format != nullptr)
        workbook.cellStyles[builtinId] = *format;
}

}  // namespace QuorvaneFilters::Import::Parsers
