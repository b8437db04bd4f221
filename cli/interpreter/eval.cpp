// curvimo-cli eval: compiles a formula, evaluates it at one point and prints the value.
#include <cstdio>
#include <optional>

#include "arguments.h"
#include "command_registry.h"
#include "interpreter/formula_cli.h"

namespace {

// Evaluates one formula at one point, working through the interpreter's shared state: compiling
// fills it, SetVariable supplies x and p, and EvaluateFormula takes no arguments. That fixes the
// order of compile, set, evaluate. Malformed options exit with 2, while a formula refused at
// compile time or failing at evaluation goes through Refuse and exits with 1.
constexpr const char* kUsage = "eval FORMULA [--x X] [--p P] [--json]";

struct EvalArguments {
  std::string formula;
  double x = 0;
  // Whether p was given matters as well as its value: its presence is what tells CompileArgument
  // to accept a family.
  std::optional<double> p;
  bool json = false;
};

// Fills `out` from the arguments; an empty text when they are well formed, else why not.
std::string ParseArguments(const std::vector<std::string>& args, EvalArguments& out) {
  bool haveFormula = false, haveX = false;
  bool optionsEnded = false;  // after "--" even "--x" is the formula
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Only a double dash marks an option, so a formula such as "-x" needs no "--" before it.
    const bool option = !optionsEnded && a.size() > 1 && a[0] == '-' && a[1] == '-';
    if (option && a == "--") {
      optionsEnded = true;
    } else if (option && a == "--json") {
      out.json = true;
    } else if (option && (a == "--x" || a == "--p")) {
      if (i + 1 >= args.size()) return a + " needs a value";
      if (a == "--x" ? haveX : out.p.has_value()) return a + " is given twice";
      double value = 0;
      if (std::string why = cli::ReadNumber(a, args[++i], value); !why.empty()) return why;
      (a == "--x" ? out.x : out.p.emplace()) = value;
      // x defaults to 0, so its value cannot show whether --x was given; this flag catches a
      // repeat.
      haveX = haveX || a == "--x";
    } else if (option) {
      return "unknown option " + a;
    } else if (haveFormula) {
      return "more than one formula";
    } else {
      out.formula = a;
      haveFormula = true;
    }
  }
  return haveFormula ? "" : "no formula";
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
  if (const std::string why = ParseArguments(args, a); !why.empty()) {
    return cli::UsageError("eval", why, kUsage);
  }
  std::string formula;
  if (!cli::ReadFormula(a.formula, formula)) return 1;
  if (const std::int32_t code = cli::CompileArgument(formula, a.p.has_value()); code != 0) {
    return Refuse(code, a.json);
  }
  interpreter::SetVariable('x', a.x);
  if (a.p) interpreter::SetVariable('p', *a.p);
  // Evaluation reports failure through ProgramStatus, not through its return value, so the status
  // is cleared first; otherwise an older code could be taken for this run's.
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
