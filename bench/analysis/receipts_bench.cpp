// What a receipt costs against the run it judges: Run/CASE is the method run alone,
// Receipt/CASE the receipt made after it (its samples and its cross-check), so that
// `ratios.py --over Run` tables the ratio; Record/qag-oscillating is the routine asked for its
// run record, beside the routine alone (Routine/qag-oscillating).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/integral_receipts.h"
#include "analysis/method_checks.h"
#include "analysis/method_runs.h"
#include "analysis/receipts.h"
#include "analysis/zero_receipts.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "numerics/error_state.h"
#include "numerics/quadrature.h"

namespace {

// One row describes either kind of run: `zero` decides which enum `method` is cast to, and `irule`
// and `points` are read only for integrals.
struct ReceiptCase {
  const char* name;
  const char* formula;
  bool zero;
  int method;  // ZeroMethod or IntegrationMethod
  double a, b, tolerance;
  std::int32_t irule;
  std::vector<double> points;
};

// The order of the rows matters, since BM_Routine picks its case by position.
const std::vector<ReceiptCase>& Cases() {
  static const std::vector<ReceiptCase> cases = {
      {"brent-cos", "cos(x)-x", true, 1, 0, 1, 1e-10, 0, {}},
      {"brent-tan-pole", "tan(x)", true, 1, 1, 2, 1e-4, 0, {}},
      {"muller-double-root", "(x-1)^2*(x+3)", true, 2, 0, 0, 1e-4, 0, {}},
      {"qag-exp", "exp(x)", false, 1, 0, 1, 1e-4, 2, {}},
      {"qag-oscillating", "exp(-x)*sin(50*x)", false, 1, 0, 20, 1e-10, 1, {}},
      {"qag-sqrt-end", "1/sqrt(x)", false, 1, 0, 1, 1e-10, 2, {}},
      {"qagp-log", "ln(abs(x-1))", false, 2, 0, 3, 1e-10, 0, {1}},
      {"qagp-pole", "1/x", false, 2, -1, 2, 1e-4, 0, {0}},
  };
  return cases;
}

void Prepare(const ReceiptCase& c) {
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(c.formula, "x");
  numerics::ResetLibraryState();
  numerics::DisconnectUnit(numerics::kDefaultOutputUnit);
  if (c.zero) {
    analysis::ReadZeroParameters(static_cast<analysis::ZeroMethod>(c.method), c.tolerance,
                                 c.tolerance, 500, c.a, c.b);
    // A zero run is ready here; the singular points and the rule below belong to integrals.
    return;
  }
  const std::vector<analysis::FieldValue> points(c.points.begin(), c.points.end());
  // Declared only when the row has points, as qagp-log does with its point at 1; the other
  // integrals go straight to their parameters.
  if (!points.empty()) analysis::DeclareSingularPoints(points);
  analysis::ReadIntegralParameters(static_cast<analysis::IntegrationMethod>(c.method), c.tolerance,
                                   c.tolerance, c.irule, c.a, c.b);
}

void RunOnce(const ReceiptCase& c) {
  if (c.zero) {
    analysis::RunZeroFinder(static_cast<analysis::ZeroMethod>(c.method));
  } else {
    analysis::RunIntegration(static_cast<analysis::IntegrationMethod>(c.method));
  }
}

// Needs RunOnce on the same case first, because a receipt judges the results that the last run
// left behind.
analysis::Receipt ReceiptOnce(const ReceiptCase& c) {
  return c.zero ? analysis::ZeroReceipt(static_cast<analysis::ZeroMethod>(c.method))
                : analysis::IntegralReceipt(static_cast<analysis::IntegrationMethod>(c.method));
}

void BM_Run(benchmark::State& state, const ReceiptCase& c) {
  Prepare(c);
  for (auto _ : state) {
    RunOnce(c);
    benchmark::DoNotOptimize(analysis::MethodResults);
  }
  // The count comes from the last run alone and is not summed over the iterations.
  state.counters["evaluations"] = static_cast<double>(analysis::MethodResults.evaluations);
}

void BM_Receipt(benchmark::State& state, const ReceiptCase& c) {
  Prepare(c);
  // One run outside the timed loop serves every iteration. For zeros this holds because
  // ZeroReceipt leaves the status and the results as the run left them, so each pass judges the
  // same run.
  RunOnce(c);
  std::string verdict;
  for (auto _ : state) {
    const analysis::Receipt receipt = ReceiptOnce(c);
    // Kept outside the loop so that the label can show the verdict after timing ends; copying the
    // string is part of the measured time.
    verdict = receipt.verdict;
    benchmark::DoNotOptimize(verdict);
  }
  state.SetLabel(verdict);
}

// The routine with and without its record, on the plain F.
void BM_Routine(benchmark::State& state, bool record) {
  // Index 4, counted from 0, is qag-oscillating, the case named in both registrations of this
  // function; a row inserted before it would time another integral under that name.
  const ReceiptCase& c = Cases()[4];
  Prepare(c);
  // Declared outside the loop, so its construction is not timed and the same record is handed to
  // each call.
  numerics::QuadratureRunRecord kept;
  for (auto _ : state) {
    double integral = 0, error = 0;
    // The routine is called directly here, not through RunOnce, so the status is cleared by hand
    // before each call.
    interpreter::ProgramStatus = 0;
    // The two variants differ only in the last argument, where null asks for no record, so the gap
    // between their times is the cost of recording.
    numerics::DQDAG(analysis::MethodFunction, c.a, c.b, c.tolerance, c.tolerance, c.irule, integral,
                    error, record ? &kept : nullptr);
    benchmark::DoNotOptimize(integral);
  }
}

const bool registered = [] {
  for (const ReceiptCase& c : Cases()) {
    benchmark::RegisterBenchmark((std::string("Run/") + c.name).c_str(), BM_Run, c);
    benchmark::RegisterBenchmark((std::string("Receipt/") + c.name).c_str(), BM_Receipt, c);
  }
  benchmark::RegisterBenchmark("Routine/qag-oscillating", BM_Routine, false);
  benchmark::RegisterBenchmark("Record/qag-oscillating", BM_Routine, true);
  return true;
}();

}  // namespace
