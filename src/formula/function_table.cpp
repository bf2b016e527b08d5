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

}  // namespace QuorvaneFilters::ExcelFormulas
