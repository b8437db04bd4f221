// Inline fast paths of the checked math layer, shared by the point and block evaluators (not
// for use outside the interpreter). Failures are classified from the arguments and the result,
// never from errno or floating-point flags, and leave through ReportMathFault.
#pragma once

#include <cfloat>
#include <cmath>

#include "interpreter/interp.h"
#include "interpreter/math_layer.h"

namespace interpreter::math {

// Beyond this magnitude sin, cos, tan and cotan have lost their whole phase.
constexpr double kReductionLimit = 3.14159265358979323846 * 4503599627370496.0;  // pi * 2^52

// Builds the fault, calls MathErrorHook and returns the result it chose.
[[gnu::cold, gnu::noinline]] double ReportMathFault(int kind, int function, double argument,
                                                    double exponent);

// A non-finite result of finite-looking work: NaN is a domain error, infinity an overflow.
[[gnu::cold, gnu::noinline]] double ReportNonFinite(int function, double argument, double result);

inline bool InNormalRange(double r) {
  const double a = std::fabs(r);
  return a >= DBL_MIN && a <= DBL_MAX;
}

inline double Checked(double r, int function, double x) {
  return std::fabs(r) <= DBL_MAX ? r : ReportNonFinite(function, x, r);
}

inline double Periodic(int function, double x) {
  if (!(std::fabs(x) <= kReductionLimit)) {
    return ReportMathFault(std::isnan(x) ? kDomainError : kTotalLossError, function, x, 0);
  }
  switch (function) {
    case kSin:
      return std::sin(x);
    case kCos:
      return std::cos(x);
    case kTan:
      return std::tan(x);
    default:
      if (x == 0) return ReportMathFault(kDomainError, function, x, 0);
      return Checked(1.0 / std::tan(x), function, x);
  }
}

inline double Logarithm(int function, double x) {
  if (!(x > 0 && x <= DBL_MAX)) {
    if (x == 0) return ReportMathFault(kSingularityError, function, x, 0);
    if (!(x > 0)) return ReportMathFault(kDomainError, function, x, 0);
    return ReportMathFault(kOverflowError, function, x, 0);  // infinity
  }
  return function == kLn ? std::log(x) : std::log10(x);
}

inline double Exp(double x) {
  const double r = std::exp(x);
  if (r >= DBL_MIN && r <= DBL_MAX) return r;
  if (std::isnan(r)) return ReportMathFault(kDomainError, kExp, x, 0);
  return ReportMathFault(r > 1 ? kOverflowError : kUnderflowError, kExp, x, 0);
}

// Function number 1 to 15 applied to x.
inline double Function(int number, double x) {
  switch (number) {
    case kAbs:
      return Checked(std::fabs(x), number, x);
    case kCos:
    case kSin:
    case kTan:
    case kCotan:
      return Periodic(number, x);
    case kLn:
    case kLog10:
      return Logarithm(number, x);
    case kCosh:
      return Checked(std::cosh(x), number, x);
    case kSinh:
      return Checked(std::sinh(x), number, x);
    case kSqrt:
      if (!(x >= 0 && x <= DBL_MAX)) return Checked(std::sqrt(x), number, x);
      return std::sqrt(x);
    case kTanh:
      return Checked(std::tanh(x), number, x);
    case kAcos:
    case kAsin:
      if (!(std::fabs(x) <= 1)) return ReportMathFault(kDomainError, number, x, 0);
      return number == kAcos ? std::acos(x) : std::asin(x);
    case kAtan:
      return Checked(std::atan(x), number, x);
    default:
      return Exp(x);
  }
}

// The result of a power outside the normal range: an exact 0 of a zero base is fine; NaN is a
// domain error, infinity an overflow, anything smaller an underflow.
[[gnu::cold, gnu::noinline]] double ClassifyPower(double base, double exponent, double r);

// base ^ exponent. A square is computed as a product (the very value every path gives) and
// needs no domain test.
inline double Power(double base, double exponent) {
  if (exponent == 2) {
    const double square = base * base;
    return InNormalRange(square) ? square : ClassifyPower(base, exponent, square);
  }
  if (base < 0 && exponent != std::trunc(exponent)) {
    return ReportMathFault(kDomainError, 0, base, exponent);
  }
  if (base == 0 && exponent < 0) return ReportMathFault(kSingularityError, 0, base, exponent);
  const double r = std::pow(base, exponent);
  return InNormalRange(r) ? r : ClassifyPower(base, exponent, r);
}

}  // namespace interpreter::math
