// The derivative over balls: runs the code of CompiledFormula for a whole interval of x in
// forward mode, a (value, derivative) pair of Arb balls per stack position, and returns an
// enclosure of f' there; to second order a jet (f, f', f'') per position, for f' and f''.
#pragma once

#include <memory>

namespace interpreter {

// [lo, hi] holds f'(x) for every x of the interval where the real f is differentiable, and
// both one-sided derivatives where it only has them (abs at 0). The ends are doubles rounded
// outward; the whole line when some step is not differentiable on the interval or Arb could
// not bound it (a pole, a domain edge, sqrt at 0).
struct SlopeEnclosure {
  double lo;
  double hi;
  // f' is continuous on the interval: the enclosure is finite and every step is continuously
  // differentiable on its operands (abs only away from 0, or of a constant). A decoration of f'
  // to pair with the ball evaluator's of f.
  bool continuous = false;
};

// f' and f'' over an interval. `curvature` holds f''(x) for every x of the interval; it is
// finite only where every step of the code is analytic on a neighbourhood of the interval (its
// operands inside the step's open domain, abs's away from 0), so that f' there is analytic too
// and f'' excluding 0 makes f' strictly monotone a little beyond both ends.
struct SecondOrderEnclosure {
  SlopeEnclosure slope;      // f', as Evaluate encloses it, though rounded along other steps
  SlopeEnclosure curvature;  // f''
};

namespace slope {
class Workspace;
}

// Holds Arb's working pairs and jets, set up once; an evaluation allocates nothing of its own. It
// says nothing of the point evaluator's faults: pair it with the ball evaluator's decoration.
class BallDerivative {
 public:
  BallDerivative();
  ~BallDerivative();
  BallDerivative(const BallDerivative&) = delete;
  BallDerivative& operator=(const BallDerivative&) = delete;

  // f' over [xLo, xHi] at the current values of the other variables. Changes neither
  // ProgramStatus nor any variable. An end that is NaN or infinite, or xLo > xHi, gives the
  // whole line.
  SlopeEnclosure Evaluate(double xLo, double xHi);
  // f' and f'' over [xLo, xHi] in one pass, as Evaluate; both the whole line where the code is
  // not twice differentiable on the interval.
  SecondOrderEnclosure EvaluateSecondOrder(double xLo, double xHi);

 private:
  std::unique_ptr<slope::Workspace> workspace_;
};

}  // namespace interpreter
