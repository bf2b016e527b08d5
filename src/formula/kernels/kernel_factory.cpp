/*
 * Maps a row of FunctionInfoTable to the kernel that calculates it. The table of names and kernels
 * is written by hand in name order, and two arrays are derived from it at compile time: one with a
 * slot for each function id, and one with the bare names. A lookup at run time is therefore a
 * single array access, with no search and no allocation. Adding a kernel takes one row here, a
 * declaration in kernels.h and its name in FunctionInfoTable.
 */
#include "formula/kernels/kernel_factory.h"

#include <algorithm>
#include <array>

#include "common/name_table.h"
#include "formula/function_info_table.h"
#include "formula/kernels/kernels.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {
namespace {

// One constant object for each kernel class. It has static storage, so its address can stand in a
// constexpr table and stays valid for the whole run.
template <typename Kernel>
constexpr Kernel kInstance{};

struct KernelRow {
    std::u16string_view name;
    const FunctionKernel* kernel;
};

// Rows are ordered by code unit, which puts a dot and digits before letters: ISO.CEILING precedes
// ISODD, and ATAN2 precedes ATANH. The size is deduced, so the derived arrays grow with the rows.
constexpr auto kKernels = std::to_array<KernelRow>({
    {u"ABS", &kInstance<Abs>},
    {u"ACOS", &kInstance<ACos>},
    {u"ACOSH", &kInstance<ACosH>},
    {u"ADDRESS", &kInstance<Address>},
    {u"AND", &kInstance<And>},
    {u"ASIN", &kInstance<ASin>},
    {u"ASINH", &kInstance<ASinH>},
    {u"ATAN", &kInstance<ATan>},
    {u"ATAN2", &kInstance<ATan2>},
    {u"ATANH", &kInstance<ATanH>},
    {u"AVERAGE", &kInstance<Average>},
    {u"CEILING", &kInstance<Ceiling>},
    {u"CHOOSE", &kInstance<Choose>},
    {u"COLUMN", &kInstance<Column>},
    {u"COLUMNS", &kInstance<Columns>},
    {u"COMBIN", &kInstance<Combin>},
    {u"COS", &kInstance<Cos>},
    {u"COSH", &kInstance<CosH>},
    {u"COUNT", &kInstance<Count>},
    {u"COUNTA", &kInstance<CountA>},
    {u"COUNTBLANK", &kInstance<CountBlank>},
    {u"DEGREES", &kInstance<Degrees>},
    {u"ECMA.CEILING", &kInstance<EcmaCeiling>},
    {u"EVEN", &kInstance<Even>},
    {u"EXP", &kInstance<Exp>},
    {u"FACT", &kInstance<Fact>},
    {u"FACTDOUBLE", &kInstance<FactDouble>},
    {u"FALSE", &kInstance<False>},
    {u"FLOOR", &kInstance<Floor>},
    {u"GCD", &kInstance<Gcd>},
    {u"IF", &kInstance<If>},
    {u"INT", &kInstance<Int>},
    {u"ISBLANK", &kInstance<IsBlank>},
    {u"ISEVEN", &kInstance<IsEven>},
    {u"ISLOGICAL", &kInstance<IsLogical>},
    {u"ISNONTEXT", &kInstance<IsNonText>},
    {u"ISNUMBER", &kInstance<IsNumber>},
    {u"ISO.CEILING", &kInstance<IsoCeiling>},
    {u"ISODD", &kInstance<IsOdd>},
    {u"ISREF", &kInstance<IsRef>},
    {u"ISTEXT", &kInstance<IsText>},
    {u"LCM", &kInstance<Lcm>},
    {u"LN", &kInstance<Ln>},
    {u"LOG", &kInstance<Log>},
    {u"LOG10", &kInstance<Log10>},
    {u"MAX", &kInstance<Max>},
    {u"MAXA", &kInstance<MaxA>},
    {u"MIN", &kInstance<Min>},
    {u"MINA", &kInstance<MinA>},
    {u"MOD", &kInstance<Mod>},
    {u"MROUND", &kInstance<MRound>},
    {u"MULTINOMIAL", &kInstance<Multinomial>},
    {u"N", &kInstance<N>},
    {u"NA", &kInstance<Na>},
    {u"NOT", &kInstance<Not>},
    {u"ODD", &kInstance<Odd>},
    {u"OR", &kInstance<Or>},
    {u"PI", &kInstance<Pi>},
    {u"POWER", &kInstance<Power>},
    {u"PRODUCT", &kInstance<Product>},
    {u"QUOTIENT", &kInstance<Quotient>},
    {u"RADIANS", &kInstance<Radians>},
    {u"RAND", &kInstance<Rand>},
    {u"RANDBETWEEN", &kInstance<RandBetween>},
    {u"ROUND", &kInstance<Round>},
    {u"ROUNDDOWN", &kInstance<RoundDown>},
    {u"ROUNDUP", &kInstance<RoundUp>},
    {u"ROW", &kInstance<Row>},
    {u"ROWS", &kInstance<Rows>},
    {u"SERIESSUM", &kInstance<SeriesSum>},
    {u"SIGN", &kInstance<Sign>},
    {u"SIN", &kInstance<Sin>},
    {u"SINH", &kInstance<SinH>},
    {u"SQRT", &kInstance<Sqrt>},
    {u"SQRTPI", &kInstance<SqrtPi>},
    {u"SUM", &kInstance<Sum>},
    {u"SUMSQ", &kInstance<SumSq>},
    {u"SUMX2MY2", &kInstance<Sumx2my2>},
    {u"SUMX2PY2", &kInstance<Sumx2py2>},
    {u"SUMXMY2", &kInstance<Sumxmy2>},
    {u"TAN", &kInstance<Tan>},
    {u"TANH", &kInstance<TanH>},
    {u"TRUE", &kInstance<True>},
    {u"TRUNC", &kInstance<Trunc>},
    {u"TYPE", &kInstance<Type>},
});
// ListSupportedFunctions promises this order. Equal neighbours would pass the check, and the later
// one would win in kKernelsById, so give each name once.
static_assert(std::ranges::is_sorted(kKernels, {}, &KernelRow::name));

// A name that FunctionInfoTable does not have does not compile.
constexpr auto kKernelsById = [] {
    // The braces set every slot to null, which is what a function without a row here keeps.
    std::array<const FunctionKernel*, FunctionInfoTable.size()> byId{};
    // The distance from the start of the table is the same index that FunctionInfo::Id computes,
    // so the row at index 7 fills slot 7.
    for (const auto& [name, kernel] : kKernels)
        byId[FindSortedRow(FunctionInfoTable, name, &FunctionInfo::name) - FunctionInfoTable.data()] = kernel;
    return byId;
}();

// The names are copied out because a span needs them side by side, while in kKernels they
// alternate with the pointers.
constexpr auto kSupportedNames = [] {
    std::array<std::u16string_view, kKernels.size()> names;
    std::ranges::transform(kKernels, names.begin(), &KernelRow::name);
    return names;
}();

}  // namespace

// The argument must be an element of FunctionInfoTable itself, as FindFunction returns it. Id
// works from its address, so a copy of a row would give a meaningless index.
const FunctionKernel* CreateFunctionKernel(const FunctionInfo& function) {
    return kKernelsById[function.Id()];
}

std::span<const std::u16string_view> ListSupportedFunctions() {
    return kSupportedNames;
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
