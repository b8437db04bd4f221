// The complex ball evaluator: runs the code of CompiledFormula over a complex ball of x with
// Arb's acb arithmetic, each function by its analytic extension, for the rigorous integration
// of f along the real line.
#pragma once

#include <acb.h>

#include <memory>

namespace interpreter {

namespace complex_ball {
struct State;
}

// Holds Arb's working values, set up once; an evaluation allocates nothing of its own.
//
// On a real ball (an exact zero imaginary part) the result encloses f's real values there and
// is not finite where the point evaluator may fault for a reason of f's own: outside a domain,
// at a pole, past the doubles. With `analytic` set the result is finite only where f is
// holomorphic on the whole ball: the real-analytic extensions (abs as +z or -z, the principal
// branches of sqrt, ln, the arcs and the powers) give up where the ball touches their cut.
class ComplexBallEvaluator {
 public:
  ComplexBallEvaluator();
  ~ComplexBallEvaluator();
  ComplexBallEvaluator(const ComplexBallEvaluator&) = delete;
  ComplexBallEvaluator& operator=(const ComplexBallEvaluator&) = delete;

  // f over the ball x into `result` at `precision` bits, the other variables at their current
  // values. Changes neither ProgramStatus nor any variable. Returns whether the result is
  // finite.
  bool Evaluate(acb_t result, const acb_t x, bool analytic, slong precision);

 private:
  std::unique_ptr<complex_ball::State> state_;
};

}  // namespace interpreter
