#pragma once

#include <cstdint>

namespace Parsers {

/// The insertion modes of the HTML standard, in its order.
enum class InsertionMode : std::uint32_t {
    Initial = 0,
    BeforeHtml = 1,
    BeforeHead = 2,
    InHead = 3,
    InHeadNoscript = 4,
    AfterHead = 5,
    InBody = 6,
    Text = 7,
    InTable = 8,
    InTableText = 9,
    InCaption = 10,
    InColumnGroup = 11,
    InTableBody = 12,
    InRow = 13,
    InCell = 14,
    InSelect = 15,
    InSelectInTable = 16,
    AfterBody = 17,
    InFrameset = 18,
    AfterFrameset = 19,
    AfterAfterBody = 20,
    AfterAfterFrameset = 21,
};

}  // namespace Parsers
