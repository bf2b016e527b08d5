/*
 * Forwards power, sine and cosine to the C++ standard library, with angles taken in radians.
 */
#include "platform/mathematics.h"

#include <cmath>

namespace QuorvaneFilters::Platform {

double Pow(double base, double exponent) {
    return std::pow(base, exponent);
}

double Sin(double radians) {
    return std::sin(radians);
}

double Cos(double radians) {
    return std::cos(radians);
}

}  // namespace QuorvaneFilters::Platform
