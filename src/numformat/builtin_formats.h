// The number formats that a workbook names by id alone (ECMA-376, numFmt), each reduced to its first section.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "common/name_table.h"

namespace QuorvaneFilters {

struct BuiltinNumberFormat {
    std::uint32_t id;
    std::u16string_view code;
};

/// General, the format of a cell that has none: it has no code, and so no row below.
inline constexpr std::uint32_t kGeneralNumberFormatId = 0;

inline constexpr auto BuiltinNumberFormats = std::to_array<BuiltinNumberFormat>({
    {1, u"0"},         {2, u"0.00"},      {3, u"#,##0"},        {4, u"#,##0.00"},    {9, u"0%"},
    {10, u"0.00%"},    {11, u"0.00E+00"}, {12, u"# ?/?"},       {13, u"# ?\?/??"},   {14, u"mm-dd-yy"},
    {15, u"d-mmm-yy"}, {16, u"d-mmm"},    {17, u"mmm-yy"},      {18, u"h:mm AM/PM"}, {19, u"h:mm:ss AM/PM"},
    {20, u"h:mm"},     {21, u"h:mm:ss"},  {22, u"m/d/yy h:mm"}, {37, u"#,##0 "},     {38, u"#,##0 "},
    {39, u"#,##0.00"}, {40, u"#,##0.00"}, {45, u"mm:ss"},       {46, u"[h]:mm:ss"},  {47, u"mmss.0"},
    {48, u"##0.0E+0"}, {49, u"@"},
});
static_assert(std::ranges::is_sorted(BuiltinNumberFormats, {}, &BuiltinNumberFormat::id));

/// Null for an id without a row.
constexpr const BuiltinNumberFormat* FindBuiltinNumberFormat(std::uint32_t id) {
    return FindSortedRow(BuiltinNumberFormats, id, &BuiltinNumberFormat::id);
}

}  // namespace QuorvaneFilters
