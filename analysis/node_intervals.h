// f over a narrow interval of x in double intervals rounded outward, with Arb for the elementary
// functions only: the Gauss-Legendre rule's nodes, at a fraction of a complex ball evaluation.
#pragma once

#include <arb.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace analysis {

struct NodeInterval {
  double lo, hi;
};

// The next double below v (above for OneUp): a correctly rounded result moved outward, where
// std::nextafter's library call would cost more than the operation. NaN and -inf stay.
inline double OneDown(double v) {
  if (!(v > -std::numeric_limits<double>::infinity())) return v;
  if (v == 0) return -std::numeric_limits<double>::denorm_min();
  const auto bits = std::bit_cast<std::uint64_t>(v);
  return std::bit_cast<double>(v > 0 ? bits - 1 : bits + 1);
}

inline double OneUp(double v) {
  return -OneDown(-v);
}

// The operations of double intervals, each bound one double outward.
namespace interval {

inline NodeInterval Add(NodeInterval a, NodeInterval b) {
  return {OneDown(a.lo + b.lo), OneUp(a.hi + b.hi)};
}

inline NodeInterval Subtract(NodeInterval a, NodeInterval b) {
  return {OneDown(a.lo - b.hi), OneUp(a.hi - b.lo)};
}

inline NodeInterval Multiply(NodeInterval a, NodeInterval b) {
  const double p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  return {OneDown(std::min({p[0], p[1], p[2], p[3]})), OneUp(std::max({p[0], p[1], p[2], p[3]}))};
}

}  // namespace interval

// A double within 2u |result| + eta of x (u = 2^-53, eta the least subnormal): the top limb of
// the mantissa rounded, the rest dropped (Arb's own conversion goes through MPFR, which costs
// about a fifth of a node's evaluation).
double NearDouble(const arf_t x);

// Holds Arb's working values, set up once.
class NodeIntervals {
 public:
  NodeIntervals();
  ~NodeIntervals();
  NodeIntervals(const NodeIntervals&) = delete;
  NodeIntervals& operator=(const NodeIntervals&) = delete;

  // Whether f of CompiledFormula, at the current values of the other variables, has real values
  // on all of [x.lo, x.hi]; then `value` holds them all. False (`value` meaning nothing) where a
  // step leaves its domain, may meet a pole or leaves the doubles: the caller asks the ball
  // evaluators instead. The functions are Arb's at `precision` bits.
  bool Evaluate(NodeInterval& value, NodeInterval x, slong precision);

 private:
  arb_t argument_, result_, scratch_;
};

}  // namespace analysis
