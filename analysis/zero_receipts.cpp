// Receipts of the zero runs: the proof around the result in plain words, then the run's last
// bracket or iterates, F at the result and beside it, and, where the proof decides nothing,
// more bisections of a sign change to judge a zero from a pole or a jump.
#include "analysis/zero_receipts.h"
#include "analysis/result_texts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/method_runs.h"
#include "analysis/zero_proof.h"
#include "interpreter/status_table.h"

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

// What |F| does as a sign-changing bracket keeps being bisected: at a zero it falls, at a pole
// it rises, across a jump it stays. An exact zero met on the way is a fall.
enum class Trend : std::uint8_t { Fell, Grew, Stayed };

Trend TrendWhileShrinking(Bracket bracket, int& samples) {
  const double first = bracket.Smaller();
  for (int i = 0; i < kPoleBisections; ++i) {
    const double mid = 0.5 * (bracket.lo + bracket.hi);
    if (mid == bracket.lo || mid == bracket.hi) break;
    const std::optional<double> f = Sample(mid);
    ++samples;
    if (!f || !std::isfinite(*f)) return Trend::Grew;  // blew up inside the bracket
    if (*f == 0) return Trend::Fell;
    if (Opposite(*f, bracket.flo)) {
      bracket.hi = mid;
      bracket.fhi = *f;
    } else {
      bracket.lo = mid;
      bracket.flo = *f;
    }
  }
  const double last = bracket.Smaller();
  if (last > kPoleGrowth * first) return Trend::Grew;
  return last * kPoleGrowth < first ? Trend::Fell : Trend::Stayed;
}

// The judgement on a sign change between the ends of `bracket`, without proof.
std::string SignChangeVerdict(const Bracket& bracket, Receipt& receipt) {
  int samples = 0;
  const Trend trend = TrendWhileShrinking(bracket, samples);
  const char* seen = trend == Trend::Grew ? "grew" : trend == Trend::Fell ? "fell" : "stayed";
  receipt.items.emplace_back("check", "|F| " + std::string(seen) + " over " +
                                          std::to_string(samples) +
                                          " more bisections of the sign change");
  switch (trend) {
    case Trend::Fell:
      return TextString(ProductText::VerdictZero);
    case Trend::Grew:
      return TextString(ProductText::VerdictPole);
    case Trend::Stayed:
      return TextString(ProductText::VerdictJump);
  }
  return TextString(ProductText::VerdictZeroNotProven);
}

// F at the result, which the verdicts go on to use, also shown in the receipt.
std::optional<double> AddResultItems(Receipt& receipt, double zero) {
  const std::optional<double> f = Sample(zero);
  receipt.items.emplace_back("|F| at the result", f ? Number(std::fabs(*f)) : "no value");
  return f;
}

