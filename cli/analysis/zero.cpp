// curvimo-cli zero: Brent's or Muller's method on a formula, checked and run as the zero group
// checks and runs it.
#include <string>
#include <vector>

#include "analysis/method_run.h"
#include "analysis/method_runs.h"
#include "arguments.h"
#include "command_registry.h"
#include "interpreter/formula_cli.h"

namespace {

constexpr const char* kUsage =
    "zero brent FORMULA --a A --b B [--errabs E] [--errrel E] [--maxfn N] [--json] | "
    "zero muller FORMULA --x0 X [--errabs E] [--errrel E] [--itmax N] [--json]";

int RunZero(const std::vector<std::string>& args) {
  using cli::OptionKind;
  cli::MethodArguments a;
  const std::string why = cli::ParseMethodArguments(args,
                                                    {{"a", OptionKind::Number},
                                                     {"b", OptionKind::Number},
                                                     {"x0", OptionKind::Number},
                                                     {"errabs", OptionKind::Number},
                                                     {"errrel", OptionKind::Number},
                                                     {"maxfn", OptionKind::WholeNumber},
                                                     {"itmax", OptionKind::WholeNumber}},
                                                    a);
  if (!why.empty()) return cli::UsageError("zero", why, kUsage);
  const bool brent = a.method == "brent";
  if (!brent && a.method != "muller") {
    return cli::UsageError("zero", "the method is brent or muller", kUsage);
  }
  const bool mixed =
      brent ? a.Has("x0") || a.Has("itmax") : a.Has("a") || a.Has("b") || a.Has("maxfn");
  if (mixed) {
    return cli::UsageError(
        "zero", brent ? "brent takes --a, --b and --maxfn" : "muller takes --x0 and --itmax",
        kUsage);
  }
  if (int exitCode = 0; !cli::CompileMethodFormula(a, exitCode)) return exitCode;

  const analysis::ZeroMethod method =
      brent ? analysis::ZeroMethod::DZBREN : analysis::ZeroMethod::DZREAL;
  const std::int32_t code = analysis::ReadZeroParameters(
      method, cli::RealValue(a, "errabs", analysis::kDefaultTolerance),
      cli::RealValue(a, "errrel", analysis::kDefaultTolerance),
      cli::IntegerValue(a, brent ? "maxfn" : "itmax", analysis::kDefaultIterationLimit),
      cli::RealValue(a, brent ? "a" : "x0"), brent ? cli::RealValue(a, "b") : std::nullopt);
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
