// curvimo-cli integrate: DQDAG or DQDAGP on a formula, checked and run as the integration group
// checks and runs it.
#include <string>
#include <vector>

#include "analysis/method_run.h"
#include "analysis/method_runs.h"
#include "command_registry.h"
#include "interpreter/formula_cli.h"

namespace {

constexpr const char* kUsage =
    "integrate qag FORMULA --a A --b B [--irule N] [--errabs E] [--errrel E] [--json] | "
    "integrate qagp FORMULA --a A --b B --points P1,P2,... [--errabs E] [--errrel E] [--json]";

// The texts of a comma list, one per singular point field.
std::vector<std::string> SplitPoints(const std::string& list) {
  std::vector<std::string> texts;
  std::size_t start = 0;
  while (!list.empty()) {
    const std::size_t comma = list.find(',', start);
    texts.push_back(list.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return texts;
}

// The singular points as the singular-point group takes them: N from the count of texts, then
// every point read like its field. Returns the exit code of a refusal, or 0.
int DeclareSingularPoints(const cli::MethodArguments& a) {
  const std::vector<std::string> texts = SplitPoints(cli::OptionText(a, "points"));
  const std::int32_t n = analysis::AcceptSingularCount(static_cast<std::int32_t>(texts.size()));
  std::vector<analysis::FieldValue> points;
  for (std::int32_t i = 0; i < n; ++i) points.push_back(cli::RealValue(texts[i]));
  if (analysis::ReadSingularPoints(points) == 0) return 0;
  std::size_t bad = 0;
  while (points[bad]) ++bad;
  return cli::PrintRefusal(1, analysis::SingularPointRefusalStatement(static_cast<int>(bad) + 1),
                           a.json);
}

int RunIntegrate(const std::vector<std::string>& args) {
  cli::MethodArguments a;
  const bool parsed =
      cli::ParseMethodArguments(args, {"a", "b", "irule", "points", "errabs", "errrel"}, a);
  const bool breakPoints = a.method == "qagp";
  const bool usable = parsed && (breakPoints ? !a.options.count("irule")
                                             : a.method == "qag" && !a.options.count("points"));
  if (!usable) return cli::PrintUsage(kUsage);
  if (int exitCode = 0; !cli::CompileMethodFormula(a, exitCode)) return exitCode;

  const analysis::IntegrationMethod method =
      breakPoints ? analysis::IntegrationMethod::DQDAGP : analysis::IntegrationMethod::DQDAG;
  if (breakPoints) {
    if (const int exitCode = DeclareSingularPoints(a); exitCode != 0) return exitCode;
  }
  if (analysis::SingularPointsMissing(method)) {
    return cli::PrintRefusal(0, analysis::SingularPointsMissingLines().line1, a.json);
  }
  const std::int32_t code = analysis::ReadIntegralParameters(
      method, cli::RealValue(cli::OptionText(a, "errabs", analysis::kDefaultTolerance)),
      cli::RealValue(cli::OptionText(a, "errrel", analysis::kDefaultTolerance)),
      breakPoints ? std::nullopt
                  : cli::IntegerValue(cli::OptionText(a, "irule", analysis::kDefaultRule)),
      cli::RealValue(cli::OptionText(a, "a")), cli::RealValue(cli::OptionText(a, "b")));
  if (code != 0) return cli::PrintRefusal(code, analysis::IntegralRefusalStatement(code), a.json);

  cli::AttachLogUnit();
  if (analysis::RunIntegration(method) != 0) {
    return cli::PrintFailedRun(analysis::IntegrationResultLines(), a.json);
  }
  const analysis::MethodResultsRecord& r = analysis::MethodResults;
  cli::PrintResults({{"integral", cli::RoundTrip(r.integral)},
                     {"error", cli::RoundTrip(r.errorEstimate)},
                     {"evaluations", std::to_string(r.evaluations)}},
                    a.json);
  return 0;
}

cli::Registration registration{"integrate", {kUsage, RunIntegrate}};

}  // namespace
