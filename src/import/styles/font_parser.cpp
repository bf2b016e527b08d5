/*
 * Builds a QVLogFont from a font element: starting from the workbook's default font, it lets each
 * child element overwrite one attribute and interns the outcome. Children are applied in document
 * order, so of two readable values for the same property the later one stays. A value that does
 * not read leaves what was there. Meanwhile DefaultFontParts records whether size and face are
 * still the default's, and only a property that really sets one of them clears its flag.
 */
#include "import/styles/font_parser.h"

#include "common/value_readers.h"
#include "import/model/limits.h"
#include "import/styles/parse_color.h"

namespace QuorvaneFilters::Import {
namespace {

using DOM::ElementId;

struct UnderlineName {
    std::u16string_view name;
    Underline underline;
};

constexpr UnderlineName UnderlineTable[] = {
    {u"double", Underline::Double}, {u"doubleAccounting", Underline::Double}, {u"none", Underline::None},
    {u"single", Underline::Single}, {u"singleAccounting", Underline::Single},
};
// FindSortedRow relies on this order, so a new name has to go in its sorted place: "double" stands
// before "doubleAccounting" because it is a prefix of it.
static_assert(std::ranges::is_sorted(UnderlineTable, {}, &UnderlineName::name));

/// The ids are the values of VerticalPosition.
constexpr NameTable VerticalPositionTable({u"baseline", u"subscript", u"superscript"});

/// A property without a value is on; one whose value does not read changes nothing.
bool Switched(std::optional<std::u16string_view> value, bool before) {
    return !value || ParseBoolean(*value).value_or(before);
}

}  // namespace

const QVLogFont* FontParser::ConvertFont(const DOM::Element& element) const {
    DefaultFontParts taken;
    return ConvertFont(element, taken);
}

const QVLogFont* FontParser::ConvertFont(const DOM::Element& element, DefaultFontParts& taken) const {
    QVLogFont font = workbook.MakeDefaultLogFont();
    // Reset first, since ApplyProperty only ever clears flags and the caller's object may hold
    // those of another font.
    taken = {};
    for (const DOM::Element& property : element.ChildElements())
        ApplyProperty(property, font, taken);
    return workbook.InternFont(font);
}

void FontParser::ApplyProperty(const DOM::Element& property, QVLogFont& font, DefaultFontParts& taken) const {
    const std::optional<std::u16string_view> value = property.Value(DOM::AttributeId::Val);
    switch (property.Id()) {
        case ElementId::B:
            font.weight = Switched(value, font.weight == FontWeight::Bold) ? FontWeight::Bold : FontWeight::Normal;
            break;
        case ElementId::I:
            font.italic = Switched(value, font.italic);
            break;
        case ElementId::Strike:
            font.strikeOut = Switched(value, font.strikeOut);
            break;
        case ElementId::U:
            // An element without a value means a single underline, while an unknown name finds no
            // row and keeps the underline as it is.
            if (const auto* row = FindSortedRow(UnderlineTable, value.value_or(u"single"), &UnderlineName::name))
                font.underline = row->underline;
            break;
        case ElementId::VertAlign:
            if (const auto position = VerticalPositionTable.FindAs<VerticalPosition>(value.value_or(u"")))
                font.verticalPosition = *position;
            break;
        case ElementId::Sz:
            // Zero, negative and unreadable sizes are all passed over, and the size then still
            // counts as the default's.
            if (const double points = ParseDouble(value.value_or(u"")).value_or(0); points > 0) {
                // The height is stored in twips and negative: 11 points are 220 twips and become
                // -220.
                font.height = static_cast<std::int16_t>(-ClampedLength<std::int16_t>(points * kTwipsPerPoint));
                taken.size = false;
            }
            break;
        case ElementId::Color:
            // Theme colours are looked up right here, so workbook.themeColors has to be filled
            // before any font is converted.
            if (const std::optional<Color> color = ParseColor(property, workbook.themeColors))
                font.color = *color;
            break;
        case ElementId::Name:
        case ElementId::RFont:
            if (value) {
                font.SetFace(*value);
                taken.face = false;
            }
            break;
        default:
            break;
    }
}

}  // namespace QuorvaneFilters::Import
