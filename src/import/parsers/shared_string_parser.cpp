/*
 * Builds a small tree for one si element at a time and turns it into a StringItem when the element
 * ends. `root` is set only between the start and the end of an si, and the cursor marks where new
 * nodes are attached. The nodes are reset after each item, so a long string table never stands in
 * memory as one tree; whatever outlasts an item has to be kept in the workbook first.
 */
#include "import/parsers/shared_string_parser.h"

#include <string>
#include <utility>
#include <vector>

#include "import/styles/font_parser.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

using DOM::ElementId;

/// The text of a t element, which the file may have written with escapes.
std::u16string_view KeepText(const DOM::Element* text, Workbook& workbook) {
    std::u16string scratch;
    return text != nullptr ? workbook.KeepEscapedDisplayText(text->TextContent(scratch)) : u"";
}

StringItem MakePlainTextRuns(const DOM::Element* text, Workbook& workbook) {
    const std::u16string_view kept = KeepText(text, workbook);
    if (kept.empty())
        return {};
    return {{workbook.arena.Make<RichTextRun>(RichTextRun{kept}), 1}, kept.size()};
}

/// The leading text, if any, is the first run and has no font of its own.
StringItem MakeRichTextRuns(const DOM::Element& element, const DOM::Element* leading, Workbook& workbook) {
    // Runs are gathered here first because their number, which the arena array needs, is known
    // only once the empty ones are dropped.
    std::vector<std::pair<RichTextRun, DefaultFontParts>> runs;
    std::size_t length = 0;
    if (const std::u16string_view text = KeepText(leading, workbook); !text.empty()) {
        runs.push_back({{text}, {}});
        length += text.size();
    }
    for (const DOM::Element& run : element.ChildElementsByName(ElementId::R)) {
        const std::u16string_view text = KeepText(run.FirstChild(ElementId::T), workbook);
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
        // SettleLater gets the run in the arena, not the one in the local vector, which is gone on
        // return.
        workbook.SettleLater(kept[i], runs[i].second);
    }
    return {kept, length};
}

}  // namespace

// ECMA-376 lets a t stand before the runs. One after them, and a second one, are no part of the string.
StringItem MakeStringItem(const DOM::Element& element, Workbook& workbook) {
    const DOM::Element* leading = nullptr;
    for (const DOM::Element& child : element.ChildElements()) {
        // The first r decides, since MakeRichTextRuns goes through all r children itself.
        if (child.Id() == ElementId::R)
            return MakeRichTextRuns(element, leading, workbook);
        if (child.Id() == ElementId::T && leading == nullptr)
            leading = &child;
    }
    return MakePlainTextRuns(leading, workbook);
}

void SharedStringParser::StartElement(DOM::Element& element) {
    // Each branch that returns normally moves the cursor, because EndElement ascends once for
    // every end tag, foreign ones included.
    if (!element.IsIn(DOM::kSpreadsheetMl)) {
        cursor.DescendUnread();
        return;
    }
    if (element.Id() != ElementId::Si) {
        cursor.Descend(element);
        return;
    }
    // An si inside another si would overwrite the root that is still being filled.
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
    // The item is made first, as it reads the tree, and the reset comes last, when neither `root`
    // nor the cursor points to a node. An si without text is added too, so that later strings keep
    // their index.
    workbook.sharedStrings.push_back(MakeStringItem(*root, workbook));
    root = nullptr;
    cursor.MoveTo(nullptr);
    Nodes().Reset();
}

}  // namespace QuorvaneFilters::Import::Parsers
