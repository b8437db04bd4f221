// The arithmetic of each operator instruction on one pair of values, shared by the point and the
// block evaluator (internal to the interpreter); the functions' kernels are their checked math
// routines in interpreter/math_inline.h.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "interpreter/math_inline.h"
#include "interpreter/status_table.h"

namespace interpreter::kernel {

// Below this magnitude a computed product or quotient is far from the 10^306 limit of the
// log10 rule, so the rule cannot refuse it and its two logarithms are skipped.
constexpr double kMagnitudeLimit = 0x1p1015;

// The log10 rule of products, for operands whose product reached kMagnitudeLimit.
inline bool ProductTooLarge(double a, double b) {
  return a != 0 && b != 0 && std::trunc(std::log10(std::fabs(a)) + std::log10(std::fabs(b))) > 305;
}

// The log10 rule of quotients, for non-zero operands.
inline bool QuotientTooLarge(double a, double b) {
  return std::trunc(std::log10(std::fabs(a)) - std::log10(std::fabs(b))) > 305;
}

// An operator whose faults are status codes of its own, described by its Rule: Value(a, b) is
// the plain result, NearLimit(a, b, value) tells where the exact rule must look, and
// Fault(a, b) is that rule (0 when the value stands). The block evaluator runs Value and
// NearLimit over a whole block and Apply only on the lanes near a limit.
template <typename Rule>
struct CodedOperator {
  // 0 with a op b in `result`, or the fault code (and `result` untouched).
  static std::int32_t Apply(double a, double b, double& result) {
    const double value = Rule::Value(a, b);
    if (Rule::NearLimit(a, b, value)) {
      if (const std::int32_t fault = Rule::Fault(a, b); fault != 0) return fault;
    }
    result = value;
    return status::kNoFault;
  }
};

// Sums are not guarded by a rule; an infinite or invalid one is an overflow.
struct SumRule {
  static bool NearLimit(double, double, double sum) { return !(std::fabs(sum) <= DBL_MAX); }
  static std::int32_t Fault(double, double) { return status::kOverflow; }
};

struct Add : SumRule, CodedOperator<Add> {
  static double Value(double a, double b) { return a + b; }
};

struct Subtract : SumRule, CodedOperator<Subtract> {
  static double Value(double a, double b) { return a - b; }
};

struct Multiply : CodedOperator<Multiply> {
  static double Value(double a, double b) { return a * b; }
  static bool NearLimit(double, double, double product) {
    return std::fabs(product) >= kMagnitudeLimit;
  }
  static std::int32_t Fault(double a, double b) {
    return ProductTooLarge(a, b) ? status::kOverflow : status::kNoFault;
  }
};

struct Divide : CodedOperator<Divide> {
  // A zero dividend gives 0.0 whatever the divisor's sign; a zero divisor is refused below.
  static double Value(double a, double b) { return a == 0 ? 0.0 : a / b; }
  // Bitwise "or", so that a block's loop stays free of branches.
  static bool NearLimit(double, double b, double quotient) {
    return (b == 0) | (std::fabs(quotient) >= kMagnitudeLimit);
  }
  static std::int32_t Fault(double a, double b) {
    return b == 0 || QuotientTooLarge(a, b) ? status::kDivideProblem : status::kNoFault;
  }
};

// Powers go through the checked math layer, whose MathErrorHook leaves a fault in ProgramStatus.
struct Power {
  static std::int32_t Apply(double a, double b, double& result) {
    result = math::Power(a, b);
    return ProgramStatus;
  }
};

inline double Negate(double a) {
  return -a;
}

}  // namespace interpreter::kernel
