// Inline fast paths of the checked math layer, one routine per formula function and the power,
// shared by the point and block evaluators (not for use outside the interpreter). Failures are
// classified from the arguments and the result, never from errno or floating-point flags, and
// leave through ReportMathFault.
#pragma once

#include <cfloat>
#include <cmath>

#include "interpreter/function_list.h"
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

// Whether sin, cos, tan and cotan still know the phase of x (false for NaN too).
inline bool KeepsPhase(double x) {
  return std::fabs(x) <= kReductionLimit;
}

// A logarithm's argument in (0, DBL_MAX].
inline bool InLogarithmDomain(double x) {
  return x > 0 && x <= DBL_MAX;
}

// A square root's argument in [0, DBL_MAX].
inline bool InSquareRootDomain(double x) {
  return x >= 0 && x <= DBL_MAX;
}

// An arc cosine's or arc sine's argument in [-1, 1].
inline bool InArcDomain(double x) {
  return std::fabs(x) <= 1;
}

// A periodic function's argument without phase: NaN is a domain error, else a total loss.
[[gnu::cold, gnu::noinline]] double ReportLostPhase(int function, double argument);

// A logarithm's argument outside its domain: 0 is a singularity, infinity an overflow, anything
// else (negative or NaN) a domain error.
[[gnu::cold, gnu::noinline]] double ReportLogarithmFault(int function, double argument);

// The checked routines of interpreter/function_list.h, in list order.

inline double Abs(double x) {
  return Checked(std::fabs(x), kAbs, x);
}

inline double Cos(double x) {
  return KeepsPhase(x) ? std::cos(x) : ReportLostPhase(kCos, x);
}

inline double Ln(double x) {
  return InLogarithmDomain(x) ? std::log(x) : ReportLogarithmFault(kLn, x);
}

inline double Log10(double x) {
  return InLogarithmDomain(x) ? std::log10(x) : ReportLogarithmFault(kLog10, x);
}

inline double Cosh(double x) {
  return Checked(std::cosh(x), kCosh, x);
}

inline double Sin(double x) {
  return KeepsPhase(x) ? std::sin(x) : ReportLostPhase(kSin, x);
}

inline double Sinh(double x) {
  return Checked(std::sinh(x), kSinh, x);
}

inline double Sqrt(double x) {
  if (!InSquareRootDomain(x)) return Checked(std::sqrt(x), kSqrt, x);
  return std::sqrt(x);
}

inline double Tan(double x) {
  return KeepsPhase(x) ? std::tan(x) : ReportLostPhase(kTan, x);
}

inline double Tanh(double x) {
  return Checked(std::tanh(x), kTanh, x);
}

inline double Acos(double x) {
  return InArcDomain(x) ? std::acos(x) : ReportMathFault(kDomainError, kAcos, x, 0);
}

inline double Asin(double x) {
  return InArcDomain(x) ? std::asin(x) : ReportMathFault(kDomainError, kAsin, x, 0);
}

inline double Atan(double x) {
  return Checked(std::atan(x), kAtan, x);
}

inline double Cotan(double x) {
  if (!KeepsPhase(x)) return ReportLostPhase(kCotan, x);
  if (x == 0) return ReportMathFault(kDomainError, kCotan, x, 0);
  return Checked(1.0 / std::tan(x), kCotan, x);
}

inline double Exp(double x) {
  const double r = std::exp(x);
  if (r >= DBL_MIN && r <= DBL_MAX) return r;
  if (std::isnan(r)) return ReportMathFault(kDomainError, kExp, x, 0);
  return ReportMathFault(r > 1 ? kOverflowError : kUnderflowError, kExp, x, 0);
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
