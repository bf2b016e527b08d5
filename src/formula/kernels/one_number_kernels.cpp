// The functions that take one number and return one.
#include <cmath>

#include "formula/kernels/kernels.h"
#include "platform/mathematics.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {
namespace {

// Lets every double through, NaN and the infinities included, for functions that need no domain
// check.
bool IsAny(double) {
    return true;
}

// Zero is outside, since both logarithms would give minus infinity there. NaN fails this
// comparison, as it does in the other comparing predicates, and so ends as an error.
bool IsPositive(double x) {
    return x > 0.0;
}

// Negative zero passes, because -0.0 >= 0.0 holds. A fraction such as -0.5 is refused, although
// its integer part is 0.
bool IsNotNegative(double x) {
    return x >= 0.0;
}

bool IsAtLeastOne(double x) {
    return x >= 1.0;
}

bool IsWithinOne(double x) {
    return std::fabs(x) <= 1.0;
}

// The check runs on the number that WithOneNumber hands over, before the function is called, so
// the function never sees a value outside its domain: ACOS(2) fails IsWithinOne and gives
// NumberError without reaching std::acos. Both callbacks are plain function pointers, so a lambda
// passed here can't capture anything.
CalculationResult OfOneNumber(const Arguments& arguments, bool (*isInDomain)(double), double (*function)(double),
                              Logicals logicals = Logicals::Accepted) {
    return WithOneNumber(arguments, logicals,
                         [=](double x) { return isInDomain(x) ? NumberResult(function(x)) : NumberError(); });
}

// Multiplies the integer part by every second number below it, down to 1 or 2: 7.9 gives 7 × 5 × 3
// × 1 = 105, and 6 gives 6 × 4 × 2 = 48. For 0 the loop doesn't run and the empty product 1 is the
// answer.
double DoubleFactorial(double x) {
    double product = 1.0;
    double factor = std::trunc(x);
    // The finiteness test is what ends the loop for huge arguments. At 1e300, subtracting 2 leaves
    // the factor unchanged, so it would never reach 0, but the product overflows to infinity on
    // the second pass and stops it.
    while (factor > 0.0 && std::isfinite(product)) {
        product *= factor;
        factor -= 2.0;
    }
    return product;
}

constexpr double kDegreesOfPi = 180.0;
// Differs from the true 57.29577951308 from the eighth decimal on, so a more exact value would
// change what DEGREES returns.
constexpr double kDegreesPerRadian = 57.29577950560105;  // Of kPi, not of the true pi.

}  // namespace

CalculationResult Abs::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, [](double x) { return std::fabs(x); });
}

CalculationResult ACos::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsWithinOne, [](double x) { return std::acos(x); });
}

CalculationResult ACosH::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAtLeastOne, [](double x) { return std::acosh(x); });
}

CalculationResult ASin::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsWithinOne, [](double x) { return std::asin(x); });
}

CalculationResult ASinH::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, [](double x) { return std::asinh(x); });
}

CalculationResult ATan::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, [](double x) { return std::atan(x); });
}

CalculationResult ATanH::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsWithinOne, [](double x) { return std::atanh(x); });
}

CalculationResult Cos::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, Platform::Cos);
}

CalculationResult CosH::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, [](double x) { return std::cosh(x); });
}

CalculationResult Degrees::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, [](double x) { return x * kDegreesPerRadian; });
}

CalculationResult Exp::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, [](double x) { return std::exp(x); });
}

// The sign is tested before Factorial takes the integer part, so FACT(-0.5) is an error and not
// FACT(0).
CalculationResult Fact::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsNotNegative, Factorial);
}

// Passes Logicals::Refused, as SQRTPI does; the other functions here keep the default, Accepted.
CalculationResult FactDouble::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsNotNegative, DoubleFactorial, Logicals::Refused);
}

// Rounds down, not toward zero: -2.5 becomes -3, where TRUNC gives -2. The sign of zero is removed
// first because std::floor keeps it, and -0.0 is the one input that would give -0.0.
CalculationResult Int::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, [](double x) { return std::floor(WithoutSignedZero(x)); });
}

CalculationResult Ln::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsPositive, [](double x) { return std::log(x); });
}

CalculationResult Log10::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsPositive, [](double x) { return std::log10(x); });
}

// Uses the same kPi that the factor in DEGREES is built on, so the two undo each other up to
// rounding.
CalculationResult Radians::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, [](double x) { return x * kPi / kDegreesOfPi; });
}

// Both zeros fail the two comparisons and give a plain 0.0.
CalculationResult Sign::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, [](double x) { return x > 0.0 ? 1.0 : x < 0.0 ? -1.0 : 0.0; });
}

CalculationResult Sin::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, Platform::Sin);
}

CalculationResult SinH::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, [](double x) { return std::sinh(x); });
}

CalculationResult Sqrt::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsNotNegative, [](double x) { return std::sqrt(x); });
}

// The domain check sees x itself, before the multiplication; as kPi is positive, the product has
// the same sign.
CalculationResult SqrtPi::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(
        arguments, IsNotNegative, [](double x) { return std::sqrt(x * kPi); }, Logicals::Refused);
}

CalculationResult Tan::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, [](double x) { return std::tan(x); });
}

CalculationResult TanH::Calculate(const Arguments& arguments, const CellPosition&) const {
    return OfOneNumber(arguments, IsAny, [](double x) { return std::tanh(x); });
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
