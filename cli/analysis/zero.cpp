// curvimo-cli zero: Brent's or Muller's method on a formula, checked and run as the zero group
// checks and runs it.
#include <string>
#include <vector>

#include "analysis/method_run.h"
#include "analysis/method_runs.h"
#include "command_registry.h"
#include "interpreter/formula_cli.h"

namespace {

constexpr const char* kUsage =
    "zero brent FORMULA --a A --b B [--errabs E] [--errrel E] [--maxfn N] [--json] | "
    "zero muller FORMULA --x0 X [--errabs E] [--errrel E] [--itmax N] [--json]";

int RunZero(const std::vector<std::string>& args) {
  cli::MethodArguments a;
  const bool parsed =
      cli::ParseMethodArguments(args, {"a", "b", "x0", "errabs", "errrel", "maxfn", "itmax"}, a);
  const bool brent = a.method == "brent";
  const bool usable = parsed && (brent ? !a.options.count("x0") && !a.options.count("itmax")
                                       : a.method == "muller" && !a.options.count("a") &&
                                             !a.options.count("b") && !a.options.count("maxfn"));
  if (!usable) return cli::PrintUsage(kUsage);
  if (int exitCode = 0; !cli::CompileMethodFormula(a, exitCode)) return exitCode;

  const analysis::ZeroMethod method =
      brent ? analysis::ZeroMethod::DZBREN : analysis::ZeroMethod::DZREAL;
  const std::int32_t code = analysis::ReadZeroParameters(
      method, cli::RealValue(cli::OptionText(a, "errabs", analysis::kDefaultTolerance)),
      cli::RealValue(cli::OptionText(a, "errrel", analysis::kDefaultTolerance)),
      cli::IntegerValue(
          cli::OptionText(a, brent ? "maxfn" : "itmax", analysis::kDefaultIterationLimit)),
      cli::RealValue(cli::OptionText(a, brent ? "a" : "x0")),
      brent ? cli::RealValue(cli::OptionText(a, "b")) : std::nullopt);
  if (code != 0) {
    return cli::PrintRefusal(code, analysis::ZeroRefusalStatement(method, code), a.json);
  }

  cli::AttachLogUnit();
  if (analysis::RunZeroFinder(method) != 0) {
    return cli::PrintFailedRun(analysis::ZeroResultLines(), a.json);
  }
  const analysis::MethodResultsRecord& r = analysis::MethodResults;
  cli::PrintResults({{"zero", cli::RoundTrip(r.zero)},
                     {"f", cli::RoundTrip(r.fAtZero)},
                     {brent ? "evaluations" : "iterations", std::to_string(r.countUsed)}},
                    a.json);
  return 0;
}

cli::Registration registration{"zero", {kUsage, RunZero}};

}  // namespace
