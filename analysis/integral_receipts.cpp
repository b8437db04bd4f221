// Receipts of the integral runs: the run's own subdivision, a few extra samples of F and one
// quiet cross-check run, judged into one verdict.
#include "analysis/integral_receipts.h"
#include "analysis/result_texts.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/integral_proof.h"
#include "analysis/method_runs.h"
#include "interpreter/status_table.h"
#include "numerics/quadrature.h"

namespace analysis {

namespace {

constexpr double kTroubleDepth = 0x1p-8;  // a subinterval this narrow (of B - A) marks a spot
constexpr double kPoleOrder = 0.97;       // growth of |F| like distance^-order: a pole
constexpr int kDivergentFailure = 5;      // "probably divergent or slowly convergent"

// F for a quiet run: every sample from a clean status, so that one fault does not spoil the rest.
double QuietFunction(double x) {
  interpreter::ProgramStatus = 0;
  return MethodFunction(x);
}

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

// What the proof showed, in plain words: the receipt's first item.
std::string ProofStatement(const IntegralProofRecord& proof) {
  const IntegralEnclosure& e = proof.enclosure;
  const std::string by = " by ball arithmetic over f's analytic extension (" +
                         std::to_string(e.evaluations) + " evaluations)";
  switch (proof.verdict) {
    case IntegralVerdict::UndefinedOnPart:
      return "F fails at every x in " + Range(proof.undefinedPart.lo, proof.undefinedPart.hi) +
             ", shown by ball arithmetic";
    case IntegralVerdict::Agrees:
    case IntegralVerdict::Wrong:
    case IntegralVerdict::FailedProven:
      return "the integral lies in " + Range(e.lo, e.hi) + by;
    case IntegralVerdict::NotProven:
      break;
  }
  if (MethodResults.stoppedByUser) return "not tried: the run was stopped";
  if (e.proven) {
    return "the integral lies in " + Range(e.lo, e.hi) + by + ", too wide for the tolerance asked";
  }
  if (e.stop == ProofStop::Budget) return "not proven: the evaluations or the time allowed ran out";
  return "not proven: f is not analytic, or not bounded, where the proof needs it";
}

std::string ProofVerdict(const IntegralProofRecord& proof) {
  const IntegralEnclosure& e = proof.enclosure;
  switch (proof.verdict) {
    case IntegralVerdict::Agrees:
      return TextString(ProductText::VerdictAgreesProven);
    case IntegralVerdict::Wrong:
      return TextString(ProductText::VerdictWrong) + ProvenIntegralText(e.Middle(), e.Radius()) +
             TextString(ProductText::ProvenMark);
    case IntegralVerdict::FailedProven:
      return TextString(ProductText::VerdictFailedProven) +
             ProvenIntegralText(e.Middle(), e.Radius()) + TextString(ProductText::ProvenMark);
    case IntegralVerdict::UndefinedOnPart:
      return TextString(ProductText::UndefinedOnPart);
    case IntegralVerdict::NotProven:
      break;
  }
  return "";
}

// The proof first, then the run's own figures (before any mend) and its subdivision.
void AddItems(Receipt& receipt, IntegrationMethod method) {
  const IntegralProofRecord& proof = IntegralProof;
  receipt.items.emplace_back("proof", ProofStatement(proof));
  receipt.items.emplace_back("run's integral", Number(proof.runIntegral));
  receipt.items.emplace_back("run's error estimate", Number(proof.runError));
  const numerics::QuadratureRunRecord& run = LastQuadratureRunRecord();
  receipt.items.emplace_back("evaluations", std::to_string(MethodResults.evaluations));
  receipt.items.emplace_back("subintervals", std::to_string(run.subintervals));
  std::string largest;
  for (int i = 0; i < run.largestCount; ++i) {
    const numerics::Subinterval& s = run.largest[i];
    largest += (i ? "; " : "") + Range(s.a, s.b) + " " + Number(s.error);
  }
  receipt.items.emplace_back(method == IntegrationMethod::DQDAGP
                                 ? "largest error estimates of single subintervals (the run's "
                                   "own may come from extrapolation instead)"
                                 : "largest error estimates of single subintervals",
                             largest);
  const int failure = MethodResults.failureNumber;
  receipt.items.emplace_back("failure", failure < 0 ? "none" : std::to_string(failure));
}

// The two differ by no more than the tolerance the run was asked for (up to rounding): error
// estimates may themselves be huge. The check runs at the run's own tolerances with nodes of
// its own, so an estimate that hides a larger true error shows as a difference beyond it.
bool Agree(double integral, const Estimate& check) {
  const double rounding =
      100 * DBL_EPSILON * std::fmax(std::fabs(integral), std::fabs(check.integral));
  return std::fabs(integral - check.integral) <= RequestedTolerance(integral) + rounding;
}

// The two differ by more than their reported errors together: one of the estimates hides a
// larger true error, and the cross-check's nodes share nothing with the run's.
bool Apart(double integral, double error, const Estimate& check) {
  const double rounding =
      100 * DBL_EPSILON * std::fmax(std::fabs(integral), std::fabs(check.integral));
  return std::fabs(integral - check.integral) > error + check.error + rounding;
}

// A pole inside (at a break point, where F failed or where the subdivision went deep), failure 5, a
// pole at A or B, in that order; none of these needs the cross-check.
std::optional<std::string> PoleOrDivergence(const std::vector<double>& ends,
                                            const std::vector<double>& spots) {
  std::vector<double> inside(ends.begin() + 1, ends.end() - 1);
  inside.insert(inside.end(), spots.begin(), spots.end());
  std::optional<double> pole = PoleAt(inside, ends);
  if (!pole && MethodResults.failureNumber == kDivergentFailure)
    return TextString(ProductText::VerdictDivergent);
  if (!pole) pole = PoleAt({ends.front(), ends.back()}, ends);
  if (pole) return TextString(ProductText::VerdictUnboundedNear) + Number(*pole);
  return std::nullopt;
}

}  // namespace

Receipt IntegralReceipt(IntegrationMethod method) {
  const bool failed = interpreter::ProgramStatus != 0;  // the quiet runs below reset it
  const QuietRun quiet;
  Receipt receipt;
  AddItems(receipt, method);
  // A run the user stopped is judged no further: the checks would take as long again.
  if (MethodResults.stoppedByUser) {
    receipt.verdict = TextString(ProductText::VerdictStopped);
    return receipt;
  }
  if (IntegralProof.verdict != IntegralVerdict::NotProven) {
    receipt.verdict = ProofVerdict(IntegralProof);
    return receipt;
  }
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
    receipt.verdict = TextString(ProductText::VerdictOptimistic);
    return receipt;
  }
  // Another pair on the same pieces: cutting at the trouble spot as well would put a kink
  // right beside a piece end, where a rule's estimate is at its most optimistic.
  const std::int32_t rule = OtherRule(
      method == IntegrationMethod::DQDAG ? MethodParameters.irule : numerics::kBreakPointRule);
  const Estimate check = CrossCheck(ends, rule);
  receipt.items.emplace_back("cross-check", Number(check.integral) + " +/- " + Number(check.error) +
                                                " (DQDAG IRULE " + std::to_string(rule) + ")");
  // A failed run has no result to agree with; a difference within the two error estimates
  // together, but beyond the tolerance, shows neither agreement nor an optimistic estimate.
  if (Apart(MethodResults.integral, MethodResults.errorEstimate, check)) {
    receipt.verdict = TextString(ProductText::VerdictOptimistic);
  } else if (!failed && Agree(MethodResults.integral, check)) {
    receipt.verdict = TextString(ProductText::VerdictAgrees);
  } else {
    receipt.verdict = TextString(ProductText::VerdictNotProven);
  }
  return receipt;
}

}  // namespace analysis
