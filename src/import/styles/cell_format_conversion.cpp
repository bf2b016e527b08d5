/*
 * Builds the format of one xf element in layers. It begins as a copy of the parent format, or with
 * the default font if there is none, then takes the apply flags, and then the font, number format,
 * alignment, border and fill that the element names. Fonts, borders and fills are found by index
 * in the style lists, and an index that finds nothing leaves the layer below as it is. The flags
 * must be read before the parts that test them.
 */
#include "import/styles/cell_format_conversion.h"

#include <algorithm>
#include <utility>

#include "common/value_readers.h"
#include "import/dom/attribute_values.h"
#include "numformat/builtin_formats.h"

namespace QuorvaneFilters::Import {
namespace {

using DOM::AttributeId;
using DOM::IdAttribute;
using DOM::ItemAt;
using DOM::ItemNamedBy;

struct VerticalAlignmentName {
    std::u16string_view name;
    VerticalAlignment alignment;
};

// Distributed and justified text is centred. The rows must stay sorted by name for the search.
constexpr VerticalAlignmentName VerticalAlignmentTable[] = {
    {u"bottom", VerticalAlignment::Bottom},
    {u"center", VerticalAlignment::Center},
    {u"distributed", VerticalAlignment::Center},
    {u"justify", VerticalAlignment::Center},
    {u"top", VerticalAlignment::Top},
};
static_assert(std::ranges::is_sorted(VerticalAlignmentTable, {}, &VerticalAlignmentName::name));

const VerticalAlignmentName* FindVerticalAlignment(std::u16string_view name) {
    return FindSortedRow(VerticalAlignmentTable, name, &VerticalAlignmentName::name);
}

std::optional<HorizontalAlignment> FindHorizontalAlignment(std::u16string_view name) {
    return HorizontalAlignmentTable.FindAs<HorizontalAlignment>(name);
}

/// The value of the first one, or the empty text.
std::u16string_view FindXfIdAttribute(const DOM::Element& xf) {
    const std::span attributes = xf.Attributes();
    // Only the first attribute with this id is looked at. If it is in another namespace, a later
    // one is not tried.
    const auto first = std::ranges::find(attributes, AttributeId::XfId, &DOM::Attribute::id);
    return first != attributes.end() && DOM::kSpreadsheetMl.Contains(first->namespaceId) ? first->value : u"";
}

void ReadApplyFlags(const DOM::Element& xf, ApplyFlags& flags) {
    constexpr std::pair<AttributeId, bool ApplyFlags::*> kFlags[] = {
        {AttributeId::ApplyAlignment, &ApplyFlags::alignment},
        {AttributeId::ApplyBorder, &ApplyFlags::border},
        {AttributeId::ApplyFill, &ApplyFlags::fill},
        {AttributeId::ApplyFont, &ApplyFlags::font},
        {AttributeId::ApplyNumberFormat, &ApplyFlags::numberFormat},
        {AttributeId::ApplyProtection, &ApplyFlags::protection},
    };
    // A flag that is missing or unreadable keeps the value copied from the parent.
    for (const auto& [name, flag] : kFlags)
        flags.*flag = xf.Read(name, ParseBoolean).value_or(flags.*flag);
}

void ConvertAlignment(CellFormat& format, const DOM::Element& alignment, const QVLogFont* firstFont,
                      MeasuringDeviceContext& device) {
    // Horizontal and vertical alignment are taken whatever the alignment flag says; only the
    // indent below depends on it. An unknown name leaves the inherited alignment.
    if (const auto horizontal = alignment.Read(AttributeId::Horizontal, FindHorizontalAlignment))
        format.horizontalAlignment = *horizontal;
    if (const auto* row = alignment.Read(AttributeId::Vertical, FindVerticalAlignment))
        format.cellInfo.verticalAlignment = row->alignment;
    // The indent is a count of units, and the unit is measured in the first font of the list, not
    // in the cell's own. Level 2 with a unit of 90 gives 180.
    if (const auto level = alignment.Read(AttributeId::Indent, ParseUnsigned); level && format.apply.alignment)
        format.paragraph.leftIndent =
            static_cast<std::int16_t>(*level * static_cast<std::uint32_t>(device.IndentUnit(firstFont)));
}

void ApplyBorder(const BorderEdges& border, CellInfo& cellInfo) {
    for (int edge = 0; edge < kEdgeCount; ++edge) {
        // Each edge inherits its width and its colour separately, so a border that gives only a
        // left width changes nothing else.
        cellInfo.borderWidths[edge] = border.widths[edge].value_or(cellInfo.borderWidths[edge]);
        cellInfo.borderColors[edge] = border.colors[edge].value_or(cellInfo.borderColors[edge]);
    }
}

}  // namespace

CellFormat ConvertCellFormat(const DOM::Element& xf, const StyleLists& lists, std::span<const CellFormat> parents,
                             Workbook& workbook) {
    CellFormat format;
    // Either branch provides for the font, because the measuring of column widths reads it from a
    // format without a test for null.
    if (const CellFormat* parent = ItemAt(parents, ParseInt(FindXfIdAttribute(xf))))
        format = *parent;
    else
        format.font = workbook.InternFont(workbook.MakeDefaultLogFont());
    ReadApplyFlags(xf, format.apply);

    // The font and the number format are taken whatever their flags say.
    if (const auto* font = ItemNamedBy(xf, AttributeId::FontId, lists.fonts))
        format.font = *font;
    // Some writers number their own codes from 0, so the workbook's own code for an id comes before the built-in
    // one. Id 0 without one is General, which is no format, so it undoes the parent's, while an id found nowhere
    // keeps that.
    const auto findNumberFormat = [&](std::u16string_view text) -> std::optional<const NumberFormat*> {
        const std::optional<std::int32_t> id = ParseInt(text);
        if (const NumberFormat* found = id ? workbook.FindNumberFormat(*id) : nullptr)
            return found;
        // An empty id is not equal to 0, so unreadable text falls through and keeps the parent's
        // format.
        if (id == static_cast<std::int32_t>(kGeneralNumberFormatId))
            return nullptr;
        return std::nullopt;
    };
    // The optional may hold a null pointer, which still counts as a value and clears the format.
    // Only an empty optional skips the assignment.
    if (const std::optional numberFormat = xf.Read(AttributeId::NumFmtId, findNumberFormat))
        format.numberFormat = *numberFormat;
    // If there are several alignment elements, they are applied in order, so a later one overrides
    // what it gives.
    for (const DOM::Element& alignment : xf.ChildElementsByName(DOM::ElementId::Alignment))
        ConvertAlignment(format, alignment, lists.fonts.empty() ? nullptr : lists.fonts.front(), workbook.device);

    const BorderEdges* border = ItemAt(lists.borders, IdAttribute(xf, AttributeId::BorderId));
    if (format.apply.border && border != nullptr)
        ApplyBorder(*border, format.cellInfo);
    const Color* fill = ItemAt(lists.fills, IdAttribute(xf, AttributeId::FillId));
    // A fill without a usable pattern is stored as NoColor and must not wipe out the inherited
    // background.
    if (format.apply.fill && fill != nullptr && *fill != NoColor)
        format.cellInfo.background = *fill;
    return format;
}

}  // namespace QuorvaneFilters::Import
