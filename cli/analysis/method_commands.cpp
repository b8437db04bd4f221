// The option values, checks and output shared by curvimo-cli zero, integrate and track.
#include "analysis/method_commands.h"

#include <cstdio>
#include <vector>

#include "analysis/formula_argument.h"
#include "analysis/integral_proof.h"
#include "arguments.h"
#include "interpreter/status_table.h"
#include "numerics/error_state.h"

namespace cli {

namespace {

// Carries parsed options into the numerical methods' checks and prints how a run ended. Compiling
// comes first and replaces the formula argument with the compiled text; the options are then
// handed over as optional values, where nothing stands for an empty field. PrintFailedRun reads
// the outcome from global records, so it must be called before another run overwrites them.
// Refusals and failed runs both give exit code 1.
std::string ReceiptJson(const analysis::Receipt& receipt) {
  Members items;
  for (const auto& [name, value] : receipt.items) items.emplace_back(name, JsonString(value));
  return JsonObject({{"verdict", JsonString(receipt.verdict)}, {"items", JsonObject(items)}});
}

}  // namespace

// A default text is one of the fields' own, always a number.
analysis::FieldValue RealValue(const MethodArguments& a, std::string_view option,
                               const char* fallback) {
  // A given option wins over the fallback. Without either, as when --a is omitted, the check
  // receives nothing and decides itself what an empty field means.
  if (const std::optional<double> given = a.options.Number(option)) return given;
  double value = 0;
  if (fallback != nullptr && ReadNumber(option, fallback, value).empty()) return value;
  return std::nullopt;
}

analysis::IntegerValue IntegerValue(const MethodArguments& a, std::string_view option,
                                    const char* fallback) {
  // The detour through double loses nothing, since a double holds every 32-bit integer exactly.
  const analysis::FieldValue value = RealValue(a, option, fallback);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

bool CompileMethodFormula(MethodArguments& a, bool family) {
  // The argument views the same string that receives the compiled text. This works because
  // CompileFormulaArgument stores into it only after it has finished reading the argument.
  return CompileFormulaArgument(a.formula, family, a.json, &a.formula);
}

int ReadIntegralFields(const MethodArguments& a, analysis::IntegrationMethod method, bool json) {
  const bool breakPoints = method == analysis::IntegrationMethod::DQDAGP;
  if (breakPoints) {
    // A missing --points becomes an empty list and is still declared, so the check on the count
    // also sees zero points.
    const OptionValue* given = a.options.Find("--points");
    const std::vector<analysis::FieldValue> points =
        given != nullptr
            ? std::vector<analysis::FieldValue>(given->numbers.begin(), given->numbers.end())
            : std::vector<analysis::FieldValue>{};
    if (const std::int32_t code = analysis::DeclareSingularPoints(points); code != 0) {
      return PrintRefusal(code, analysis::SingularCountRefusalStatement(points.size()), json);
    }
  }
  // DQDAGP gets no rule. The tolerances fall back to their default text, but --a and --b have no
  // fallback and arrive empty when omitted.
  const std::int32_t code = analysis::ReadIntegralParameters(
      method, RealValue(a, "--errabs", analysis::kDefaultTolerance),
      RealValue(a, "--errrel", analysis::kDefaultTolerance),
      breakPoints ? std::nullopt : IntegerValue(a, "--irule", analysis::kDefaultRule),
      RealValue(a, "--a"), RealValue(a, "--b"));
  if (code != 0) return PrintRefusal(code, analysis::IntegralRefusalStatement(code), json);
  return 0;
}

void AttachLogUnit() {
  numerics::ConnectUnit(analysis::kLogUnit, numerics::FileSink(stderr));
}

int PrintFailedRun(const analysis::ResultLines& lines, const Members& estimate, bool json,
                   const analysis::Receipt* receipt) {
  // A library failure, or an integration success its proof overturned: both keep an estimate.
  const bool failed =
      analysis::MethodResults.failureNumber >= 0 || analysis::IntegralProof.overturned;
  const bool refuted = analysis::MethodResults.notAZero != analysis::NotAZero::No;
  if (json) {
    // The failure number goes out as stored, below 0 when the library reported no failure.
    Members object = {{"status", std::to_string(interpreter::ProgramStatus)},
                      {"failure", std::to_string(analysis::MethodResults.failureNumber)},
                      {"line1", JsonString(lines.line1)},
                      {"line2", JsonString(lines.line2)}};
    if (failed) object.emplace_back("estimate", JsonObject(estimate));
    if (refuted) object.emplace_back("point", JsonObject(estimate));
    if (receipt != nullptr) object.emplace_back("receipt", ReceiptJson(*receipt));
    std::printf("%s\n", JsonObject(object).c_str());
    return 1;
  }
  std::printf("%s\n%s\n", lines.line1.c_str(), lines.line2.c_str());
  for (const auto& [name, value] : estimate) {
    // With neither flag set only the two lines appear. If both were set, the lines would say
    // "point", while the JSON object would carry both members.
    if (failed || refuted) {
      std::printf("%s: %s = %s\n", refuted ? "point" : "failed", name.c_str(), value.c_str());
    }
  }
  if (receipt != nullptr) std::printf("%s\n", receipt->Text().c_str());
  return 1;
}

void PrintResults(const Members& members, bool json, const analysis::Receipt* receipt) {
  if (json) {
    // The status is a fixed 0, so this is for successful runs only; the members follow in the
    // caller's order.
    Members object = {{"status", "0"}};
    object.insert(object.end(), members.begin(), members.end());
    if (receipt != nullptr) object.emplace_back("receipt", ReceiptJson(*receipt));
    std::printf("%s\n", JsonObject(object).c_str());
    return;
  }
  for (const auto& [name, value] : members) std::printf("%s = %s\n", name.c_str(), value.c_str());
  if (receipt != nullptr) std::printf("%s\n", receipt->Text().c_str());
}

}  // namespace cli
