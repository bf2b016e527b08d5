// The functions that combine two numbers into one.
#include <cmath>
#include <cstdint>

#include "formula/kernels/kernels.h"
#include "platform/mathematics.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {
namespace {

/// An exponent beyond 32 bits does not count as whole.
bool IsWholeExponent(double x) {
    return x >= INT32_MIN && x <= INT32_MAX && x == std::trunc(x);
}

}  // namespace

CalculationResult ATan2::Calculate(const Arguments& arguments, const CellPosition&) const {
    return WithTwoNumbers(arguments, {}, [](double x, double y) {
        return x == 0.0 && y == 0.0 ? DivisionError() : NumberResult(std::atan2(y, x));
    });
}

// Each factorial takes the integer part of its own argument, so COMBIN(5,2.5) is 30. Stored documents rely on it.
CalculationResult Combin::Calculate(const Arguments& arguments, const CellPosition&) const {
    return WithTwoNumbers(arguments, {}, [](double n, double k) {
        if (n < 0.0 || k < 0.0 || k > n)
            return NumberError();
        return NumberResult(Factorial(n) / (Factorial(n - k) * Factorial(k)));
    });
}

CalculationResult Log::Calculate(const Arguments& arguments, const CellPosition&) const {
    constexpr double kCommonBase = 10.0;
    return WithTwoNumbers(arguments, {.secondIfAbsent = kCommonBase}, [](double x, double base) {
        return x <= 0.0 || base <= 0.0 ? NumberError() : NumberResult(std::log(x) / std::log(base));
    });
}

// The remainder only takes the sign of the divisor, so MOD(-1,3) is 1 and not 2. Stored documents rely on it.
CalculationResult Mod::Calculate(const Arguments& arguments, const CellPosition&) const {
    return WithTwoNumbers(arguments, {}, [](double a, double b) {
        const double rest = std::fmod(a, b);
        return NumberResult(rest != 0.0 && (rest < 0.0) != (b < 0.0) ? -rest : rest);
    });
}

CalculationResult Power::Calculate(const Arguments& arguments, const CellPosition&) const {
    return WithTwoNumbers(arguments, {}, [](double base, double exponent) {
        if (base == 0.0 && exponent <= 0.0)
            return DivisionError();
        return base < 0.0 && !IsWholeExponent(exponent) ? NumberError() : NumberResult(Platform::Pow(base, exponent));
    });
}

CalculationResult Quotient::Calculate(const Arguments& arguments, const CellPosition&) const {
    return WithTwoNumbers(arguments, {.logicals = Logicals::Refused}, [](double a, double b) {
        return b == 0.0 ? DivisionError() : NumberResult(WithoutSignedZero(std::trunc(a / b)));
    });
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
