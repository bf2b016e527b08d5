#pragma once

#include <optional>

#include "platform/system.h"

namespace QuorvaneFilters {

/// What dates and times take from the user's locale. Each fact is read when it is first needed and then kept; where
/// the system cannot give it, the classic locale's serves.
class LocaleFacts {
public:
    char16_t LocaleDateSeparator();
    /// Written after seconds only; numbers always have a '.'.
    char16_t DecimalPoint();
    const Platform::CalendarNames& GetLocaleDateNames();

private:
    std::optional<char16_t> dateSeparator;
    std::optional<char16_t> decimalPoint;
    std::optional<Platform::CalendarNames> dateNames;
};

}  // namespace QuorvaneFilters
