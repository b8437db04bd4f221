// curvimo-cli integrate: DQDAG or DQDAGP on a formula, checked and run as the integration group
// checks and runs it.
#include <optional>
#include <string>
#include <vector>

#include "analysis/integral_receipts.h"
#include "analysis/method_run.h"
#include "analysis/method_runs.h"
#include "arguments.h"
#include "command_registry.h"
#include "interpreter/formula_cli.h"

namespace {

constexpr const char* kUsage =
    "integrate qag FORMULA --a A --b B [--irule N] [--errabs E] [--errrel E] [--json] [--receipt] "
    "| "
    "integrate qagp FORMULA --a A --b B --points P1,P2,... [--errabs E] [--errrel E] [--json] "
    "[--receipt]";

// The singular points as the singular-point group takes them, N from their count. Returns the
// exit code of a refusal, or 0.
int DeclareSingularPoints(const cli::MethodArguments& a) {
  const std::vector<double> list = a.list.value_or(std::vector<double>{});
  const std::vector<analysis::FieldValue> points(list.begin(), list.end());
  const std::int32_t code = analysis::DeclareSingularPoints(points);
  if (code == 0) return 0;
  return cli::PrintRefusal(code, analysis::SingularCountRefusalStatement(points.size()), a.json);
}

int RunIntegrate(const std::vector<std::string>& args) {
  using cli::OptionKind;
  cli::MethodArguments a;
  const std::string why = cli::ParseMethodArguments(args,
                                                    {{"a", OptionKind::Number},
                                                     {"b", OptionKind::Number},
                                                     {"irule", OptionKind::WholeNumber},
                                                     {"points", OptionKind::NumberList},
                                                     {"errabs", OptionKind::Number},
                                                     {"errrel", OptionKind::Number}},
                                                    a);
  if (!why.empty()) return cli::UsageError("integrate", why, kUsage);
  const bool breakPoints = a.method == "qagp";
  if (!breakPoints && a.method != "qag") {
    return cli::UsageError("integrate", "the method is qag or qagp", kUsage);
  }
  if (breakPoints ? a.Has("irule") : a.list.has_value()) {
    return cli::UsageError("integrate",
                           breakPoints ? "qagp takes no --irule" : "qag takes no --points", kUsage);
  }
  if (int exitCode = 0; !cli::CompileMethodFormula(a, exitCode)) return exitCode;

  const analysis::IntegrationMethod method =
      breakPoints ? analysis::IntegrationMethod::DQDAGP : analysis::IntegrationMethod::DQDAG;
  if (breakPoints) {
    if (const int exitCode = DeclareSingularPoints(a); exitCode != 0) return exitCode;
  }
  const std::int32_t code = analysis::ReadIntegralParameters(
      method, cli::RealValue(a, "errabs", analysis::kDefaultTolerance),
      cli::RealValue(a, "errrel", analysis::kDefaultTolerance),
      breakPoints ? std::nullopt : cli::IntegerValue(a, "irule", analysis::kDefaultRule),
      cli::RealValue(a, "a"), cli::RealValue(a, "b"));
  if (code != 0) return cli::PrintRefusal(code, analysis::IntegralRefusalStatement(code), a.json);

  cli::AttachLogUnit();
  const bool failed = analysis::RunIntegration(method) != 0;
  const analysis::MethodResultsRecord& r = analysis::MethodResults;
  const cli::Members results{{"integral", cli::RoundTrip(r.integral)},
                             {"error", cli::RoundTrip(r.errorEstimate)},
                             {"evaluations", std::to_string(r.evaluations)}};
  const std::optional<analysis::Receipt> receipt =
      a.receipt ? std::optional(analysis::IntegralReceipt(method)) : std::nullopt;
  const analysis::Receipt* shown = receipt ? &*receipt : nullptr;
  if (failed)
    return cli::PrintFailedRun(analysis::IntegrationResultLines(), results, a.json, shown);
  cli::PrintResults(results, a.json, shown);
  return 0;
}

cli::Registration registration{"integrate", {kUsage, RunIntegrate}};

}  // namespace
