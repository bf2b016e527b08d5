#include "import/parsers/theme_parser.h"

#include <algorithm>

#include "common/value_readers.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

using DOM::AttributeId;
using DOM::ElementId;

struct SystemColor {
    std::u16string_view name;
    Color color;
};

constexpr SystemColor kSystemColors[] = {
    {u"background", SystemWindowColor}, {u"btnText", SystemTextColor},  {u"grayText", 0x7F7F7F},
    {u"infoText", SystemTextColor},     {u"menuText", SystemTextColor}, {u"window", SystemWindowColor},
    {u"windowText", SystemTextColor},
};
static_assert(std::ranges::is_sorted(kSystemColors, {}, &SystemColor::name));

constexpr ElementId kSchemeEntries[] = {
    ElementId::Dk1,     ElementId::Lt1,     ElementId::Dk2,     ElementId::Lt2,
    ElementId::Accent1, ElementId::Accent2, ElementId::Accent3, ElementId::Accent4,
    ElementId::Accent5, ElementId::Accent6, ElementId::Hlink,   ElementId::FolHlink,
};

Color SystemColorFromName(std::u16string_view name) {
    const SystemColor* row = FindSortedRow(kSystemColors, name, &SystemColor::name);
    return row != nullptr ? row->color : NoColor;
}

Color SixDigitColor(std::u16string_view text) {
    const std::optional<std::uint32_t> rgb = text.size() == 6 ? ParseHex(text) : std::nullopt;
    return rgb ? ColorFromRgb(*rgb) : NoColor;
}

Color ParseSchemeColor(const DOM::Element& entry) {
    Color color = NoColor;
    for (const DOM::Element& child : entry.ChildElements()) {
        const std::u16string_view value = child.Text(AttributeId::Val, DOM::kDrawingMl);
        if (child.Id() == ElementId::SrgbClr) {
            color = SixDigitColor(value);
        } else if (child.Id() == ElementId::SysClr) {
            color = SystemColorFromName(value);
            if (color == NoColor)
                color = SixDigitColor(child.Text(AttributeId::LastClr, DOM::kDrawingMl));
        }
    }
    return color;
}

}  // namespace

void ThemeParser::StartElement(DOM::Element& element) {
    using enum ThemeParserState;
    if (!element.IsIn(DOM::kDrawingMl))
        return;
    if (state == Start && element.Id() == ElementId::Theme)
        state = InTheme;
    else if (state == InTheme && element.Id() == ElementId::ThemeElements)
        BeginFragment(element, InThemeElements);
    else if (state == InThemeElements)
        StartFragmentElement(element);
}

void ThemeParser::EndElement(ElementId id, DOM::NamespaceId namespaceId) {
    using enum ThemeParserState;
    if (!DOM::kDrawingMl.Contains(namespaceId))
        return;
    if (state == InTheme && id == ElementId::Theme)
        state = Done;
    else if (state == InThemeElements)
        EndFragmentElement(id);
}

void ThemeParser::ProcessFragment(ElementId /*id*/, const DOM::Element& root) {
    for (const DOM::Element& scheme : root.ChildElementsByName(ElementId::ClrScheme))
        for (const DOM::Element& entry : scheme.ChildElements())
            if (std::ranges::find(kSchemeEntries, entry.Id()) != std::end(kSchemeEntries))
                colors.push_back(ParseSchemeColor(entry));
}

}  // namespace QuorvaneFilters::Import::Parsers
