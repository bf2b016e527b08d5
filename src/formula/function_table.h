#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/ascii.h"

namespace QuorvaneFilters::ExcelFormulas {

enum class FunctionResultKind : std::uint8_t { Number, Text, Logical, Array, Error, Reference, Any, ReferenceOrValue };

/// A row of FunctionInfoTable.
struct FunctionInfo {
    static constexpr std::int32_t kUnchecked = -1;
    static constexpr std::int32_t kUnbounded = INT32_MAX;

    /// True for any count when the row carries none.
    constexpr bool Takes(std::size_t count) const {
        return minArgs == kUnchecked ||
               (count >= static_cast<std::size_t>(minArgs) && count <= static_cast<std::size_t>(maxArgs));
    }

    /// The row's index.
    std::uint32_t Id() const;

    std::u16string_view name;
    FunctionResultKind resultKind;
    std::int32_t minArgs = kUnchecked;
    std::int32_t maxArgs = kUnchecked;
};

/// The row with exactly that name, or null: names are upper case.
const FunctionInfo* FindFunction(std::u16string_view name);

/// True for what may begin the name of a call: a letter, or the underscore of _xll.ADDIN and _xlfn.XOR.
constexpr bool StartsFunctionName(char16_t c) {
    return IsAsciiLetter(c) || c == u'_';
}

/// The name without the prefixes that a workbook file stores before the functions that are newer than the file
/// format's first edition (_xlfn.XOR, _xlfn._xlws.SORT): the name as the spreadsheet shows it. A prefix is only
/// dropped where the name of a function follows it, so _xlfn.(1) and _xlfn.2ROW() keep theirs.
std::u16string_view ShownFunctionName(std::u16string_view stored);

}  // namespace QuorvaneFilters::ExcelFormulas
