// curvimo-cli eval: compiles a formula, evaluates it at one point and prints the value, and with
// --derivative the derivative there too.
#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/formula_argument.h"
#include "command_registry.h"
#include "interpreter/evaluator.h"
#include "interpreter/point_derivative.h"
#include "interpreter/status_table.h"
#include "output.h"

namespace {

// Turns one formula operand into one printed number, working through the interpreter's global
// state. Compiling comes first because it also initialises the interpreter; then the variables are
// set, ProgramStatus is cleared and the formula is evaluated once. The status is read back before
// any output, so a fault prints a refusal instead of a value.
constexpr const char* kUsage = "eval FORMULA [--x X] [--p P] [--derivative] [--json]";

constexpr cli::Option kEvalOptions[] = {
    {"--x", cli::OptionKind::Number},
    {"--p", cli::OptionKind::Number},
    {"--derivative", cli::OptionKind::Flag},
    {"--json", cli::OptionKind::Flag},
};
constexpr cli::OptionGroup kGroups[] = {kEvalOptions};
constexpr cli::OptionTable kOptions{kGroups, cli::kOneFormula};

int RunEval(const cli::CommandLine& line) {
  const cli::ParsedOptions& options = line.options;
  const bool json = options.Has("--json");
  // Whether --p was given, not its value, decides that the formula is compiled as a family: `--p
  // 0` still declares p.
  const std::optional<double> p = options.Number("--p");
  if (!cli::CompileFormulaArgument(options.operands[0], p.has_value(), json)) return 1;
  // Without --x the formula is evaluated at x = 0.
  interpreter::SetVariable('x', options.Number("--x").value_or(0));
  if (p) interpreter::SetVariable('p', *p);
  // Evaluation reports its faults through this global, so a value left from before would make a
  // good result look refused.
  interpreter::ProgramStatus = 0;
  const bool derivative = options.Has("--derivative");
  // The derivative's pass gives the point evaluator's value and faults as well.
  const interpreter::PointSlope point =
      derivative ? interpreter::EvaluateDerivative()
                 : interpreter::PointSlope{interpreter::EvaluateFormula(), 0};
  const double value = point.value;
  const std::int32_t status = interpreter::ProgramStatus;
  if (status != 0) return cli::PrintRefusal(status, cli::StatusMessage(status), json);
  // NaN where f is not differentiable at x (abs at 0, sqrt at 0).
  const bool slopeKnown = !std::isnan(point.slope);
  // An unknown slope is no failure: the value still prints and the exit code stays 0, with dy as a
  // bare null in JSON and as a text in the lines.
  if (derivative && json) {
    std::printf("%s\n", cli::JsonObject({{"status", "0"},
                                         {"value", cli::RoundTrip(value)},
                                         {"dy", slopeKnown ? cli::RoundTrip(point.slope) : "null"}})
                            .c_str());
  } else if (derivative) {
    const std::string slope =
        slopeKnown ? cli::RoundTrip(point.slope) : interpreter::kNotDifferentiableText;
    std::printf("y = %s\ndy = %s\n", cli::RoundTrip(value).c_str(), slope.c_str());
  } else if (json) {
    std::printf("%s\n",
                cli::JsonObject({{"status", "0"}, {"value", cli::RoundTrip(value)}}).c_str());
  } else {
    std::printf("%s\n", cli::RoundTrip(value).c_str());
  }
  return 0;
}

cli::Registration registration{"eval", {kUsage, kOptions, RunEval}};

}  // namespace
