#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/name_table.h"
#include "import/model/host_records.h"

namespace QuorvaneFilters {

/// A text for the string lists of the host document. An import holds each such text once (Workbook::InternString),
/// so two are equal exactly when their addresses are.
struct HashedString {
    std::size_t hash;
    std::u16string_view text;

    bool operator<(const HashedString& other) const {
        return hash != other.hash ? hash < other.hash : text < other.text;
    }
};

namespace Import {

struct NumberFormat {
    std::u16string_view code;
    const HashedString* hostCode = nullptr;  ///< The code as the host writes it; null when `code` is empty.
    bool isDateTime = false;
};

inline constexpr NameTable HorizontalAlignmentTable({u"center", u"centerContinuous", u"distributed", u"fill",
                                                     u"general", u"justify", u"left", u"right"});

/// A position in that table.
enum class HorizontalAlignment : std::uint8_t {
    Center,
    CenterContinuous,
    Distributed,
    Fill,
    General,
    Justify,
    Left,
    Right
};

struct ApplyFlags {
    bool alignment = true;
    bool border = true;
    bool fill = true;
    bool font = true;
    bool numberFormat = true;
    bool protection = true;
};

/// One xf element of the styles part. What it points to belongs to the Workbook.
struct CellFormat {
    ApplyFlags apply;
    QVParagraph paragraph;
    const QVLogFont* font = nullptr;  ///< Never null in a finished format.
    CellInfo cellInfo;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::General;
    const NumberFormat* numberFormat = nullptr;
};

}  // namespace Import
}  // namespace QuorvaneFilters