// `judge`: the proof decided nothing, so the sign change is judged by more bisections.
Receipt BrentReceipt(bool judge) {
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
  // A fault at the result of a sign change is where F has no value: a pole (1/(x-0.5) hit at
  // 0.5) or a hole ((x-0.3)^2/(x-0.3) at 0.3) alike, which only the proof tells apart.
  if (!atResult) {
    receipt.verdict = TextString(ProductText::VerdictZeroNotProven);
  } else if (run.values[0] == 0) {
    receipt.verdict = TextString(ProductText::VerdictZero);
  } else {
    const bool changes = Opposite(bracket.flo, bracket.fhi);
    receipt.verdict = !changes ? TextString(ProductText::VerdictNoSignChange)
                      : judge  ? SignChangeVerdict(bracket, receipt)
                               : TextString(ProductText::VerdictZeroNotProven);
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

Receipt MullerReceipt(bool judge) {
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
  if (!judge) return receipt;
  if (left && Opposite(*left, *f)) {
    receipt.verdict = SignChangeVerdict({zero - reach, *left, zero, *f}, receipt);
  } else if (right && Opposite(*f, *right)) {
    receipt.verdict = SignChangeVerdict({zero, *f, zero + reach, *right}, receipt);
  } else if (*f == 0 && left && right && Opposite(*left, *right)) {
    receipt.verdict = TextString(ProductText::VerdictZero);
  }
  return receipt;
}

bool ChangesSign(const interpreter::Enclosure& a, const interpreter::Enclosure& b) {
  return (a.hi < 0 && b.lo > 0) || (a.lo > 0 && b.hi < 0);
}

std::string Enclosed(const interpreter::Enclosure& e) {
  return Range(e.lo, e.hi);
}

std::string Where(const ProofRange& r) {
  return Range(r.lo, r.hi);
}

std::string GapWords(const ZeroProof& proof) {
  switch (proof.gap) {
    case ZeroProofGap::None:
      return "no proof made";
    case ZeroProofGap::NoResult:
      return "the result is not a finite number";
    case ZeroProofGap::NoSignChange:
      return "F is continuous on " + Where(proof.interval) +
             " but shows no sign change there, and |F| there is not bounded away from 0 (a "
             "zero of even multiplicity, or none)";
    case ZeroProofGap::NotContinuous:
      return "F is not proven continuous on " + Where(proof.interval);
    case ZeroProofGap::NotNamed:
      return "F is not proven continuous on " + Where(proof.trouble) +
             ", and neither a pole nor a jump is shown there";
    case ZeroProofGap::SameSignAcross:
      return "F has the same sign on both sides of " + Where(proof.trouble) +
             ", where it is not proven continuous";
    case ZeroProofGap::BudgetSpent:
      return "its budget of " + std::to_string(proof.ballEvaluations) +
             " ball evaluations was spent";
  }
  return "";
}

// The proof in plain words, the receipt's first items.
std::vector<std::pair<std::string, std::string>> ProofItems(const ZeroProof& proof, bool accepted) {
  std::vector<std::pair<std::string, std::string>> items;
  const std::string interval = Where(proof.interval);
  const std::string ends = Enclosed(proof.atLo) + ", " + Enclosed(proof.atHi);
  switch (proof.verdict) {
    case ZeroProofVerdict::Zero:
      items.emplace_back("proof", "F is continuous on " + interval +
                                      (ChangesSign(proof.atLo, proof.atHi)
                                           ? " and changes sign there"
                                           : " and is exactly 0 at a point of it"));
      items.emplace_back("F at its ends", ends);
      if (!proof.slopeKnown) {
        items.emplace_back("F' there", "not bounded: the zero may not be the only one");
      } else {
        items.emplace_back("F' there", Range(proof.slope.lo, proof.slope.hi) +
                                           (proof.unique ? ", never 0: the zero is unique"
                                                         : ", may be 0: a multiple zero, or "
                                                           "several, is not ruled out"));
      }
      break;
    case ZeroProofVerdict::Pole:
    case ZeroProofVerdict::Jump:
      items.emplace_back("proof", "F has no zero on " + interval + " outside " +
                                      Where(proof.trouble) +
                                      ", where it is not continuous, and changes sign across it");
      items.emplace_back("F at its ends", ends);
      items.emplace_back(
          proof.verdict == ZeroProofVerdict::Pole ? "F beside it, rising" : "F beside it, settled",
          Enclosed(proof.besideLo) + ", " + Enclosed(proof.besideHi));
      break;
    case ZeroProofVerdict::NoZero:
      items.emplace_back("proof",
                         "|F| >= " + Number(proof.least) + " on " + interval + ": no zero there");
      if (accepted) {
        items.emplace_back("accepted by", proof.acceptedBySmallF
                                              ? "|F| <= ERRABS alone"
                                              : "a sign change of F seen beside the result");
      }
      break;
    case ZeroProofVerdict::NotProven:
      items.emplace_back("proof", "not proven: " + GapWords(proof));
      break;
  }
  return items;
}

std::string ProofVerdict(const ZeroProof& proof) {
  switch (proof.verdict) {
    case ZeroProofVerdict::Zero:
      return TextString(proof.unique ? ProductText::VerdictZeroProvenUnique
                                     : ProductText::VerdictZeroProven);
    case ZeroProofVerdict::Pole:
      return TextString(ProductText::VerdictPole);
    case ZeroProofVerdict::Jump:
      return TextString(ProductText::VerdictJump);
    case ZeroProofVerdict::NoZero:
      return TextString(ProductText::VerdictNoZeroHere);
    case ZeroProofVerdict::NotProven:
      break;
  }
  return "";
}

// Without a proof the run's own checks judge, but never against the result lines: a zero only
// for a run that succeeded, a pole or a jump only for one that failed.
std::string UnprovenVerdict(const std::string& judged, bool succeeded) {
  const bool zero = judged == TextOf(ProductText::VerdictZero);
  const bool refuting =
      judged == TextOf(ProductText::VerdictPole) || judged == TextOf(ProductText::VerdictJump);
  if ((zero && !succeeded) || (refuting && succeeded)) {
    return TextString(ProductText::VerdictZeroNotProven);
  }
  return judged;
}

}  // namespace

Receipt ZeroReceipt(ZeroMethod method) {
  const ZeroProof& proof = LastZeroProof();
  const bool succeeded = interpreter::ProgramStatus == 0;
  const bool decided = proof.verdict != ZeroProofVerdict::NotProven;
  std::vector<std::pair<std::string, std::string>> items =
      ProofItems(proof, succeeded && method == ZeroMethod::DZREAL);
  Receipt receipt;
  {
    const QuietRun quiet;
    receipt = method == ZeroMethod::DZBREN ? BrentReceipt(!decided) : MullerReceipt(!decided);
  }
  receipt.verdict = decided ? ProofVerdict(proof) : UnprovenVerdict(receipt.verdict, succeeded);
  items.insert(items.end(), receipt.items.begin(), receipt.items.end());
  receipt.items = std::move(items);
  // What the run reached when it was stopped judges nothing.
  if (MethodResults.stoppedByUser) receipt.verdict = TextString(ProductText::VerdictStopped);
  return receipt;
}

}  // namespace analysis
