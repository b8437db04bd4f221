// curvimo-cli integrate: DQDAG or DQDAGP on a formula, checked and run as the integration group
// checks and runs it.
#include <optional>
#include <string>
#include <vector>

#include "analysis/integral_receipts.h"
#include "analysis/method_commands.h"
#include "analysis/method_runs.h"
#include "command_registry.h"

namespace {

// Checks and runs one integral and prints it. A wrong method name or a misplaced option is a usage
// error; after that the formula is compiled, the fields are checked and the routine runs, each
// step only if the one before passed. The run leaves its numbers in the global MethodResults, from
// which the output is built.
constexpr const char* kUsage =
    "integrate qag FORMULA --a A --b B [--irule N] [--errabs E] [--errrel E] [--json] [--receipt] "
    "| "
    "integrate qagp FORMULA --a A --b B --points P1,P2,... [--errabs E] [--errrel E] [--json] "
    "[--receipt]";

constexpr cli::OptionGroup kGroups[] = {cli::kMethodOptions, cli::kIntegralOptions};
constexpr cli::OptionTable kOptions{kGroups, cli::kMethodOperands};

int RunIntegrate(const cli::CommandLine& line) {
  cli::MethodArguments a(line.options);
  const bool breakPoints = a.method == "qagp";
  if (!breakPoints && a.method != "qag") return line.UsageError("the method is qag or qagp");
  // The option table admits both methods' options, so the one that belongs to the other method is
  // turned away here, such as --points with qag.
  if (breakPoints ? a.Has("--irule") : a.Has("--points")) {
    return line.UsageError(breakPoints ? "qagp takes no --irule" : "qag takes no --points");
  }
  if (!cli::CompileMethodFormula(a)) return 1;

  const analysis::IntegrationMethod method =
      breakPoints ? analysis::IntegrationMethod::DQDAGP : analysis::IntegrationMethod::DQDAG;
  if (const int exitCode = cli::ReadIntegralFields(a, method, a.json); exitCode != 0) {
    return exitCode;
  }

  // Connected before the run, so that messages written during it reach stderr and stay out of the
  // results on stdout.
  cli::AttachLogUnit();
  const bool failed = analysis::RunIntegration(method) != 0;
  const analysis::MethodResultsRecord& r = analysis::MethodResults;
  // Collected before the outcome is looked at, because a failed run hands over the same three
  // numbers as its estimate.
  const cli::Members results{{"integral", cli::RoundTrip(r.integral)},
                             {"error", cli::RoundTrip(r.errorEstimate)},
                             {"evaluations", std::to_string(r.evaluations)}};
  const std::optional<analysis::Receipt> receipt =
      a.receipt ? std::optional(analysis::IntegralReceipt(method)) : std::nullopt;
  // Points into `receipt`, which must live until printing is done; null means that --receipt was
  // not given.
  const analysis::Receipt* shown = receipt ? &*receipt : nullptr;
  if (failed)
    return cli::PrintFailedRun(analysis::IntegrationResultLines(), results, a.json, shown);
  cli::PrintResults(results, a.json, shown);
  return 0;
}

cli::Registration registration{"integrate", {kUsage, kOptions, RunIntegrate}};

}  // namespace
