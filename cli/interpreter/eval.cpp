// curvimo-cli eval: compiles a formula, evaluates it at one point and prints the value.
#include <cstdio>
#include <optional>

#include "command_registry.h"
#include "interpreter/formula_cli.h"

namespace {

constexpr const char* kUsage = "eval FORMULA [--x X] [--p P] [--json]";

struct EvalArguments {
  std::string formula;
  double x = 0;
  std::optional<double> p;
  bool json = false;
};

bool ParseArguments(const std::vector<std::string>& args, EvalArguments& out) {
  bool haveFormula = false;
  bool optionsEnded = false;  // after "--" even "--x" is the formula
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool option = !optionsEnded && a.size() > 1 && a[0] == '-' && a[1] == '-';
    if (option && a == "--") {
      optionsEnded = true;
    } else if (option && a == "--json") {
      out.json = true;
    } else if (option && (a == "--x" || a == "--p") && i + 1 < args.size()) {
      double value = 0;
      if (!cli::ParseFiniteArgument(args[++i], value)) return false;
      (a == "--x" ? out.x : out.p.emplace()) = value;
    } else if (!haveFormula && !option) {
      out.formula = a;
      haveFormula = true;
    } else {
      return false;
    }
  }
  return haveFormula;
}

int Refuse(std::int32_t code, bool json) {
  if (json) {
    std::printf(
        "{\"status\": %d, \"message\": %s}\n", code,
        cli::JsonString(interpreter::StatusText(code, interpreter::undeclaredLetter)).c_str());
  } else {
    std::printf("%s\n", cli::StatusLine(code).c_str());
  }
  return 1;
}

int RunEval(const std::vector<std::string>& args) {
  EvalArguments a;
  if (!ParseArguments(args, a)) {
    std::fprintf(stderr, "usage: curvimo-cli %s\n", kUsage);
    return 2;
  }
  if (!cli::FitsItsField(a.formula, interpreter::kFormulaLength, "the formula")) return 1;
  if (const std::int32_t code = cli::CompileArgument(a.formula, a.p.has_value()); code != 0) {
    return Refuse(code, a.json);
  }
  interpreter::SetVariable('x', a.x);
  if (a.p) interpreter::SetVariable('p', *a.p);
  interpreter::ProgramStatus = 0;
  const double value = interpreter::EvaluateFormula();
  if (interpreter::ProgramStatus != 0) return Refuse(interpreter::ProgramStatus, a.json);
  if (a.json) {
    std::printf("{\"status\": 0, \"value\": %s}\n", cli::RoundTrip(value).c_str());
  } else {
    std::printf("%s\n", cli::RoundTrip(value).c_str());
  }
  return 0;
}

cli::Registration registration{"eval", {kUsage, RunEval}};

}  // namespace
