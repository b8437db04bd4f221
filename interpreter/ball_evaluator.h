// The ball evaluator: runs the code of CompiledFormula for a whole interval of x with Arb's ball
// arithmetic and returns an enclosure of f there with a decoration in the sense of IEEE 1788.
#pragma once

#include <cstdint>
#include <memory>

namespace interpreter {

// What one evaluation over an interval showed, worst first (IEEE 1788's trv, def and dac).
enum class Decoration : std::uint8_t {
  PossiblyUndefined,  // the point evaluator may fault somewhere in it, or f has a pole there
  Defined,            // the point evaluator succeeds everywhere; f may jump
  DefinedContinuous,  // the point evaluator succeeds everywhere and f is continuous on it
};

// A composition is decorated with the worse of its parts.
constexpr Decoration Worse(Decoration a, Decoration b) {
  return a < b ? a : b;
}

// The result over [xLo, xHi]. [lo, hi] holds every real value f takes there where it is defined
// and every value the point evaluator returns there. The ends are doubles rounded outward,
// infinite where no bound is known.
struct Enclosure {
  double lo;
  double hi;
  Decoration decoration;
  // The point evaluator faults at every x of the interval (IEEE 1788's ill): some step's
  // operands lie wholly outside its domain. Only ever set with PossiblyUndefined.
  bool nowhereDefined = false;
};

namespace ball {
class Workspace;
}

// Holds Arb's working values, set up once; an evaluation allocates nothing of its own.
//
// What the decoration rests on: Arb's proven enclosures of the real operations; IEEE
// arithmetic, whose +, -, *, / and sqrt round correctly; and glibc's math routines staying
// within the `ulps` of interpreter/function_list.h of the correctly rounded result, with the
// sign of the exact value. The point evaluator's fault rules are decided on intervals of the
// very doubles it would test, so DefinedContinuous means that EvaluateFormula (run with
// ProgramStatus 0, as it requires) succeeds at every x of the interval.
class BallEvaluator {
 public:
  BallEvaluator();
  ~BallEvaluator();
  BallEvaluator(const BallEvaluator&) = delete;
  BallEvaluator& operator=(const BallEvaluator&) = delete;

  // Runs the code of CompiledFormula for every x in [xLo, xHi] at the current values of the
  // other variables (set "p" with SetVariable first). Changes neither ProgramStatus nor any
  // variable. An end that is NaN or infinite, or xLo > xHi, gives the whole line,
  // PossiblyUndefined.
  Enclosure Evaluate(double xLo, double xHi);

  // Evaluate with sin, cos and exp over their operands bounded from their value at one end
  // (the one the workspace remembers, else the lower) and how fast they can change: an
  // enclosure and decoration as rigorous as Evaluate's, on a narrow interval about as tight,
  // for one value of each fewer. Wider than Evaluate's on a wide one.
  Enclosure EvaluateFromOneEnd(double xLo, double xHi);

  // The workspace remembers the last few values of the functions at doubles, which the
  // evaluations of one proof share (an interval, then its ends). A proof that should pay for
  // all of its own values, as one after a new run does, starts with this.
  void Forget();

 private:
  std::unique_ptr<ball::Workspace> workspace_;
};

}  // namespace interpreter
