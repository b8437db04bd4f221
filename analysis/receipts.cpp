// Receipts of the zero and integral runs: the run's own record, a few extra samples of F and
// one quiet cross-check run, judged into one verdict.
#include "analysis/receipts.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

#include "analysis/method_runs.h"
#include "interpreter/formula_records.h"
#include "numerics/error_state.h"
#include "numerics/quadrature.h"

namespace analysis {

namespace {

constexpr int kPoleBisections = 12;       // bisections past the run's last bracket
constexpr double kPoleGrowth = 2;         // |F| grown this much while the bracket shrank
constexpr double kTroubleDepth = 0x1p-8;  // a subinterval this narrow (of B - A) marks a spot
constexpr double kPoleOrder = 0.97;       // growth of |F| like distance^-order: a pole
constexpr int kDivergentFailure = 5;      // "probably divergent or slowly convergent"

// Everything a receipt's extra samples and run touch, put back when it ends; the library is
// quiet meanwhile, so the log file gets nothing.
class QuietRun {
 public:
  QuietRun()
      : status_(interpreter::ProgramStatus),
        results_(MethodResults),
        errors_(numerics::SaveErrorState()),
        x_(interpreter::CompiledFormula.variables['x' - 'a']) {
    numerics::ERSET(0, 0, -1);
  }
  ~QuietRun() {
    interpreter::CompiledFormula.variables['x' - 'a'] = x_;
    numerics::RestoreErrorState(errors_);
    MethodResults = results_;
    interpreter::ProgramStatus = status_;
  }
  QuietRun(const QuietRun&) = delete;
  QuietRun& operator=(const QuietRun&) = delete;

