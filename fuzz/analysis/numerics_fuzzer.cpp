// Fuzz target: the method runs of the analysis layer on a formula, an interval, tolerances, a
// limit or IRULE and break points from the input, checked and run twice as the method groups
// check and run them: each run stays within its evaluation budget, a success is finite with an
// error estimate of at least 0, and the second run agrees with the first in every bit; the
// run's receipt leaves everything the run left as it was and gives one of its verdicts.
//
// Input: lines of text, "METHOD\nFORMULA\nA\nB\nERRABS\nERRREL\nLIMIT\nPOINTS", METHOD one of
// brent, muller, qag, qagp; the numbers as the dialogs' fields read them, POINTS separated by
// semicolons. Missing lines are empty fields.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/integral_receipts.h"
#include "analysis/method_checks.h"
#include "analysis/method_runs.h"
#include "analysis/receipts.h"
#include "analysis/result_texts.h"
#include "analysis/stage_rules.h"
#include "analysis/zero_receipts.h"
#include "fuzz/analysis/input_lines.h"
#include "interpreter/evaluator.h"
#include "interpreter/numeric_text.h"
#include "interpreter/status_table.h"
#include "numerics/error_state.h"
#include "numerics/quadrature.h"

namespace {

using analysis::FieldValue;
using analysis::IntegerValue;
using fuzzinput::RealField;

void Check(bool condition) {
  if (!condition) std::abort();
}

// MAXFN and ITMAX beyond this are folded into it: a run of two billion evaluations is allowed
// by the fields but would stall the fuzzer, and the same code runs for any limit.
constexpr std::int32_t kLargestLimit = 20000;

// Kronrod points of IRULE 1 to 6, evaluations per rule application.
constexpr std::int64_t kRulePoints[] = {15, 21, 31, 41, 51, 61};
constexpr std::int64_t kBreakPointRulePoints = 21;

IntegerValue Integer(std::string_view text) {
  std::int32_t value = 0;
  if (!interpreter::ReadIntegerText(text, value)) return std::nullopt;
  if (value > kLargestLimit) value = 1 + value % kLargestLimit;
  return value;
}

enum class Kind { Brent, Muller, Qag, Qagp };

struct Request {
  Kind kind;
  std::string formula;
  FieldValue a, b, errAbs, errRel;
  IntegerValue limit;
  std::vector<FieldValue> points;
};

// Everything a run leaves, for comparing two runs bit for bit.
struct Outcome {
  std::int32_t checkCode = -1;
  std::int32_t status = 0;
  double zero = 0, fAtZero = 0, integral = 0, errorEstimate = 0;
  std::int32_t countUsed = 0;
  int failureNumber = 0;
  std::int64_t evaluations = 0;
  std::string line1, line2;

