// The 85 kernels, under the files that define them. Each is nothing but its Calculate, and IF and CHOOSE also say
// which arguments they read.
#pragma once

#include "formula/kernels/function_kernel.h"

// Leaves the semicolon to the place of use. The class inherits the ChosenArguments that returns an
// empty list, so all its arguments are evaluated. It has no data members, which lets
// kernel_factory.cpp create it as a constant. The base destructor is protected, so a kernel cannot
// be deleted through a FunctionKernel pointer.
#define QV_DECLARE_KERNEL(Class)                                                                          \
    class Class final : public FunctionKernel {                                                           \
    public:                                                                                               \
        CalculationResult Calculate(const Arguments& arguments, const CellPosition& cell) const override; \
    }

/// A kernel that evaluates only the arguments that its first one chooses.
#define QV_DECLARE_CHOOSING_KERNEL(Class)                                                                 \
    class Class final : public FunctionKernel {                                                           \
    public:                                                                                               \
        CalculationResult Calculate(const Arguments& arguments, const CellPosition& cell) const override; \
        std::vector<bool> ChosenArguments(const CalculationResult&, std::size_t count) const override;    \
    }

namespace QuorvaneFilters::ExcelFormulas::Calculation {

// one_number_kernels.cpp
QV_DECLARE_KERNEL(Abs);
QV_DECLARE_KERNEL(ACos);
QV_DECLARE_KERNEL(ACosH);
QV_DECLARE_KERNEL(ASin);
QV_DECLARE_KERNEL(ASinH);
QV_DECLARE_KERNEL(ATan);
QV_DECLARE_KERNEL(ATanH);
QV_DECLARE_KERNEL(Cos);
QV_DECLARE_KERNEL(CosH);
QV_DECLARE_KERNEL(Degrees);
QV_DECLARE_KERNEL(Exp);
QV_DECLARE_KERNEL(Fact);
QV_DECLARE_KERNEL(FactDouble);
QV_DECLARE_KERNEL(Int);
QV_DECLARE_KERNEL(Ln);
QV_DECLARE_KERNEL(Log10);
QV_DECLARE_KERNEL(Radians);
QV_DECLARE_KERNEL(Sign);
QV_DECLARE_KERNEL(Sin);
QV_DECLARE_KERNEL(SinH);
QV_DECLARE_KERNEL(Sqrt);
QV_DECLARE_KERNEL(SqrtPi);
QV_DECLARE_KERNEL(Tan);
QV_DECLARE_KERNEL(TanH);

// two_number_kernels.cpp
QV_DECLARE_KERNEL(ATan2);
QV_DECLARE_KERNEL(Combin);
QV_DECLARE_KERNEL(Log);
QV_DECLARE_KERNEL(Mod);
QV_DECLARE_KERNEL(Power);
QV_DECLARE_KERNEL(Quotient);

// rounding_kernels.cpp
QV_DECLARE_KERNEL(Round);
QV_DECLARE_KERNEL(RoundDown);
QV_DECLARE_KERNEL(RoundUp);
QV_DECLARE_KERNEL(Trunc);
QV_DECLARE_KERNEL(Ceiling);
QV_DECLARE_KERNEL(Floor);
QV_DECLARE_KERNEL(EcmaCeiling);
QV_DECLARE_KERNEL(IsoCeiling);
QV_DECLARE_KERNEL(MRound);
QV_DECLARE_KERNEL(Even);
QV_DECLARE_KERNEL(Odd);

// aggregate_kernels.cpp
QV_DECLARE_KERNEL(Sum);
// Stricter than Sum: a text or logical given directly is #VALUE!, while inside an array it is
// passed over.
QV_DECLARE_KERNEL(SumSq);
// Also multiplies logicals and number texts found in a range, which Sum leaves out.
QV_DECLARE_KERNEL(Product);
QV_DECLARE_KERNEL(Average);
QV_DECLARE_KERNEL(Max);
QV_DECLARE_KERNEL(Min);
// Shares its whole calculation with Max, as MinA does with Min, so a change to the reading rule
// reaches all four.
QV_DECLARE_KERNEL(MaxA);
QV_DECLARE_KERNEL(MinA);
QV_DECLARE_KERNEL(Count);
QV_DECLARE_KERNEL(CountA);
// Takes exactly one argument, which must come from a reference; otherwise the result is #VALUE!.
QV_DECLARE_KERNEL(CountBlank);
QV_DECLARE_KERNEL(Gcd);
QV_DECLARE_KERNEL(Lcm);
// Accepts ranges, unlike Gcd and Lcm, but every value in them must be a number.
QV_DECLARE_KERNEL(Multinomial);

// series_kernels.cpp
QV_DECLARE_KERNEL(Sumx2my2);
QV_DECLARE_KERNEL(Sumx2py2);
QV_DECLARE_KERNEL(Sumxmy2);
QV_DECLARE_KERNEL(SeriesSum);

// logic_kernels.cpp
QV_DECLARE_KERNEL(True);
QV_DECLARE_KERNEL(False);
// Ignores its arguments, even their number.
QV_DECLARE_KERNEL(Na);
QV_DECLARE_KERNEL(Not);
QV_DECLARE_KERNEL(And);
QV_DECLARE_KERNEL(Or);
// For both choosing kernels, ChosenArguments and Calculate must agree on what is picked, or
// Calculate would read an argument that was never evaluated and see it as omitted. They share one
// helper for this: IfBranch here, ChoiceAt for Choose.
QV_DECLARE_CHOOSING_KERNEL(If);
QV_DECLARE_CHOOSING_KERNEL(Choose);
// Relies on the same classification as Type, so a value that Type calls text gives 0 here.
QV_DECLARE_KERNEL(N);
QV_DECLARE_KERNEL(Type);
QV_DECLARE_KERNEL(IsRef);
QV_DECLARE_KERNEL(IsBlank);
QV_DECLARE_KERNEL(IsText);
// The exact opposite of IsText; an empty text counts as non-text.
QV_DECLARE_KERNEL(IsNonText);
QV_DECLARE_KERNEL(IsNumber);
QV_DECLARE_KERNEL(IsLogical);
QV_DECLARE_KERNEL(IsEven);
QV_DECLARE_KERNEL(IsOdd);

// reference_kernels.cpp
QV_DECLARE_KERNEL(Address);
QV_DECLARE_KERNEL(Row);
QV_DECLARE_KERNEL(Column);
QV_DECLARE_KERNEL(Rows);
QV_DECLARE_KERNEL(Columns);
QV_DECLARE_KERNEL(Pi);
QV_DECLARE_KERNEL(Rand);
QV_DECLARE_KERNEL(RandBetween);

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation

#undef QV_DECLARE_KERNEL
#undef QV_DECLARE_CHOOSING_KERNEL
