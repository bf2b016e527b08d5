#pragma once

#include <span>
#include <string_view>

#include "qvsheet/qvsheet.h"

namespace QuorvaneFilters {

/// A fixed block, for the host to free, of the texts with a NUL after each and one more at the end. Null when memory
/// is exhausted.
HGLOBAL MakeResultList(std::span<const std::u16string_view> texts);

}  // namespace QuorvaneFilters