 private:
  std::int32_t status_;
  MethodResultsRecord results_;
  numerics::ErrorStateSnapshot errors_;
  double x_;
};

// F at x, a fault there counting as no value.
std::optional<double> Sample(double x) {
  return EvaluateAtPoint(x);
}

// F for a quiet run: every sample from a clean status, so that one fault does not spoil the rest.
double QuietFunction(double x) {
  interpreter::ProgramStatus = 0;
  return MethodFunction(x);
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.12g", value);
  return text;
}

// Appended piece by piece: GCC 12's -Wrestrict misfires on the chained concatenation at -O3.
std::string Range(double a, double b) {
  std::string text = "[";
  text += Number(std::fmin(a, b));
  text += ", ";
  text += Number(std::fmax(a, b));
  text += "]";
  return text;
}

bool Opposite(double u, double v) {
  return (u < 0 && v > 0) || (u > 0 && v < 0);
}

// ---- Zeros ----

struct Bracket {
  double lo, flo, hi, fhi;
  double Smaller() const { return std::fmin(std::fabs(flo), std::fabs(fhi)); }
};

// Whether |F| grows as a sign-changing bracket keeps being bisected: at a zero it falls, at a
// pole it rises. Stops early at an exact zero or where the bracket cannot shrink any more.
bool GrowsWhileShrinking(Bracket bracket, int& samples) {
  const double first = bracket.Smaller();
  for (int i = 0; i < kPoleBisections; ++i) {
    const double mid = 0.5 * (bracket.lo + bracket.hi);
    if (mid == bracket.lo || mid == bracket.hi) break;
    const std::optional<double> f = Sample(mid);
    ++samples;
    if (!f || !std::isfinite(*f)) return true;  // blew up inside the bracket
    if (*f == 0) return false;
    if (Opposite(*f, bracket.flo)) {
      bracket.hi = mid;
      bracket.fhi = *f;
    } else {
      bracket.lo = mid;
      bracket.flo = *f;
    }
  }
  return bracket.Smaller() > kPoleGrowth * first;
}

// The verdict on a sign change between the ends of `bracket`.
std::string SignChangeVerdict(const Bracket& bracket, Receipt& receipt) {
  int samples = 0;
  const bool pole = GrowsWhileShrinking(bracket, samples);
  receipt.items.emplace_back("check", "|F| " + std::string(pole ? "grew" : "did not grow") +
                                          " over " + std::to_string(samples) +
                                          " more bisections of the sign change");
  return pole ? kVerdictPole : kVerdictZero;
}

// F at the result, which the verdicts go on to use, also shown in the receipt.
std::optional<double> AddResultItems(Receipt& receipt, double zero) {
  const std::optional<double> f = Sample(zero);
  receipt.items.emplace_back("|F| at the result", f ? Number(std::fabs(*f)) : "no value");
  return f;
}

Receipt BrentReceipt() {
  const numerics::ZeroRunRecord& run = LastZeroRunRecord();
  Receipt receipt;
  receipt.items.emplace_back("evaluations", std::to_string(MethodResults.countUsed));
  if (run.count < 2) {
    receipt.verdict = kVerdictNoSignChange;
    return receipt;
  }
  receipt.items.emplace_back("last bracket", Range(run.points[0], run.points[1]));
  const std::optional<double> atResult = AddResultItems(receipt, run.points[0]);
  Bracket bracket{run.points[0], run.values[0], run.points[1], run.values[1]};
  if (bracket.lo > bracket.hi) {
    std::swap(bracket.lo, bracket.hi);
    std::swap(bracket.flo, bracket.fhi);
  }
  // A fault at the result of a sign change (1/(x-0.5) hit at 0.5) is where F has no value.
  if (!atResult) {
    receipt.verdict = kVerdictPole;
  } else if (run.values[0] == 0) {
    receipt.verdict = kVerdictZero;
  } else {
    receipt.verdict = Opposite(bracket.flo, bracket.fhi) ? SignChangeVerdict(bracket, receipt)
                                                         : kVerdictNoSignChange;
  }
  return receipt;
}

// How far beside Muller's result a sign change counts: the run's tolerances, and the distance
// to the zero that the last two iterates' slope puts there.
double MullerReach(const numerics::ZeroRunRecord& run, double zero, double value) {
  const MethodParametersRecord& p = MethodParameters;
  double reach = std::max({p.errAbs, p.errRel, p.errRel * std::fabs(zero)});
  if (run.count >= 2 && run.points[0] != run.points[1]) {
    const double slope = (run.values[0] - run.values[1]) / (run.points[0] - run.points[1]);
    if (slope != 0 && std::isfinite(slope)) reach = std::fmax(reach, 2 * std::fabs(value / slope));
  }
  return reach;
}

Receipt MullerReceipt() {
  const numerics::ZeroRunRecord& run = LastZeroRunRecord();
  Receipt receipt;
  receipt.items.emplace_back("iterations", std::to_string(MethodResults.countUsed));
  std::string iterates;
  for (int i = 0; i < run.count; ++i) iterates += (i ? ", " : "") + Number(run.points[i]);
  receipt.items.emplace_back("last iterates", iterates);
  const double zero = MethodResults.zero;
  const std::optional<double> f = AddResultItems(receipt, zero);
  receipt.verdict = kVerdictNoSignChange;
  if (!f) return receipt;
  const double reach = MullerReach(run, zero, *f);
  const std::optional<double> left = Sample(zero - reach), right = Sample(zero + reach);
  receipt.items.emplace_back("F beside it", "+/-" + Number(reach) + ": " +
                                                (left ? Number(*left) : "no value") + ", " +
                                                (right ? Number(*right) : "no value"));
  if (left && Opposite(*left, *f)) {
    receipt.verdict = SignChangeVerdict({zero - reach, *left, zero, *f}, receipt);
  } else if (right && Opposite(*f, *right)) {
    receipt.verdict = SignChangeVerdict({zero, *f, zero + reach, *right}, receipt);
  } else if (*f == 0 && left && right && Opposite(*left, *right)) {
    receipt.verdict = kVerdictZero;
  }
  return receipt;
}

// ---- Integrals ----

struct Estimate {
  double integral = 0, error = 0;
};

// A rule three pairs away from `irule`, so that its nodes share nothing with the run's.
std::int32_t OtherRule(std::int32_t irule) {
  return irule <= 3 ? irule + 3 : irule - 3;
}

// The piece ends of the run: DQDAGP's own, or A and B alone.
std::vector<double> RunPieceEnds(IntegrationMethod method) {
  const MethodParametersRecord& p = MethodParameters;
  const std::int32_t points = method == IntegrationMethod::DQDAGP ? p.singularCount : 0;
  return numerics::PieceEnds(p.a, p.b, points, p.singularPoints.data());
}

// Where the subdivision went deep away from every piece end: the middle of the narrowest
// subinterval, when it is narrow enough to say so.
std::optional<double> TroubleSpot(const std::vector<double>& ends) {
  const numerics::QuadratureRunRecord& run = LastQuadratureRunRecord();
  const numerics::Subinterval& n = run.narrowest;
  const double width = std::fabs(n.b - n.a);
  if (run.subintervals < 2 || width > kTroubleDepth * (ends.back() - ends.front())) {
    return std::nullopt;
  }
  for (const double end : ends) {
    if (end == n.a || end == n.b) return std::nullopt;
  }
  return 0.5 * (n.a + n.b);
}

// The cross-check: every piece by DQDAG with another pair.
Estimate CrossCheck(const std::vector<double>& ends, std::int32_t rule) {
  const MethodParametersRecord& p = MethodParameters;
  Estimate total;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    double integral = 0, error = 0;
    numerics::DQDAG(QuietFunction, ends[i], ends[i + 1], p.errAbs, p.errRel, rule, integral, error);
    total.integral += integral;
    total.error += error;
  }
  if (p.a > p.b) total.integral = -total.integral;
  return total;
}

// The order of growth of |F| towards `spot` from one side, measured between three distances
// decades apart: a pole has order 1 or more (1/x, 1/x^2), an integrable singularity less
// (x^-0.9 has 0.9), a smooth F 0 or below.
bool PoleBeside(double spot, double side, double span) {
  constexpr double kDecades[] = {2, 4, 7};
  double lastLog = 0;
  for (int i = 0; i < 3; ++i) {
    const double distance = span * std::pow(10.0, -kDecades[i]);
    const double x = spot + side * distance;
    if (x == spot) return false;
    const std::optional<double> f = Sample(x);
    if (!f || *f == 0) return false;
    if (!std::isfinite(*f)) return true;
    const double logF = std::log10(std::fabs(*f));
    if (i > 0 && (logF - lastLog) / (kDecades[i] - kDecades[i - 1]) < kPoleOrder) return false;
    lastLog = logF;
  }
  return true;
}

// The first of `spots` where F has a pole, looked at from the sides that lie inside [A, B].
std::optional<double> PoleAt(const std::vector<double>& spots, const std::vector<double>& ends) {
  const double span = ends.back() - ends.front();
  for (const double s : spots) {
    const bool inner = s > ends.front(), outer = s < ends.back();
    if ((inner && PoleBeside(s, -1, span)) || (outer && PoleBeside(s, 1, span))) return s;
  }
  return std::nullopt;
}

// Where F first failed in the run, when the run ended on a fault of F: the run again, quietly,
// until then (its nodes are the same up to the first failure), so that the dialog's runs keep
// no watch of their own.
std::optional<double> FirstFault(IntegrationMethod method) {
  const std::int32_t status = interpreter::ProgramStatus;
  if (status == 0 || status == interpreter::status::kLibraryFailure) return std::nullopt;
  std::optional<double> first;
  const numerics::Function f = [&first](double x) {
    if (first) return std::numeric_limits<double>::quiet_NaN();  // ends the routine at once
    const double value = QuietFunction(x);
    if (interpreter::ProgramStatus != 0) first = x;
    return value;
  };
  const MethodParametersRecord& p = MethodParameters;
  double integral = 0, error = 0;
  if (method == IntegrationMethod::DQDAG) {
    numerics::DQDAG(f, p.a, p.b, p.errAbs, p.errRel, p.irule, integral, error);
  } else {
    numerics::DQDAGP(f, p.a, p.b, p.singularCount, p.singularPoints.data(), p.errAbs, p.errRel,
                     integral, error);
  }
  return first;
}

// True when `spot` lies so close to a piece end that a pole there is the end's (1/x^2 overflows
// some 1e-154 right of 0).
bool BesideAnEnd(double spot, const std::vector<double>& ends) {
  const double near = 1e-9 * (ends.back() - ends.front());
  return std::any_of(ends.begin(), ends.end(),
                     [&](double end) { return std::fabs(spot - end) <= near; });
}

// True when F fails next to `spot` too, at a few distances on the sides inside [A, B].
bool FailsBeside(double spot, const std::vector<double>& ends) {
  const double span = ends.back() - ends.front();
  for (const double side : {-1.0, 1.0}) {
    for (const double distance : {1e-3, 1e-6}) {
      const double x = spot + side * distance * span;
      if (x > ends.front() && x < ends.back() && !Sample(x)) return true;
    }
  }
  return false;
}

void AddSubdivisionItems(Receipt& receipt) {
  const numerics::QuadratureRunRecord& run = LastQuadratureRunRecord();
  receipt.items.emplace_back("evaluations", std::to_string(MethodResults.evaluations));
  receipt.items.emplace_back("subintervals", std::to_string(run.subintervals));
  std::string largest;
  for (int i = 0; i < run.largestCount; ++i) {
    const numerics::Subinterval& s = run.largest[i];
    largest += (i ? "; " : "") + Range(s.a, s.b) + " " + Number(s.error);
  }
  receipt.items.emplace_back("largest error estimates", largest);
  const int failure = MethodResults.failureNumber;
  receipt.items.emplace_back("failure", failure < 0 ? "none" : std::to_string(failure));
}

// The two differ by no more than their reported errors together (up to rounding). The check
// runs at the run's own tolerances with nodes of its own, so an estimate that hides a larger
// true error shows as a difference beyond both.
bool Agree(double integral, double error, const Estimate& check) {
  const double rounding =
      100 * DBL_EPSILON * std::fmax(std::fabs(integral), std::fabs(check.integral));
  return std::fabs(integral - check.integral) <= error + check.error + rounding;
}

// A pole inside (at a break point, where F failed or where the subdivision went deep), failure 5, a
// pole at A or B, in that order; none of these needs the cross-check.
std::optional<std::string> PoleOrDivergence(const std::vector<double>& ends,
                                            const std::vector<double>& spots) {
  std::vector<double> inside(ends.begin() + 1, ends.end() - 1);
  inside.insert(inside.end(), spots.begin(), spots.end());
  std::optional<double> pole = PoleAt(inside, ends);
  if (!pole && MethodResults.failureNumber == kDivergentFailure) return kVerdictDivergent;
  if (!pole) pole = PoleAt({ends.front(), ends.back()}, ends);
  if (pole) return kVerdictUnboundedNear + Number(*pole);
  return std::nullopt;
}

}  // namespace

