/*
 * Collects the colours of a theme's clrScheme elements into the caller's vector. StartElement
 * walks from theme to themeElements and gathers that subtree as a fragment; ProcessThemeElements
 * then turns each scheme entry into one colour. Whatever cannot be read becomes NoColor rather
 * than an error.
 */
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

// The rows must stay sorted by name for FindSortedRow, and the assertion below stops the build if
// they are not. The grey has three equal bytes, so the order of its channels makes no difference.
constexpr SystemColor kSystemColors[] = {
    {u"background", SystemWindowColor}, {u"btnText", SystemTextColor},  {u"grayText", 0x7F7F7F},
    {u"infoText", SystemTextColor},     {u"menuText", SystemTextColor}, {u"window", SystemWindowColor},
    {u"windowText", SystemTextColor},
};
static_assert(std::ranges::is_sorted(kSystemColors, {}, &SystemColor::name));

// A filter only: the colours follow the order of the document, not of this array, and other
// children of a scheme add nothing.
constexpr ElementId kSchemeEntries[] = {
    ElementId::Dk1,     ElementId::Lt1,     ElementId::Dk2,     ElementId::Lt2,
    ElementId::Accent1, ElementId::Accent2, ElementId::Accent3, ElementId::Accent4,
    ElementId::Accent5, ElementId::Accent6, ElementId::Hlink,   ElementId::FolHlink,
};

Color SystemColorFromName(std::u16string_view name) {
    const SystemColor* row = FindSortedRow(kSystemColors, name, &SystemColor::name);
    return row != nullptr ? row->color : NoColor;
}

constexpr std::size_t kRgbDigits = 6;

Color SixDigitColor(std::u16string_view text) {
    // The length is checked as well as the digits, so "FFF" and "FF336699" both give NoColor
    // although they are valid hex.
    const std::optional<std::uint32_t> rgb = text.size() == kRgbDigits ? ParseHex(text) : std::nullopt;
    return rgb ? ColorFromRgb(*rgb) : NoColor;
}

Color ParseRgbColor(const DOM::Element& srgbClr) {
    // The first matching attribute decides, even when its value cannot be read.
    for (const auto& [value, namespaceId, id] : srgbClr.Attributes())
        if (id == AttributeId::Val && DOM::kDrawingMl.Contains(namespaceId))
            return SixDigitColor(value);
    return NoColor;
}

// The colour that the author's system had stands in for a name that is not known.
Color ParseSystemColor(const DOM::Element& sysClr) {
    Color color = NoColor;
    Color fallback = NoColor;
    for (const auto& [value, namespaceId, id] : sysClr.Attributes()) {
        if (!DOM::kDrawingMl.Contains(namespaceId))
            continue;
        if (id == AttributeId::Val)
            color = SystemColorFromName(value);
        else if (id == AttributeId::LastClr && color == NoColor && value.size() == kRgbDigits)
            fallback = SixDigitColor(value);
    }
    // The order of the attributes does not matter, as a known name wins here in either case. With
    // val "windowText" and lastClr "000000" the result is SystemTextColor; with val "highlight",
    // which has no row, lastClr "0078D7" is used.
    return color != NoColor ? color : fallback;
}

Color ParseSchemeColor(const DOM::Element& entry) {
    // The last colour child wins, so an unreadable one after a good one leaves NoColor.
    Color color = NoColor;
    for (const DOM::Element& child : entry.ChildElements()) {
        if (child.Id() == ElementId::SrgbClr)
            color = ParseRgbColor(child);
        else if (child.Id() == ElementId::SysClr)
            color = ParseSystemColor(child);
    }
    return color;
}

}  // namespace

void ThemeParser::StartElement(DOM::Element& element) {
    using enum ThemeParserState;
    if (!element.IsIn(DOM::kDrawingMl)) {
        StartUnreadElement();
        return;
    }
    // An element that fits no branch changes nothing, so what stands beside themeElements is
    // passed over without being gathered.
    if (state == Start && element.Id() == ElementId::Theme)
        state = InTheme;
    else if (state == InTheme && element.Id() == ElementId::ThemeElements)
        BeginFragment(element, InThemeElements);
    else if (state == InThemeElements)
        StartFragmentElement(element);
}

void ThemeParser::EndElement(ElementId id, DOM::NamespaceId namespaceId) {
    using enum ThemeParserState;
    if (!DOM::kDrawingMl.Contains(namespaceId)) {
        EndUnreadElement();
        return;
    }
    if (state == InTheme && id == ElementId::Theme)
        state = Done;
    else if (state == InThemeElements)
        EndFragmentElement(id);
}

void ThemeParser::ProcessThemeElements(const DOM::Element& root) {
    // An entry without a colour still takes its place: if an unreadable second entry were left
    // out, the third would move from index 2 to 1. Colours are appended, so those of a further
    // scheme follow the first.
    for (const DOM::Element& scheme : root.ChildElementsByName(ElementId::ClrScheme))
        for (const DOM::Element& entry : scheme.ChildElements())
            if (std::ranges::find(kSchemeEntries, entry.Id()) != std::end(kSchemeEntries))
                colors.push_back(ParseSchemeColor(entry));
}

}  // namespace QuorvaneFilters::Import::Parsers
