// The functions of the system's C library for which <cmath> cannot be trusted in every build. MinGW puts its own in
// their place: its pow multiplies step by step, so that 10^-2 is not 0.01 and ROUNDUP(1000,-2) comes out as 1100, and
// its sin and cos lose all their digits for a large angle.
#pragma once

namespace QuorvaneFilters::Platform {

double Pow(double base, double exponent);
double Sin(double radians);
double Cos(double radians);

}  // namespace QuorvaneFilters::Platform
