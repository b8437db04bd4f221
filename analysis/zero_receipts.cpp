// Receipts of the zero runs: the run's last bracket or iterates, F at the result and beside it,
// and more bisections of a sign change to tell a zero from a pole.
#include "analysis/zero_receipts.h"
#include "analysis/result_texts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "analysis/method_runs.h"

namespace analysis {

namespace {

constexpr int kPoleBisections = 12;  // bisections past the run's last bracket
constexpr double kPoleGrowth = 2;    // |F| grown this much while the bracket shrank

bool Opposite(double u, double v) {
  return (u < 0 && v > 0) || (u > 0 && v < 0);
}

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
  return pole ? TextString(ProductText::VerdictPole) : TextString(ProductText::VerdictZero);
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
    receipt.verdict = TextString(ProductText::VerdictNoSignChange);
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
    receipt.verdict = TextString(ProductText::VerdictPole);
  } else if (run.values[0] == 0) {
    receipt.verdict = TextString(ProductText::VerdictZero);
  } else {
    receipt.verdict = Opposite(bracket.flo, bracket.fhi)
                          ? SignChangeVerdict(bracket, receipt)
                          : TextString(ProductText::VerdictNoSignChange);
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
  receipt.verdict = TextString(ProductText::VerdictNoSignChange);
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
    receipt.verdict = TextString(ProductText::VerdictZero);
  }
  return receipt;
}

}  // namespace

Receipt ZeroReceipt(ZeroMethod method) {
  const QuietRun quiet;
  Receipt receipt = method == ZeroMethod::DZBREN ? BrentReceipt() : MullerReceipt();
  // What the run reached when it was stopped judges nothing.
  if (MethodResults.stoppedByUser) receipt.verdict = TextString(ProductText::VerdictStopped);
  return receipt;
}

}  // namespace analysis
