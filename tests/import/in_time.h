// The hostile workbooks' bound on time.
#pragma once

#include <gtest/gtest.h>

#include <ctime>

#include "support/workbook_builder.h"

namespace QuorvaneFilters::Testing {

/// The import of a workbook made to cost far more than its size, which must come within ten seconds of the
/// processor's time, so that a busy machine does not fail it.
inline ImportResult ImportInTime(const Bytes& package) {
    constexpr std::clock_t kHostileBound = 10 * CLOCKS_PER_SEC;
    const std::clock_t start = std::clock();
    ImportResult result = ImportBytes(package);
    EXPECT_LT(std::clock() - start, kHostileBound);
    return result;
}

}  // namespace QuorvaneFilters::Testing
