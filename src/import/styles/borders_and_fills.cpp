/*
 * Reduces borders and pattern fills to what the host can draw: a width and a colour for each edge,
 * and one flat colour for a fill. Style and pattern names are found in two tables that must stay
 * sorted for the search, which is checked at compile time. ProcessBorder hands each child to
 * ParseBorderEdge, which writes only what that child gives and leaves the rest empty.
 * ParsePatternFill mixes the two colours by the share of its pattern.
 */
#include "import/styles/borders_and_fills.h"

#include "import/styles/parse_color.h"

namespace QuorvaneFilters::Import {
namespace {

using DOM::AttributeId;
using DOM::ElementId;

/// The host draws only solid lines, so a style keeps only its width in twips.
struct BorderStyle {
    std::u16string_view name;
    std::int16_t width;
};

// In twips, 20 to a point, so the three widths are 0.75, 1.5 and 2.25 points.
constexpr std::int16_t kThin = 15;
constexpr std::int16_t kMedium = 30;
constexpr std::int16_t kThick = 45;

// "none" has a width of 0, which replaces an inherited line, while a name that is not in the table
// gives no width and lets the inherited one stay.
constexpr BorderStyle BorderStyleTable[] = {
    {u"dashDot", kThin},
    {u"dashDotDot", kThin},
    {u"dashed", kThin},
    {u"dotted", kThin},
    {u"double", kThick},
    {u"hair", kThin},
    {u"medium", kMedium},
    {u"mediumDashDot", kMedium},
    {u"mediumDashDotDot", kMedium},
    {u"mediumDashed", kMedium},
    {u"none", 0},
    {u"slantDashDot", kThin},
    {u"thick", kThick},
    {u"thin", kThin},
};
static_assert(std::ranges::is_sorted(BorderStyleTable, {}, &BorderStyle::name));

/// A pattern, and how much of the cell its foreground covers.
struct Pattern {
    std::u16string_view name;
    // From 0 to 1. It is the weight of the foreground in BlendColors, which "none" and "solid"
    // never reach.
    double share;
};

constexpr Pattern kPatternTable[] = {
    {u"darkDown", 0.5},
    {u"darkGray", 0.75},
    {u"darkGrid", 0.5},
    {u"darkHorizontal", 0.5},
    {u"darkTrellis", 0.75},
    {u"darkUp", 0.5},
    {u"darkVertical", 0.5},
    {u"gray0625", 0.0625},
    {u"gray125", 0.125},
    {u"lightDown", 0.25},
    {u"lightGray", 0.25},
    {u"lightGrid", 0.25},
    {u"lightHorizontal", 0.25},
    {u"lightTrellis", 0.25},
    {u"lightUp", 0.25},
    {u"lightVertical", 0.25},
    {u"mediumGray", 0.5},
    {u"none", 0},
    {u"solid", 1},
};
static_assert(std::ranges::is_sorted(kPatternTable, {}, &Pattern::name));

/// The colour of the last child of that name, even when an earlier one has a colour and it has none.
std::optional<Color> ColorOfChild(const DOM::Element& element, ElementId name, std::span<const Color> themeColors) {
    std::optional<Color> color;
    for (const DOM::Element& child : element.ChildElementsByName(name))
        color = ParseColor(child, themeColors);
    return color;
}

std::optional<Edge> EdgeOf(ElementId name) {
    switch (name) {
        case ElementId::Left:
        // Start and end count as left and right, whatever the direction of the sheet.
        case ElementId::Start:
            return kLeftEdge;
        case ElementId::Top:
            return kTopEdge;
        case ElementId::Right:
        case ElementId::End:
            return kRightEdge;
        case ElementId::Bottom:
            return kBottomEdge;
        // Other children of a border, such as diagonals, have no edge here and are ignored.
        default:
            return std::nullopt;
    }
}

void ParseBorderEdge(const DOM::Element& element, std::span<const Color> themeColors, BorderEdges& edges) {
    const std::optional<Edge> edge = EdgeOf(element.Id());
    if (!edge)
        return;
    // Width and colour are set independently. If two children name the same edge, the later one
    // replaces only what it gives itself.
    if (const auto* style = FindSortedRow(BorderStyleTable, element.Text(AttributeId::Style), &BorderStyle::name))
        edges.widths[*edge] = style->width;
    if (const std::optional<Color> color = ColorOfChild(element, ElementId::Color, themeColors))
        edges.colors[*edge] = color;
}

}  // namespace

BorderEdges ProcessBorder(const DOM::Element& border, std::span<const Color> themeColors) {
    BorderEdges edges;
    for (const DOM::Element& edge : border.ChildElements())
        ParseBorderEdge(edge, themeColors, edges);
    return edges;
}

Color ParsePatternFill(const DOM::Element& patternFill, std::span<const Color> themeColors) {
    const Pattern* pattern = FindSortedRow(kPatternTable, patternFill.Text(AttributeId::PatternType), &Pattern::name);
    // NoColor makes ConvertCellFormat keep the inherited background, while the window colour for
    // "none" replaces it.
    if (pattern == nullptr)
        return NoColor;
    if (pattern->name == u"none")
        return SystemWindowColor;
    // A missing colour counts as black in front and as white behind.
    const Color foreground = ColorOfChild(patternFill, ElementId::FgColor, themeColors).value_or(kBlack);
    if (pattern->name == u"solid")
        return foreground;
    const Color background = ColorOfChild(patternFill, ElementId::BgColor, themeColors).value_or(kWhite);
    // With both colours missing, gray125 gives one eighth black and seven eighths white, a light
    // grey.
    return BlendColors(background, foreground, pattern->share);
}

}  // namespace QuorvaneFilters::Import
