#include "formula/function_table.h"

#include "common/name_table.h"
#include "formula/function_info_table.h"

namespace QuorvaneFilters::ExcelFormulas {

std::uint32_t FunctionInfo::Id() const {
    return static_cast<std::uint32_t>(this - FunctionInfoTable.data());
}

const FunctionInfo* FindFunction(std::u16string_view name) {
    return FindSortedRow(FunctionInfoTable, name, &FunctionInfo::name);
}

// A file stores each function that is newer than its format with the first prefix, and some with the second after it.
std::u16string_view ShownFunctionName(std::u16string_view stored) {
    constexpr std::u16string_view kStoredPrefixes[] = {u"_xlfn.", u"_xlws."};
    for (const std::u16string_view prefix : kStoredPrefixes) {
        if (stored.starts_with(prefix) && stored.size() > prefix.size() && StartsFunctionName(stored[prefix.size()]))
            stored.remove_prefix(prefix.size());
    }
    return stored;
}

}  // namespace QuorvaneFilters::ExcelFormulas
