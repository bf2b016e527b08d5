#pragma once

#include <cstdint>
#include <string_view>

#include "import/model/host_records.h"

namespace QuorvaneFilters::Import {

/// Measures on the host's device context, which may be null and stays the host's. All results are in twips.
class MeasuringDeviceContext {
public:
    explicit MeasuringDeviceContext(void* device) : device(device) {}

    /// The width of a column of that many digits (ECMA-376 Part 1, 18.3.1.13). Never negative, and a fixed width
    /// whenever nothing can be measured.
    std::int32_t MeasureColumnWidth(double characters, std::u16string_view face, double points) const;

    /// One level of indent: three blanks in that font, which may be null. The first width that can be measured stays.
    std::int32_t IndentUnit(const QVLogFont* font);

private:
    void* device;
    std::int32_t indentUnit = 0;
};

/// What every measured column gets on top of its digits, and a column of the default width gets once more.
inline constexpr std::int32_t kColumnPadding = 45;

}  // namespace QuorvaneFilters::Import
