// The functions that round to decimal places, to a multiple, or to an even or odd number. All is plain double
// arithmetic, so ROUND(1.005,2) is 1.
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

CalculationResult ToPlaces(const Arguments& arguments, const TwoNumberRules& rules, double (*round)(double)) {
    return WithTwoNumbers(arguments, rules, [round](double x, double places) {
        const double scale = Platform::Pow(10.0, std::trunc(places));
        return NumberResult(round(x * scale) / scale);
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
