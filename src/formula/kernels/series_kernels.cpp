// The functions that walk arrays element by element.
#include <algorithm>
#include <cmath>

#include "formula/kernels/kernels.h"
#include "platform/mathematics.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {
namespace {

/// The sum of the terms of those pairs that are two numbers. The arrays need the same size, but not the same shape.
CalculationResult SumOverPairs(const Arguments& arguments, double (*term)(double, double)) {
    // Must come first, since the lines below index both arguments.
    RequireCount(arguments, 2, 2);
    // A single number is not taken as an array of one element.
    if (arguments[0].Type() != ResultType::Array || arguments[1].Type() != ResultType::Array)
        return ValueError();
    // Equal counts also keep the index i valid for ys, as the loop is bounded by xs alone.
    if (arguments[0].ArrayElementCount() != arguments[1].ArrayElementCount())
        return ErrorResult(ErrorConstantID::NotAvailable);
    // Pairs are matched by position in row order: with 2×3 against 3×2, the fourth pair is row 2,
    // column 1 with row 2, column 2.
    const Arguments xs = FlattenArrayRows(arguments[0]);
    const Arguments ys = FlattenArrayRows(arguments[1]);
    // Stays empty until a numeric pair turns up, which tells a true sum of 0 from having nothing
    // to add; the latter gives DivisionError.
    std::optional<double> sum;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (IsNumeric(xs[i]) && IsNumeric(ys[i]))
            sum = sum.value_or(0.0) + term(xs[i].ToNumber(), ys[i].ToNumber());
    }
    return sum ? NumberResult(*sum) : DivisionError();
}

}  // namespace

// For {3,4} and {1,2} this is (9 - 1) + (16 - 4) = 20.
CalculationResult Sumx2my2::Calculate(const Arguments& arguments, const CellPosition&) const {
    return SumOverPairs(arguments, [](double x, double y) { return x * x - y * y; });
}

CalculationResult Sumx2py2::Calculate(const Arguments& arguments, const CellPosition&) const {
    return SumOverPairs(arguments, [](double x, double y) { return x * x + y * y; });
}

CalculationResult Sumxmy2::Calculate(const Arguments& arguments, const CellPosition&) const {
    return SumOverPairs(arguments, [](double x, double y) { return (x - y) * (x - y); });
}

// Adds coefficient × X^(FirstPower + k × PowerStep), with k counting from 0: X 2, first power 1,
// step 2 and coefficients {3,4} give 3 × 2 + 4 × 8 = 38.
CalculationResult SeriesSum::Calculate(const Arguments& arguments, const CellPosition&) const {
    enum Argument { X, FirstPower, PowerStep, Coefficients, ArgumentCount };
    RequireCount(arguments, ArgumentCount, ArgumentCount);
    // Coefficients is 3, so it also serves as the count of the leading arguments that must be
    // numeric. Coefficients without a source reference are refused.
    if (!std::ranges::all_of(arguments.first(Coefficients), IsNumeric) || arguments[Coefficients].source == nullptr)
        return ValueError();
    double sum = 0.0;
    double k = 0.0;
    for (const CalculationResult& coefficient : FlattenArrayRows(arguments[Coefficients])) {
        // An empty text is let through and still uses up its power, because k advances for it too.
        // Any other non-number fails the whole call.
        if (!IsNumeric(coefficient) && !coefficient.IsEmptyText())
            return ValueError();
        // Multiplying by k, rather than adding the step each time, keeps rounding errors from
        // piling up in the power.
        const double power = arguments[FirstPower].ToNumber() + k++ * arguments[PowerStep].ToNumber();
        sum += Platform::Pow(arguments[X].ToNumber(), power) * coefficient.ToNumber();
    }
    return NumberResult(sum);
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
