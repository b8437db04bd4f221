// curvimo-cli zero: Brent's or Muller's method on a formula, checked and run as the zero group
// checks and runs it.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/method_commands.h"
#include "analysis/method_runs.h"
#include "analysis/zero_receipts.h"
#include "command_registry.h"

namespace {

// Carries out a single zero search: RunZero settles the method, compiles the formula, has the
// parameters read and checked, runs the finder and prints the outcome. RunZeroFinder is given just
// the method, and its results are read back from the shared MethodResults and LastZeroRunRecord,
// so compiling, reading and running must keep this order.
constexpr const char* kUsage =
    "zero brent FORMULA --a A --b B [--errabs E] [--errrel E] [--maxfn N] [--json] [--receipt] | "
    "zero muller FORMULA --x0 X [--errabs E] [--errrel E] [--itmax N] [--json] [--receipt]";

// Muller's start has its own option here, whereas track passes it as --a. The table accepts the
// options of both methods, which is why RunZero has to reject mixtures itself.
constexpr cli::Option kStartOptions[] = {{"--x0", cli::OptionKind::Number}};
constexpr cli::OptionGroup kGroups[] = {cli::kMethodOptions, cli::kZeroLimitOptions, kStartOptions};
constexpr cli::OptionTable kOptions{kGroups, cli::kMethodOperands};

int RunZero(const cli::CommandLine& line) {
  cli::MethodArguments a(line.options);
  const bool brent = a.method == "brent";
  if (!brent && a.method != "muller") return line.UsageError("the method is brent or muller");
  // A line such as "brent FORMULA --x0 1" parses without error, so it is turned away here, before
  // the formula is compiled.
  const bool mixed =
      brent ? a.Has("--x0") || a.Has("--itmax") : a.Has("--a") || a.Has("--b") || a.Has("--maxfn");
  if (mixed) {
    return line.UsageError(brent ? "brent takes --a, --b and --maxfn"
                                 : "muller takes --x0 and --itmax");
  }
  if (!cli::CompileMethodFormula(a)) return 1;

  const analysis::ZeroMethod method =
      brent ? analysis::ZeroMethod::DZBREN : analysis::ZeroMethod::DZREAL;
  // The start field is --a for Brent and --x0 for Muller, which has no end field and passes
  // nullopt.
  const std::int32_t code = analysis::ReadZeroParameters(
      method, cli::RealValue(a, "--errabs", analysis::kDefaultTolerance),
      cli::RealValue(a, "--errrel", analysis::kDefaultTolerance),
      cli::IntegerValue(a, brent ? "--maxfn" : "--itmax", analysis::kDefaultIterationLimit),
      cli::RealValue(a, brent ? "--a" : "--x0"), brent ? cli::RealValue(a, "--b") : std::nullopt);
  if (code != 0) {
    return cli::PrintRefusal(code, analysis::ZeroRefusalStatement(method, code), a.json);
  }

  cli::AttachLogUnit();
  const bool failed = analysis::RunZeroFinder(method) != 0;
  const analysis::MethodResultsRecord& r = analysis::MethodResults;
  const std::optional<analysis::Receipt> receipt =
      a.receipt ? std::optional(analysis::ZeroReceipt(method)) : std::nullopt;
  // Points into the optional above, which must outlive the printing calls; null when --receipt was
  // not given.
  const analysis::Receipt* shown = receipt ? &*receipt : nullptr;
  const std::string count = std::to_string(r.countUsed);
  // Must precede the general failure branch, which would label the rejected point "zero"; here it
  // is printed as x, with F's value there.
  if (failed && r.notAZero != analysis::NotAZero::No) {
    return cli::PrintFailedRun(analysis::ZeroResultLines(),
                               {{"x", cli::RoundTrip(r.zero)},
                                {"f", cli::RoundTrip(r.fAtZero)},
                                {brent ? "evaluations" : "iterations", count}},
                               a.json, shown);
  }
  if (failed) {
    // How far it got: the last estimate, and how far the last two points lay apart.
    const numerics::ZeroRunRecord& last = analysis::LastZeroRunRecord();
    // Last points 1.5 and 1.25 give 0.25. With fewer than two points there is no distance to take,
    // so a printed 0 then does not mean the search converged.
    const double spread = last.count >= 2 ? std::fabs(last.points[0] - last.points[1]) : 0.0;
    return cli::PrintFailedRun(analysis::ZeroResultLines(),
                               {{"zero", cli::RoundTrip(r.zero)},
                                {"error", cli::RoundTrip(spread)},
                                {brent ? "evaluations" : "iterations", count}},
                               a.json, shown);
  }
  cli::PrintResults({{"zero", cli::RoundTrip(r.zero)},
                     {"f", cli::RoundTrip(r.fAtZero)},
                     {brent ? "evaluations" : "iterations", count}},
                    a.json, shown);
  return 0;
}

cli::Registration registration{"zero", {kUsage, kOptions, RunZero}};

}  // namespace
