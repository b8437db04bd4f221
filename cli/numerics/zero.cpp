// curvimo-cli zero: Brent's or Muller's method on a formula, with the zero group's parameter
// checks, defaults and result texts.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "command_registry.h"
#include "interpreter/formula_cli.h"
#include "interpreter/numeric_text.h"
#include "numerics/method_run.h"
#include "numerics/zero_finders.h"

namespace {

// Finds a zero of a compiled formula, either between two points (brent) or from one starting point
// (muller). RunZero checks the option set, compiles the formula and reads the parameters, which
// includes evaluating F at the given points, so compiling has to come first. Then it prepares the
// library, clears ProgramStatus and runs DZBREN or DZREAL with cli::MethodFunction as the
// callback. A nonzero status after the run leads to the failure lines; otherwise F is evaluated
// once more at the zero and the results are printed.
constexpr const char* kUsage =
    "zero brent FORMULA --a A --b B [--errabs E] [--errrel E] [--maxfn N] [--json] | "
    "zero muller FORMULA --x0 X [--errabs E] [--errrel E] [--itmax N] [--json]";

constexpr const char* kDefaultLimit = "500";  // the iteration limit field starts so

// For muller, `a` holds the starting point X0 and `fa` the value there, while `b` and `fb` stay 0.
struct ZeroParameters {
  double errAbs = 0, errRel = 0, a = 0, b = 0, fa = 0, fb = 0;
  std::int32_t limit = 0;
};

// Validation in the zero group's order; the first refusal returns its code (statement in
// `why`), 0 when every parameter is accepted.
std::int32_t ReadZeroParameters(const cli::MethodArguments& args, bool brent, ZeroParameters& p,
                                std::string& why) {
  const std::string limitName = brent ? "MAXFN" : "ITMAX";
  if (const std::int32_t code = cli::ReadTolerances(args, p.errAbs, p.errRel, why); code != 0) {
    return code;
  }
  // Both methods share this field and code 3, but the option read is --maxfn for brent and --itmax
  // for muller.
  if (!interpreter::ReadIntegerText(cli::OptionText(args, brent ? "maxfn" : "itmax", kDefaultLimit),
                                    p.limit) ||
      p.limit < 1) {
    why = limitName + " must be an integer of at least 1";
    return 3;
  }
  if (!interpreter::ReadRealText(cli::OptionText(args, brent ? "a" : "x0"), p.a)) {
    why = brent ? "the left point A is not a number" : "the initial point X0 is not a number";
    return 4;
  }
  if (brent && !interpreter::ReadRealText(cli::OptionText(args, "b"), p.b)) {
    why = "the right point B is not a number";
    return 5;
  }
  // A formula that cannot be evaluated at a given point is refused here, before the library runs.
  // EvaluateAtPoint leaves the fault code in ProgramStatus, from which the message is built.
  if (!cli::EvaluateAtPoint(p.a, p.fa)) {
    why = "Problem with function evaluation... (F at " + std::string(brent ? "A" : "X0") + ": " +
          interpreter::StatusText(interpreter::ProgramStatus, 0) + ")";
    return 6;
  }
  // Muller's method has a single point, so codes 5, 7 and 8 occur for brent alone.
  if (!brent) return 0;
  if (!cli::EvaluateAtPoint(p.b, p.fb)) {
    why = "Problem with function evaluation... (F at B: " +
          interpreter::StatusText(interpreter::ProgramStatus, 0) + ")";
    return 7;
  }
  // With F(A) = 0, F(B) = 3 is refused as the same sign, while F(B) = -1 is accepted.
  if ((p.fa >= 0) == (p.fb >= 0)) {  // 0 counts as positive
    why = "The sign(F(left point))==sign(F(right point)) !!!";
    return 8;
  }
  return 0;
}

int RunZero(const std::vector<std::string>& args) {
  cli::MethodArguments a;
  const bool parsed =
      cli::ParseMethodArguments(args, {"a", "b", "x0", "errabs", "errrel", "maxfn", "itmax"}, a);
  const bool brent = a.method == "brent";
  // Options of the other method are refused rather than ignored: --x0 and --itmax for brent; --a,
  // --b and --maxfn for muller.
  const bool usable = parsed && (brent ? !a.options.count("x0") && !a.options.count("itmax")
                                       : a.method == "muller" && !a.options.count("a") &&
                                             !a.options.count("b") && !a.options.count("maxfn"));
  if (!usable) return cli::PrintUsage(kUsage);
  if (int exitCode = 0; !cli::CompileMethodFormula(a, exitCode)) return exitCode;
  ZeroParameters p;
  std::string why;
  if (const std::int32_t code = ReadZeroParameters(a, brent, p, why); code != 0) {
    // Replaces a fault code that the trial evaluations may have left; `why` already contains that
    // fault's text.
    interpreter::ProgramStatus = code;
    return cli::PrintRefusal(code, why, a.json);
  }

  cli::PrepareLibraryRun();
  // The trial evaluations used the same status, and FinishLibraryRun needs the run to start from
  // 0.
  interpreter::ProgramStatus = 0;
  double zero = 0;
  std::int32_t count = 0;
  if (brent) {
    // The ends are passed as variables, and the zero is taken from `right` after the call. `count`
    // goes in as the limit and is printed afterwards as the number of evaluations.
    double left = p.a, right = p.b;
    count = p.limit;
    numerics::DZBREN(cli::MethodFunction, p.errAbs, p.errRel, left, right, count);
    zero = right;
  } else {
    std::int32_t iterations = 0;
    // One zero is asked for, so the addresses of single variables serve where the routine takes
    // arrays of guesses, zeros and iteration counts.
    numerics::DZREAL(cli::MethodFunction, p.errAbs, p.errRel, std::max(p.errAbs, p.errRel), 0.01, 1,
                     p.limit, &p.a, &zero, &iterations);
    count = iterations;
  }
  // The routine named here has to match the branch taken above, as its failure number is looked up
  // by routine.
  const int failure =
      cli::FinishLibraryRun(brent ? numerics::Routine::DZBREN : numerics::Routine::DZREAL);
  if (interpreter::ProgramStatus != 0) {
    return cli::PrintFailedRun(failure, numerics::ZeroFailureLines(),
                               "Select other initial point(s), please... ", a.json);
  }
  double f = 0;
  // F at the zero is computed afresh, and this extra evaluation is not added to `count`.
  cli::EvaluateAtPoint(zero, f);
  cli::PrintResults({{"zero", cli::RoundTrip(zero)},
                     {"f", cli::RoundTrip(f)},
                     {brent ? "evaluations" : "iterations", std::to_string(count)}},
                    a.json);
  return 0;
}

cli::Registration registration{"zero", {kUsage, RunZero}};

}  // namespace
