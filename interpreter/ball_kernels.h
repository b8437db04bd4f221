// The ball routine of each operator and formula function (internal to the interpreter): the
// enclosure of its results over intervals of its operands and the decoration of that step, with
// the point kernels' fault rules decided on the same doubles they would test.
#pragma once

#include <arb.h>

#include <array>
#include <limits>

#include "interpreter/ball_evaluator.h"

namespace interpreter::ball {

// A closed interval of doubles holding both the real values of a subformula and the values
// the point evaluator computes for it. Infinite ends mean "unbounded": lo is never +infinity,
// hi never -infinity, and an interval with an infinite end only follows a PossiblyUndefined
// step. The stack holds these rather than Arb's balls, whose radius is rounded up: the ball
// of [0, 0.7] reaches below 0, where a domain rule such as sqrt's would refuse it.
struct Interval {
  double lo;
  double hi;
};

inline constexpr Interval kWholeLine = {-std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::infinity()};

// What one routine returns.
struct Step {
  Interval value;
  Decoration decoration;
  bool nowhereDefined = false;  // every operand value of the step is outside its domain
};

using ArbFunction = void (*)(arb_t, const arb_t, slong);

// One value of an elementary function or power, as Bounds gave it: at a double, or over an
// interval of a few doubles.
struct Remembered {
  ArbFunction function = nullptr;  // none for a power
  Interval argument{0, 0};         // the base for a power
  double exponent = 0;
  Interval value{0, 0};
};

// Arb's working values, initialised once per evaluator and reused by every routine.
class Workspace {
 public:
  Workspace();
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  arb_t argument;
  arb_t exponent;
  arb_t result;
  arb_t twoOverPi;  // at the precision of the phase tests
  arf_t lower;
  arf_t upper;
  arf_t term;
  arf_t factor;
  // The last values at doubles: a proof evaluates F over an interval and then at its ends,
  // where the same functions meet the same doubles again.
  std::array<Remembered, 8> remembered;
  unsigned nextRemembered = 0;
  // sin, cos and exp over an interval from their value at one end and a bound on how fast
  // they change: wider, but one value fewer (BallEvaluator::EvaluateFromOneEnd).
  bool fromOneEnd = false;
};

// arf_get_d for FLOOR and CEIL, faster where the result is a normal double.
double ToDouble(const arf_t x, arf_rnd_t direction);

// The doubles around a finite ball, as arb_get_lbound_arf and arb_get_ubound_arf rounded to
// doubles give them, faster in the common case; lower and upper are working values.
Interval BallBounds(const arb_t ball, arf_t lower, arf_t upper);

// (a -- -a), exact.
inline Interval Negate(Interval a) {
  return {-a.hi, -a.lo};
}

// The operators of CURVIMO_OPERATOR_LIST (interpreter/program.h): a op b over the intervals.
Step Add(Interval a, Interval b, Workspace& w);
Step Subtract(Interval a, Interval b, Workspace& w);
Step Multiply(Interval a, Interval b, Workspace& w);
Step Divide(Interval a, Interval b, Workspace& w);
Step Power(Interval base, Interval exponent, Workspace& w);

// The functions of CURVIMO_FUNCTION_LIST (interpreter/function_list.h), each widened by the
// `ulps` of its row.
Step Abs(Interval x, int ulps, Workspace& w);
Step Cos(Interval x, int ulps, Workspace& w);
Step Ln(Interval x, int ulps, Workspace& w);
Step Log10(Interval x, int ulps, Workspace& w);
Step Cosh(Interval x, int ulps, Workspace& w);
Step Sin(Interval x, int ulps, Workspace& w);
Step Sinh(Interval x, int ulps, Workspace& w);
Step Sqrt(Interval x, int ulps, Workspace& w);
Step Tan(Interval x, int ulps, Workspace& w);
Step Tanh(Interval x, int ulps, Workspace& w);
Step Acos(Interval x, int ulps, Workspace& w);
Step Asin(Interval x, int ulps, Workspace& w);
Step Atan(Interval x, int ulps, Workspace& w);
Step Cotan(Interval x, int ulps, Workspace& w);
Step Exp(Interval x, int ulps, Workspace& w);

}  // namespace interpreter::ball