std::string Receipt::Text() const {
  std::string text = "Verdict: " + verdict;
  for (const auto& [name, value] : items) text += "\n" + name + ": " + value;
  return text;
}

Receipt ZeroReceipt(ZeroMethod method) {
  const QuietRun quiet;
  return method == ZeroMethod::DZBREN ? BrentReceipt() : MullerReceipt();
}

Receipt IntegralReceipt(IntegrationMethod method) {
  const QuietRun quiet;
  Receipt receipt;
  AddSubdivisionItems(receipt);
  const std::vector<double> ends = RunPieceEnds(method);
  const std::optional<double> spot = TroubleSpot(ends);
  if (spot) receipt.items.emplace_back("trouble spot", Number(*spot));
  const std::optional<double> fault = FirstFault(method);
  if (fault) receipt.items.emplace_back("F failed first at x", Number(*fault));
  std::vector<double> spots;
  if (fault && !BesideAnEnd(*fault, ends)) spots.push_back(*fault);
  if (spot) spots.push_back(*spot);
  if (std::optional<std::string> verdict = PoleOrDivergence(ends, spots)) {
    receipt.verdict = std::move(*verdict);
    return receipt;
  }
  // F fails on a whole stretch: the result is no integral of F. A lone failed point (0/0 of a
  // jump) leaves the integral as it is, which the cross-check then judges.
  if (fault && FailsBeside(*fault, ends)) {
    receipt.verdict = kVerdictOptimistic;
    return receipt;
  }
  // Another pair on the same pieces: cutting at the trouble spot as well would put a kink
  // right beside a piece end, where a rule's estimate is at its most optimistic.
  const std::int32_t rule = OtherRule(
      method == IntegrationMethod::DQDAG ? MethodParameters.irule : numerics::kBreakPointRule);
  const Estimate check = CrossCheck(ends, rule);
  receipt.items.emplace_back("cross-check", Number(check.integral) + " +/- " + Number(check.error) +
                                                " (DQDAG IRULE " + std::to_string(rule) + ")");
  receipt.verdict = Agree(MethodResults.integral, MethodResults.errorEstimate, check)
                        ? kVerdictAgrees
                        : kVerdictOptimistic;
  return receipt;
}

}  // namespace analysis
