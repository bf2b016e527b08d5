#include "import/parsers/shared_string_parser.h"

#include <string>
#include <utility>
#include <vector>

#include "import/styles/font_parser.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

using DOM::ElementId;

/// The text of the element's first t child, which the file may have written with escapes.
std::u16string_view KeepText(const DOM::Element& element, Workbook& workbook) {
    const DOM::Element* text = element.FirstChild(ElementId::T);
    std::u16string scratch;
    return text != nullptr ? workbook.KeepEscapedDisplayText(text->TextContent(scratch)) : u"";
}

StringItem MakePlainTextRuns(const DOM::Element& element, Workbook& workbook) {
    const std::u16string_view text = KeepText(element, workbook);
    if (text.empty())
        return {};
    return {{workbook.arena.Make<RichTextRun>(RichTextRun{text}), 1}, text.size()};
}

StringItem MakeRichTextRuns(const DOM::Element& element, Workbook& workbook) {
    std::vector<std::pair<RichTextRun, DefaultFontParts>> runs;
    std::size_t length = 0;
    for (const DOM::Element& run : element.ChildElementsByName(ElementId::R)) {
        const std::u16string_view text = KeepText(run, workbook);
        if (text.empty())
            continue;
        const DOM::Element* properties = run.FirstChild(ElementId::RPr);
        DefaultFontParts taken;
        const QVLogFont* font = properties != nullptr ? FontParser(workbook).ConvertFont(*properties, taken) : nullptr;
        runs.push_back({{text, font}, taken});
        length += text.size();
    }
    const std::span kept = workbook.arena.MakeArray<RichTextRun>(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        kept[i] = runs[i].first;
        workbook.SettleLater(kept[i], runs[i].second);
    }
    return {kept, length};
}

}  // namespace

StringItem MakeStringItem(const DOM::Element& element, Workbook& workbook) {
    return element.FirstChild(ElementId::R) != nullptr ? MakeRichTextRuns(element, workbook)
                                                       : MakePlainTextRuns(element, workbook);
}

void SharedStringParser::StartElement(DOM::Element& element) {
    if (!element.IsIn(DOM::kSpreadsheetMl)) {
        cursor.DescendUnread();
        return;
    }
    if (element.Id() != ElementId::Si) {
        cursor.Descend(element);
        return;
    }
    if (root != nullptr)
        Fail(FilterResult::Failed);
    root = &element;
    cursor.MoveTo(&element);
}

void SharedStringParser::EndElement(ElementId id, DOM::NamespaceId namespaceId) {
    cursor.Ascend();
    if (DOM::kSpreadsheetMl.Contains(namespaceId) && id == ElementId::Si && root != nullptr)
        AddStringItem();
}

void SharedStringParser::AddStringItem() {
    workbook.sharedStrings.push_back(MakeStringItem(*root, workbook));
    root = nullptr;
    cursor.MoveTo(nullptr);
    Nodes().Reset();
}

}  // namespace QuorvaneFilters::Import::Parsers
