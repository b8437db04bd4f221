// curvimo-cli integrate: DQDAG or DQDAGP on a formula, with the integration group's parameter
// checks, defaults and result texts.
#include <cstdio>
#include <string>
#include <vector>

#include "command_registry.h"
#include "interpreter/formula_cli.h"
#include "interpreter/numeric_text.h"
#include "numerics/method_run.h"
#include "numerics/quadrature.h"

namespace {

// Integrates a compiled formula over an interval, with a list of break points for qagp or a rule
// number for qag. RunIntegrate parses the arguments, compiles the formula, reads the points and
// the other parameters, and then lets the library call the formula through a counting wrapper. The
// first refusal ends the command before the library is started. Outcomes pass through
// interpreter::ProgramStatus, which is shared state, so it has to be 0 when the integrator starts
// and must be examined before results are printed.
constexpr const char* kUsage =
    "integrate qag FORMULA --a A --b B [--irule N] [--errabs E] [--errrel E] [--json] | "
    "integrate qagp FORMULA --a A --b B --points P1,P2,... [--errabs E] [--errrel E] [--json]";

constexpr const char* kDefaultRule = "2";  // the IRULE field starts so
constexpr int kMaxSingularPoints = 10;

// Filled by ReadIntegralParameters in the order of its checks. For qagp, irule stays 0 because the
// rule is neither read nor passed on.
struct IntegralParameters {
  double errAbs = 0, errRel = 0, a = 0, b = 0;
  std::int32_t irule = 0;
};

// Validation in the integration group's order; the first refusal returns its code (statement
// in `why`), 0 when every parameter is accepted.
std::int32_t ReadIntegralParameters(const cli::MethodArguments& args, bool breakPoints,
                                    IntegralParameters& p, std::string& why) {
  if (const std::int32_t code = cli::ReadTolerances(args, p.errAbs, p.errRel, why); code != 0) {
    return code;
  }
  // The range test runs only after a successful read, so 1 and 6 are accepted while 0 and 7 give
  // code 3. With break points the whole check is skipped.
  if (!breakPoints &&
      (!interpreter::ReadIntegerText(cli::OptionText(args, "irule", kDefaultRule), p.irule) ||
       p.irule < 1 || p.irule > 6)) {
    why = "IRULE must be an integer from 1 to 6";
    return 3;
  }
  if (!interpreter::ReadRealText(cli::OptionText(args, "a"), p.a)) {
    why = "the left point A is not a number";
    return 4;
  }
  if (!interpreter::ReadRealText(cli::OptionText(args, "b"), p.b)) {
    why = "the right point B is not a number";
    return 5;
  }
  // Written as a negated comparison so that equal limits are refused, and a NaN on either side
  // would be too.
  if (!(p.b > p.a)) {
    why = "the right point B must be greater than the left point A";
    return 6;
  }
  return 0;
}

// The singular points as the singular-point group reads them: every text of the comma list
// read like its field. More than ten behave as none. Returns the unreadable point (from 1),
// or 0.
int ReadSingularPoints(const std::string& list, std::vector<double>& points) {
  std::vector<std::string> texts;
  std::size_t start = 0;
  // An empty list yields no texts at all, whereas "1,2," yields three: "1", "2" and an empty one
  // after the last comma.
  while (!list.empty()) {
    const std::size_t comma = list.find(',', start);
    // Without a further comma, `comma` is npos and the length is larger than what is left, so
    // substr takes the rest of the list.
    texts.push_back(list.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Returns before any text is read, so `points` stays empty and the caller reports undefined
  // singular properties, even if one of the eleven or more texts is unreadable.
  if (texts.size() > kMaxSingularPoints) return 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    double value = 0;
    if (!interpreter::ReadRealText(texts[i], value)) return static_cast<int>(i) + 1;
    points.push_back(value);
  }
  return 0;
}

int RunIntegrate(const std::vector<std::string>& args) {
  cli::MethodArguments a;
  const bool parsed =
      cli::ParseMethodArguments(args, {"a", "b", "irule", "points", "errabs", "errrel"}, a);
  const bool breakPoints = a.method == "qagp";
  // Each method refuses the option that belongs to the other one: qagp takes no --irule and qag no
  // --points. Any other method name fails as well.
  const bool usable = parsed && (breakPoints ? !a.options.count("irule")
                                             : a.method == "qag" && !a.options.count("points"));
  if (!usable) return cli::PrintUsage(kUsage);
  if (int exitCode = 0; !cli::CompileMethodFormula(a, exitCode)) return exitCode;
  std::vector<double> points;
  if (breakPoints) {
    // The points are checked before the tolerances, so a bad point is reported first. Its code 1
    // is also the code for a bad ERRABS; only the message tells them apart.
    if (const int bad = ReadSingularPoints(cli::OptionText(a, "points"), points); bad != 0) {
      interpreter::ProgramStatus = 1;
      return cli::PrintRefusal(1, "singular point " + std::to_string(bad) + " is not a number",
                               a.json);
    }
    // Prints status 0, yet the command still ends with exit code 1, because PrintRefusal returns 1
    // whatever the code is.
    if (points.empty())
      return cli::PrintRefusal(0, "Singular properties are not defined...", a.json);
  }
  interpreter::ProgramStatus = 0;
  IntegralParameters p;
  std::string why;
  if (const std::int32_t code = ReadIntegralParameters(a, breakPoints, p, why); code != 0) {
    interpreter::ProgramStatus = code;
    return cli::PrintRefusal(code, why, a.json);
  }

  cli::PrepareLibraryRun();
  long evaluations = 0;
  // The lambda counts by reference into a local variable, so it must not be kept beyond this
  // function.
  const numerics::Function f = [&evaluations](double x) {
    ++evaluations;
    return cli::MethodFunction(x);
  };
  // FinishLibraryRun and the test after it rely on this reset: a nonzero status afterwards must
  // come from the run itself.
  interpreter::ProgramStatus = 0;
  double integral = 0, error = 0;
  if (breakPoints) {
    numerics::DQDAGP(f, p.a, p.b, static_cast<std::int32_t>(points.size()), points.data(), p.errAbs,
                     p.errRel, integral, error);
  } else {
    numerics::DQDAG(f, p.a, p.b, p.errAbs, p.errRel, p.irule, integral, error);
  }
  const int failure =
      cli::FinishLibraryRun(breakPoints ? numerics::Routine::DQDAGP : numerics::Routine::DQDAG);
  if (interpreter::ProgramStatus != 0) {
    // PrintFailedRun may build a std::string from line1, which cannot be done from a null pointer,
    // so the replacement must happen before that call.
    numerics::FailureLines lines = numerics::IntegrationFailureLines(failure);
    // Failure number 0 has no text of its own: the lines stay as the run left them.
    if (lines.line1 == nullptr) lines = {"OK. Your input was accepted. Wait please...", "   "};
    return cli::PrintFailedRun(failure, lines, "   ", a.json);
  }
  cli::PrintResults({{"integral", cli::RoundTrip(integral)},
                     {"error", cli::RoundTrip(error)},
                     {"evaluations", std::to_string(evaluations)}},
                    a.json);
  return 0;
}

cli::Registration registration{"integrate", {kUsage, RunIntegrate}};

}  // namespace
