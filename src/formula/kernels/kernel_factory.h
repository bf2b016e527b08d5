#pragma once

#include <span>
#include <string_view>

#include "formula/function_table.h"
#include "formula/kernels/function_kernel.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {

/// Null for a function that is not calculated. Kernels hold no state, so all calls share one, which nobody owns.
const FunctionKernel* CreateFunctionKernel(const FunctionInfo& function);

/// The names of the functions that have a kernel, in the order of FunctionInfoTable.
std::span<const std::u16string_view> ListSupportedFunctions();

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
