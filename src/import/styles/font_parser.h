#pragma once

#include "import/dom/node.h"
#include "import/model/workbook.h"

namespace QuorvaneFilters::Import {

/// Reads the font elements of the styles part and the rPr elements of rich text.
class FontParser {
public:
    explicit FontParser(Workbook& workbook) : workbook(workbook) {}

    /// The workbook's default font, changed by each of the element's children in turn.
    const QVLogFont* ConvertFont(const DOM::Element& element) const;
    /// The same, telling which parts of the default font it kept.
    const QVLogFont* ConvertFont(const DOM::Element& element, DefaultFontParts& taken) const;

private:
    void ApplyProperty(const DOM::Element& property, QVLogFont& font, DefaultFontParts& taken) const;

    Workbook& workbook;
};

}  // namespace QuorvaneFilters::Import
