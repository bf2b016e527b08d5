// The functions that round to decimal places, to a multiple, or to an even or odd number. All is plain double
// arithmetic, so ROUND(1.005,2) is 1.
#include <algorithm>
#include <cmath>

#include "formula/kernels/kernels.h"
#include "platform/mathematics.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {
namespace {

double AwayFromZero(double x) {
    return x < 0.0 ? std::floor(x) : std::ceil(x);
}

double TowardZero(double x) {
    return std::trunc(x);
}

double ToNearest(double x) {
    return std::round(x);
}

/// round(x × 10^places) / 10^places. Where the product reaches 2^53 or is not finite, a step of 10^-places is less than
/// a unit in the last place of x: x has no digit there, and it stays as it is rather than come back through two more
/// roundings. Where 10^places is too large for a double, it is taken as two factors, so that a subnormal number still
/// rounds at 320 places. No double reaches half of 10^309, so that with fewer places than -308 nothing is left but 0.
/// ROUNDUP gives 0 there too, as spreadsheets do, rather than a multiple that no double can hold.
double RoundToPlaces(double x, double places, double (*round)(double)) {
    constexpr double kLargestPowerOfTen = 308.0;
    constexpr double kPastTheLastDigit = 0x1p53;
    if (places < -kLargestPowerOfTen)
        return 0.0;
    const double high = Platform::Pow(10.0, std::min(places, kLargestPowerOfTen));
    const double low = Platform::Pow(10.0, std::max(places - kLargestPowerOfTen, 0.0));
    const double scaled = x * high * low;
    if (!(std::fabs(scaled) < kPastTheLastDigit))
        return x;
    return round(scaled) / low / high;
}

/// More places than a double has digits leave x as it is, and a zero has no sign. A multiple beyond the largest double,
/// such as ROUND(1.7E308,-308), is infinite.
CalculationResult ToPlaces(const Arguments& arguments, const TwoNumberRules& rules, double (*round)(double)) {
    return WithTwoNumbers(arguments, rules, [round](double x, double places) {
        return NumberResult(WithoutSignedZero(RoundToPlaces(x, std::trunc(places), round)));
    });
}

/// Zero counts as positive.
bool SignsDiffer(double x, double step) {
    return (x < 0.0 && step >= 0.0) || (x >= 0.0 && step < 0.0);
}

CalculationResult CeilingOrZero(double x, double step) {
    return NumberResult(x == 0.0 || step == 0.0 ? 0.0 : std::ceil(x / step) * step);
}

double NearestMultiple(double x, double step) {
    constexpr double kTolerance = 1e-16;
    const double rest = std::fmod(std::fabs(x), step);
    if (rest == 0.0)
        return x;
    if (step == 0.0)
        return 0.0;
    const double half = std::fabs(step / 2.0);
    if (rest >= half || std::fabs(half - rest) < kTolerance)
        return step < 0.0 ? x + step + rest : x + step - rest;
    return std::copysign(std::fabs(x) - rest, step);
}

enum class Parity { Even, Odd };

CalculationResult ToParity(const Arguments& arguments, Parity wanted) {
    return WithOneNumber(arguments, Logicals::Accepted, [wanted](double x) {
        const double whole = AwayFromZero(x);
        const Parity parity = std::fmod(whole, 2.0) == 0.0 ? Parity::Even : Parity::Odd;
        return NumberResult(parity == wanted ? whole : whole + (x < 0.0 ? -1.0 : 1.0));
    });
}

}  // namespace

CalculationResult Round::Calculate(const Arguments& arguments, const CellPosition&) const {
    return ToPlaces(arguments, {}, ToNearest);
}

CalculationResult RoundDown::Calculate(const Arguments& arguments, const CellPosition&) const {
    return ToPlaces(arguments, {}, TowardZero);
}

CalculationResult RoundUp::Calculate(const Arguments& arguments, const CellPosition&) const {
    return ToPlaces(arguments, {}, AwayFromZero);
}

CalculationResult Trunc::Calculate(const Arguments& arguments, const CellPosition&) const {
    return ToPlaces(arguments, {.secondIfAbsent = 0.0}, TowardZero);
}

CalculationResult Ceiling::Calculate(const Arguments& arguments, const CellPosition&) const {
    return WithTwoNumbers(arguments, {}, [](double x, double step) {
        return SignsDiffer(x, step) ? NumberError() : NumberResult(std::ceil(x / step) * step);
    });
}

CalculationResult Floor::Calculate(const Arguments& arguments, const CellPosition&) const {
    return WithTwoNumbers(arguments, {}, [](double x, double step) {
        return SignsDiffer(x, step) ? NumberError() : NumberResult(std::floor(x / step) * step);
    });
}

CalculationResult EcmaCeiling::Calculate(const Arguments& arguments, const CellPosition&) const {
    return WithTwoNumbers(arguments, {}, [](double x, double step) {
        return x > 0.0 && step < 0.0 ? NumberError() : CeilingOrZero(x, step);
    });
}

CalculationResult IsoCeiling::Calculate(const Arguments& arguments, const CellPosition&) const {
    return WithTwoNumbers(arguments, {.secondIfAbsent = 1.0},
                          [](double x, double step) { return CeilingOrZero(x, std::fabs(step)); });
}

CalculationResult MRound::Calculate(const Arguments& arguments, const CellPosition&) const {
    return WithTwoNumbers(arguments, {.logicals = Logicals::Refused}, [](double x, double step) {
        return SignsDiffer(x, step) ? NumberError() : NumberResult(NearestMultiple(x, step));
    });
}

CalculationResult Even::Calculate(const Arguments& arguments, const CellPosition&) const {
    return ToParity(arguments, Parity::Even);
}

CalculationResult Odd::Calculate(const Arguments& arguments, const CellPosition&) const {
    return ToParity(arguments, Parity::Odd);
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