  bool operator==(const Outcome& o) const {
    return checkCode == o.checkCode && status == o.status && Same(zero, o.zero) &&
           Same(fAtZero, o.fAtZero) && Same(integral, o.integral) &&
           Same(errorEstimate, o.errorEstimate) && countUsed == o.countUsed &&
           failureNumber == o.failureNumber && evaluations == o.evaluations && line1 == o.line1 &&
           line2 == o.line2;
  }
  static bool Same(double u, double v) { return std::memcmp(&u, &v, sizeof u) == 0; }
};

void RecordResults(Outcome& outcome, const analysis::ResultLines& lines) {
  const analysis::MethodResultsRecord& r = analysis::MethodResults;
  outcome.status = interpreter::ProgramStatus;
  outcome.zero = r.zero;
  outcome.fAtZero = r.fAtZero;
  outcome.integral = r.integral;
  outcome.errorEstimate = r.errorEstimate;
  outcome.countUsed = r.countUsed;
  outcome.failureNumber = r.failureNumber;
  outcome.evaluations = r.evaluations;
  outcome.line1 = lines.line1;
  outcome.line2 = lines.line2;
  Check(!lines.line1.empty());
}

// The receipt after a run: it changes nothing the run left, and its verdict is one of the texts.
void CheckReceipt(const Outcome& run, const analysis::Receipt& receipt,
                  const analysis::ResultLines& lines) {
  Outcome after;
  after.checkCode = run.checkCode;
  RecordResults(after, lines);
  Check(after == run);
  const std::string& v = receipt.verdict;
  using analysis::ProductText;
  // Whole verdicts, and those followed by a number.
  constexpr ProductText kWhole[] = {ProductText::VerdictZero,
                                    ProductText::VerdictPole,
                                    ProductText::VerdictNoSignChange,
                                    ProductText::VerdictZeroProven,
                                    ProductText::VerdictZeroProvenUnique,
                                    ProductText::VerdictJump,
                                    ProductText::VerdictNoZeroHere,
                                    ProductText::VerdictZeroNotProven,
                                    ProductText::VerdictAgrees,
                                    ProductText::VerdictOptimistic,
                                    ProductText::VerdictDivergent,
                                    ProductText::VerdictStopped,
                                    ProductText::VerdictAgreesProven,
                                    ProductText::VerdictNotProven,
                                    ProductText::UndefinedOnPart};
  constexpr ProductText kStarts[] = {ProductText::VerdictUnboundedNear, ProductText::VerdictWrong,
                                     ProductText::VerdictFailedProven};
  bool known = false;
  for (const ProductText text : kWhole) known = known || v == analysis::TextString(text);
  for (const ProductText text : kStarts) {
    known = known || v.rfind(analysis::TextString(text), 0) == 0;
  }
  Check(known);
  Check(!receipt.items.empty());
}

Outcome RunZero(const Request& q) {
  const bool brent = q.kind == Kind::Brent;
  const analysis::ZeroMethod method =
      brent ? analysis::ZeroMethod::DZBREN : analysis::ZeroMethod::DZREAL;
  Outcome outcome;
  outcome.checkCode = analysis::ReadZeroParameters(method, q.errAbs, q.errRel, q.limit, q.a,
                                                   brent ? q.b : std::nullopt);
  Check(outcome.checkCode >= 0 && outcome.checkCode <= (brent ? 8 : 6));
  if (outcome.checkCode != 0) {
    Check(!analysis::ZeroRefusalStatement(method, outcome.checkCode).empty());
    return outcome;
  }
  const analysis::MethodParametersRecord& p = analysis::MethodParameters;
  analysis::RunZeroFinder(method);
  RecordResults(outcome, analysis::ZeroResultLines());
  CheckReceipt(outcome, analysis::ZeroReceipt(method), analysis::ZeroResultLines());
  const analysis::MethodResultsRecord& r = analysis::MethodResults;
  // Brent counts its evaluations, at least the two ends; Muller three starting values and one
  // evaluation per iteration.
  if (brent) {
    Check(r.evaluations <= std::max(2, p.iterationLimit) && r.countUsed == r.evaluations);
  } else {
    Check(r.countUsed <= p.iterationLimit && r.evaluations <= std::int64_t{p.iterationLimit} + 3);
  }
  if (outcome.status == 0) {
    Check(std::isfinite(r.zero) && std::isfinite(r.fAtZero));
    if (brent) Check(r.zero >= std::min(p.a, p.b) && r.zero <= std::max(p.a, p.b));
  }
  return outcome;
}

Outcome RunIntegral(const Request& q) {
  const bool breakPoints = q.kind == Kind::Qagp;
  const analysis::IntegrationMethod method =
      breakPoints ? analysis::IntegrationMethod::DQDAGP : analysis::IntegrationMethod::DQDAG;
  Outcome outcome;
  if (breakPoints) {
    outcome.checkCode = analysis::DeclareSingularPoints(q.points);
    Check(outcome.checkCode >= 0 && outcome.checkCode <= analysis::kSingularCountRefused);
    Check((outcome.checkCode == analysis::kSingularCountRefused) ==
          analysis::SingularPointsMissing(method));
    if (outcome.checkCode != 0) return outcome;
  }
  outcome.checkCode =
      analysis::ReadIntegralParameters(method, q.errAbs, q.errRel, q.limit, q.a, q.b);
  Check(outcome.checkCode >= 0 && outcome.checkCode <= 6);
  if (outcome.checkCode != 0) {
    Check(!analysis::IntegralRefusalStatement(outcome.checkCode).empty());
    return outcome;
  }
  const analysis::MethodParametersRecord& p = analysis::MethodParameters;
  analysis::RunIntegration(method);
  RecordResults(outcome, analysis::IntegrationResultLines());
  CheckReceipt(outcome, analysis::IntegralReceipt(method), analysis::IntegrationResultLines());
  const analysis::MethodResultsRecord& r = analysis::MethodResults;
  // One rule application on the whole interval (or each piece), two per bisection, and no more
  // subintervals than the routine's limit.
  const std::int64_t budget = breakPoints
                                  ? 2 * numerics::kBreakPointLimit * kBreakPointRulePoints
                                  : (2 * numerics::kQuadratureLimit - 1) * kRulePoints[p.irule - 1];
  Check(r.evaluations <= budget);
  if (outcome.status == 0) {
    Check(std::isfinite(r.integral) && std::isfinite(r.errorEstimate) && r.errorEstimate >= 0);
  }
  return outcome;
}

Outcome Run(const Request& q) {
  interpreter::InitInterpreter();
  analysis::ResetMethodRecords();
  Outcome outcome;
  const std::int32_t code = analysis::AcceptExpression(q.formula, plot::AnalysisDialog::Funsimp);
  if (code != 0) {
    Check(code < 0 && !analysis::ExpressionRefusalText(code).empty());
    outcome.checkCode = code;
    return outcome;
  }
  return q.kind == Kind::Brent || q.kind == Kind::Muller ? RunZero(q) : RunIntegral(q);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The library's messages are dropped: no unit of the log has a sink.
  static const bool quiet = (numerics::DisconnectUnit(numerics::kDefaultOutputUnit), true);
  (void)quiet;
  const std::vector<std::string_view> lines =
      fuzzinput::Split(std::string_view(reinterpret_cast<const char*>(data), size), '\n');
  const auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : ""; };
  Request q;
  const std::string_view method = line(0);
  if (method == "brent") {
    q.kind = Kind::Brent;
  } else if (method == "muller") {
    q.kind = Kind::Muller;
  } else if (method == "qag") {
    q.kind = Kind::Qag;
  } else if (method == "qagp") {
    q.kind = Kind::Qagp;
  } else {
    return -1;  // not worth keeping in the corpus
  }
  q.formula = std::string(line(1));
  q.a = RealField(line(2));
  q.b = RealField(line(3));
  q.errAbs = RealField(line(4));
  q.errRel = RealField(line(5));
  q.limit = Integer(line(6));
  if (!line(7).empty()) {
    for (const std::string_view point : fuzzinput::Split(line(7), ';'))
      q.points.push_back(RealField(point));
  }
  const Outcome first = Run(q);
  const Outcome second = Run(q);
  Check(first == second);
  return 0;
}
