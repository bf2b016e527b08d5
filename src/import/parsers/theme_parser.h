#pragma once

#include <vector>

#include "common/color.h"
#include "import/dom/dom_fragment_parser.h"

namespace QuorvaneFilters::Import::Parsers {

enum class ThemeParserState { Start, InTheme, InThemeElements, Done };

/// Reads the colour schemes of the theme part: one colour for each of their entries, in document order, and NoColor
/// for an entry that gives none.
class ThemeParser final : public DomFragmentParser<ThemeParserState> {
public:
    explicit ThemeParser(std::vector<Color>& colors) : colors(colors) {}

    void StartElement(DOM::Element& element) override;
    void EndElement(DOM::ElementId id, DOM::NamespaceId namespaceId) override;

private:
    bool IsFragmentEnd(DOM::ElementId id) const override { return id == DOM::ElementId::ThemeElements; }
    void ProcessFragment(DOM::ElementId /*id*/, const DOM::Element& root) override { ProcessThemeElements(root); }
    void ProcessThemeElements(const DOM::Element& root);

    std::vector<Color>& colors;
};

}  // namespace QuorvaneFilters::Import::Parsers
