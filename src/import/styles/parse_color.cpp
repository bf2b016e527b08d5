/*
 * Reduces the colour attributes of an element to a single Color. Each colour attribute replaces
 * the result of the one before, even when it does not read itself, and the tint is held back until
 * all are seen, so its place among them does not matter. Failure travels as NoColor and leaves
 * ParseColor as an empty optional.
 */
#include "import/styles/parse_color.h"

#include <string>

#include "common/value_readers.h"

namespace QuorvaneFilters::Import {
namespace {

using DOM::AttributeId;

Color RgbColor(std::u16string_view text) {
    constexpr std::size_t kRgbLength = 6;
    constexpr std::size_t kArgbLength = 8;
    // Six digits get an opaque alpha in front, so "336699" is read as "FF336699". A length other
    // than six or eight gives NoColor.
    std::u16string argb(text.size() == kRgbLength ? u"FF" : u"");
    argb += text;
    const std::optional<std::uint32_t> value = argb.size() == kArgbLength ? ParseHex(argb) : std::nullopt;
    return value ? ColorFromRgb(*value) : NoColor;
}

Color ThemeColor(std::int32_t index, std::span<const Color> themeColors) {
    // A theme lists dark before light in its first two pairs, and styles count them the other way round.
    constexpr std::int32_t kPairedColors = 4;
    // Flipping the lowest bit swaps 0 with 1 and 2 with 3; from 4 on the index is the position.
    const std::int32_t position = index < kPairedColors ? index ^ 1 : index;
    // Both numbers are checked because either can be the larger: in a list of three, index 2 maps
    // to position 3, and index 3 to position 2, and both are refused.
    if (index < 0 || std::max(index, position) >= std::ssize(themeColors))
        return NoColor;
    return RealColor(themeColors[position]);
}

}  // namespace

std::optional<Color> ParseColor(const DOM::Element& element, std::span<const Color> themeColors) {
    Color color = NoColor;
    double tint = 0;
    for (const auto& [value, namespaceId, id] : element.Attributes()) {
        if (!DOM::kSpreadsheetMl.Contains(namespaceId))
            continue;
        if (id == AttributeId::Indexed)
            color = IndexedColor(ParseInt(value).value_or(-1));
        else if (id == AttributeId::Rgb)
            color = RgbColor(value);
        else if (id == AttributeId::Theme)
            color = ThemeColor(ParseInt(value).value_or(-1), themeColors);
        else if (id == AttributeId::Tint)
            tint = ParseDouble(value).value_or(tint);
    }
    // A tint alone gives no colour, as there is nothing to apply it to.
    if (color == NoColor)
        return std::nullopt;
    return tint == 0 ? color : ApplyTint(color, tint);
}

}  // namespace QuorvaneFilters::Import
