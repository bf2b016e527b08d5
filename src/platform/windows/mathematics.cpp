#include "platform/mathematics.h"

// The C runtime's entries in the import table. The plain names would bind to the compiler's substitutes.
extern "C" {
extern double (*const kRuntimePow)(double, double) __asm__("__imp_pow");
extern double (*const kRuntimeSin)(double) __asm__("__imp_sin");
extern double (*const kRuntimeCos)(double) __asm__("__imp_cos");
}

namespace QuorvaneFilters::Platform {

double Pow(double base, double exponent) {
    return kRuntimePow(base, exponent);
}

double Sin(double radians) {
    return kRuntimeSin(radians);
}

double Cos(double radians) {
    return kRuntimeCos(radians);
}

}  // namespace QuorvaneFilters::Platform
