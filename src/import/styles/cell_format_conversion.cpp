#include "import/styles/cell_format_conversion.h"

#include <utility>

#include "common/value_readers.h"
#include "import/dom/attribute_values.h"

namespace QuorvaneFilters::Import {
namespace {

using DOM::AttributeId;
using DOM::IdAttribute;
using DOM::ItemAt;

struct VerticalAlignmentName {
    std::u16string_view name;
    VerticalAlignment alignment;
};

constexpr VerticalAlignmentName VerticalAlignmentTable[] = {
    {u"bottom", VerticalAlignment::Bottom},
    {u"center", VerticalAlignment::Center},
    {u"distributed", VerticalAlignment::Center},
    {u"justify", VerticalAlignment::Center},
    {u"top", VerticalAlignment::Top},
};
static_assert(std::ranges::is_sorted(VerticalAlignmentTable, {}, &VerticalAlignmentName::name));

void ReadApplyFlags(const DOM::Element& xf, ApplyFlags& flags) {
    constexpr std::pair<AttributeId, bool ApplyFlags::*> kFlags[] = {
        {AttributeId::ApplyAlignment, &ApplyFlags::alignment},
        {AttributeId::ApplyBorder, &ApplyFlags::border},
        {AttributeId::ApplyFill, &ApplyFlags::fill},
        {AttributeId::ApplyFont, &ApplyFlags::font},
        {AttributeId::ApplyNumberFormat, &ApplyFlags::numberFormat},
        {AttributeId::ApplyProtection, &ApplyFlags::protection},
    };
    for (const auto& [name, flag] : kFlags)
        flags.*flag = ParseBoolean(xf.Text(name)).value_or(flags.*flag);
}

void ConvertAlignment(CellFormat& format, const DOM::Element& alignment, const QVLogFont* firstFont,
                      MeasuringDeviceContext& device) {
    if (const auto horizontal =
            HorizontalAlignmentTable.FindAs<HorizontalAlignment>(alignment.Text(AttributeId::Horizontal)))
        format.horizontalAlignment = *horizontal;
    const std::u16string_view vertical = alignment.Text(AttributeId::Vertical);
    if (const auto* row = FindSortedRow(VerticalAlignmentTable, vertical, &VerticalAlignmentName::name))
        format.cellInfo.verticalAlignment = row->alignment;
    if (const auto level = ParseUnsigned(alignment.Text(AttributeId::Indent)); level && format.apply.alignment)
        format.paragraph.leftIndent =
            static_cast<std::int16_t>(*level * static_cast<std::uint32_t>(device.IndentUnit(firstFont)));
}

void ApplyBorder(const BorderEdges& border, CellInfo& cellInfo) {
    for (int edge = 0; edge < kEdgeCount; ++edge) {
        cellInfo.borderWidths[edge] = border.widths[edge].value_or(cellInfo.borderWidths[edge]);
        cellInfo.borderColors[edge] = border.colors[edge].value_or(cellInfo.borderColors[edge]);
    }
}

}  // namespace

CellFormat ConvertCellFormat(const DOM::Element& xf, const StyleLists& lists, std::span<const CellFormat> parents,
                             Workbook& workbook) {
    CellFormat format;
    if (const CellFormat* parent = ItemAt(parents, ParseInt(xf.Text(AttributeId::XfId))))
        format = *parent;
    else
        format.font = workbook.InternFont(workbook.MakeDefaultLogFont());
    ReadApplyFlags(xf, format.apply);

    // The font and the number format are taken whatever their flags say.
    if (const auto* font = ItemAt(lists.fonts, ParseInt(xf.Text(AttributeId::FontId))))
        format.font = *font;
    if (const std::optional<std::int32_t> id = ParseInt(xf.Text(AttributeId::NumFmtId))) {
        if (const NumberFormat* numberFormat = workbook.FindNumberFormat(*id))
            format.numberFormat = numberFormat;
    }
    for (const DOM::Element& alignment : xf.ChildElementsByName(DOM::ElementId::Alignment))
        ConvertAlignment(format, alignment, lists.fonts.empty() ? nullptr : lists.fonts.front(), workbook.device);

    const BorderEdges* border = ItemAt(lists.borders, IdAttribute(xf, AttributeId::BorderId));
    if (format.apply.border && border != nullptr)
        ApplyBorder(*border, format.cellInfo);
    const Color* fill = ItemAt(lists.fills, IdAttribute(xf, AttributeId::FillId));
    if (format.apply.fill && fill != nullptr && *fill != NoColor)
        format.cellInfo.background = *fill;
    return format;
}

}  // namespace QuorvaneFilters::Import
