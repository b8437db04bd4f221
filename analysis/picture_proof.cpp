// The proof of a picture's steps: largest pieces first, split where the point values change sign
// or peak; then the steps that fail, their troubles located from the point values' guess or by
// bisection. The same proof runs over f's curve and over f''s.
#include "analysis/picture_proof.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <utility>

#include "interpreter/ball_derivative.h"
#include "interpreter/ball_evaluator.h"
#include "interpreter/compiled_formula.h"
#include "interpreter/evaluator.h"
#include "interpreter/point_derivative.h"
#include "interpreter/status_table.h"

namespace analysis {
namespace {

using interpreter::Decoration;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kHuge = 1e300;  // point values past this count as unbounded growth

enum class Shown : std::uint8_t { Yes, No, Spent };

// Which way a scan runs: from the left end towards the right, or back.
enum class Direction : std::uint8_t { FromLeft, FromRight };

struct Located {
  Shown shown;  // Yes: nothing left to prove; No: trouble in `trouble`; Spent: budget
  Interval trouble;
};

// What the point values approaching a trouble interval from one side did.
struct SideTrend {
  bool settled = false;  // the last differences are tiny: a limit is in sight
  bool growing = false;  // magnitudes rise steadily past the far value, or past kHuge
  double limit = 0;      // the nearest value
  double spread = 0;     // the last difference
};

// What the point values on both sides of a single trouble make of it.
struct Judgement {
  StepCause cause;
  double value;  // a hole's: where the two sides meet
};

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// What the prover found, kept small for pictures of many thousand steps: a cause per step, and
// the intervals only of the steps examined; every other step's are the step itself.
struct StepFindings {
  std::vector<StepCause> causes;                            // causes[k]: step k to k + 1
  std::vector<std::pair<std::size_t, StepProof>> examined;  // ascending step
  std::int64_t ballEvaluations = 0;
  std::int64_t pointEvaluations = 0;
  bool budgetSpent = false;
};

// Calls `each(k, proof of step k)` for every step not Continuous nor Faulted, in order.
template <typename Each>
void ForEachBrokenStep(const StepFindings& found, std::span<const double> x, Each each) {
  std::size_t next = 0;
  for (std::size_t k = 0; k < found.causes.size(); ++k) {
    const StepCause cause = found.causes[k];
    if (cause == StepCause::Continuous || cause == StepCause::Faulted) continue;
    while (next < found.examined.size() && found.examined[next].first < k) ++next;
    if (next < found.examined.size() && found.examined[next].first == k) {
      each(k, found.examined[next].second);
    } else {
      each(k, StepProof{cause, {x[k], x[k + 1]}, {x[k], x[k + 1]}, kNoValue});
    }
  }
}

// The curve of f: f over balls, its decoration, and the point evaluator.
class FunctionSteps {
 public:
  bool ProvenContinuous(double lo, double hi) {
    return ball.Evaluate(lo, hi).decoration == Decoration::DefinedContinuous;
  }
  // NaN where the point evaluator faults.
  static double Point(double at) {
    interpreter::SetVariable('x', at);
    interpreter::ProgramStatus = 0;
    const double value = interpreter::EvaluateFormula();
    return interpreter::ProgramStatus == 0 ? value : kNoValue;
  }

 private:
  interpreter::BallEvaluator ball;
};

// The curve of f': f' over balls, continuous where f is proven defined and continuous and every
// step continuously differentiable; the point derivative, failing where f faults or some step is
// not differentiable.
class DerivativeSteps {
 public:
  bool ProvenContinuous(double lo, double hi) {
    // f''s own enclosure first: where it fails, f's decoration is not needed.
    return slope.Evaluate(lo, hi).continuous &&
           ball.Evaluate(lo, hi).decoration == Decoration::DefinedContinuous;
  }
  static double Point(double at) { return interpreter::SlopeAt(at); }

 private:
  interpreter::BallEvaluator ball;
  interpreter::BallDerivative slope;
};

// The proof over a curve's samples; `Steps` gives the curve's ball proof and its point values.
template <typename Steps>
class StepProver {
 public:
  StepProver(std::span<const double> x, std::span<const std::int32_t> status, std::int64_t budget)
      : x(x), status(status), budget(budget) {}

  // Largest pieces first, all over the window, so that a spent budget leaves the troubles
  // unexamined rather than the smooth parts; then the steps that stayed unproven, left to right.
  StepFindings Run() {
    const std::size_t n = x.size();
    if (n < 2) return std::move(found);
    found.causes.resize(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
      found.causes[i] =
          status[i] != 0 && status[i + 1] != 0 ? StepCause::Faulted : StepCause::NotProven;
    }
    std::size_t i = 0;
    while (i < n) {
      if (status[i] != 0) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j + 1 < n && status[j + 1] == 0) ++j;
      if (i > 0) toExamine.push_back(i - 1);
      if (j > i) pieces.push_back({i, j, true});
      if (j + 1 < n) toExamine.push_back(j);
      i = j + 1;
    }
    ProvePieces();
    std::sort(toExamine.begin(), toExamine.end());
    for (const std::size_t k : toExamine) {
      if (status[k] == 0 && status[k + 1] == 0) {
        ExamineStep(k);
      } else {
        ExamineEdgeStep(k, status[k] == 0 ? Direction::FromLeft : Direction::FromRight);
      }
    }
    return std::move(found);
  }

 private:
  Shown Prove(double lo, double hi) {
    if (found.ballEvaluations >= budget) {
      found.budgetSpent = true;
      return Shown::Spent;
    }
    ++found.ballEvaluations;
    return steps.ProvenContinuous(lo, hi) ? Shown::Yes : Shown::No;
  }

  // NaN where the curve's point value fails.
  double Point(double at) {
    ++found.pointEvaluations;
    return steps.Point(at);
  }

  // Bisection stops near the resolution of doubles, relative to the step and to the abscissas.
  static bool Tiny(double lo, double hi, double stepWidth) {
    const double mid = lo + (hi - lo) / 2;
    if (mid <= lo || mid >= hi) return true;
    const double scale = std::max(std::fabs(lo), std::fabs(hi));
    return hi - lo <= std::max(4 * kEpsilon * scale, kEpsilon * stepWidth);
  }

  // Pieces of valid samples i..j: each at once, else split after every piece of its size, down
  // to single steps, which are left to examine. A piece is split around the step where the
  // point values change sign when they do, else halved; the sides of such a split are halved, so
  // that guesses that miss cost no more than halving does.
  void ProvePieces() {
    while (!pieces.empty()) {
      const Piece piece = pieces.front();
      pieces.pop_front();
      const std::size_t i = piece.first, j = piece.last;
      const Shown shown = Prove(x[i], x[j]);
      if (shown == Shown::Spent) return;
      if (shown == Shown::Yes) {
        std::fill(found.causes.begin() + std::ptrdiff_t(i),
                  found.causes.begin() + std::ptrdiff_t(j), StepCause::Continuous);
      } else if (j == i + 1) {
        toExamine.push_back(i);
      } else if (const std::optional<std::size_t> s =
                     piece.guess ? GuessedStep(i, j) : std::nullopt) {
        if (*s > i) pieces.push_back({i, *s, false});
        pieces.push_back({*s, *s + 1, false});
        if (*s + 1 < j) pieces.push_back({*s + 1, j, false});
      } else {
        const std::size_t k = i + (j - i) / 2;
        pieces.push_back({i, k, true});
        pieces.push_back({k, j, true});
      }
    }
  }

  // The step of samples i..j that holds a change of the point values' sign, if they show one,
  // else the peak of their magnitude.
  std::optional<std::size_t> GuessedStep(std::size_t i, std::size_t j) {
    std::optional<Interval> change = PointChange(x[i], x[j], x[j] - x[i]);
    // Else a peak, located to within a step.
    if (!change) change = PointPeak(x[i], x[j], x[j] - x[i], (x[j] - x[i]) / double(4 * (j - i)));
    if (!change) return std::nullopt;
    const auto after =
        std::upper_bound(x.begin() + std::ptrdiff_t(i), x.begin() + std::ptrdiff_t(j), change->lo);
    const std::size_t s = static_cast<std::size_t>(after - x.begin()) - 1;
    return std::clamp(s, i, j - 1);
  }

  void MarkContinuous(std::size_t k) { found.causes[k] = StepCause::Continuous; }

  // An examined step's finding; steps are examined in ascending order.
  void Found(std::size_t k, const StepProof& step) {
    found.causes[k] = step.cause;
    found.examined.emplace_back(k, step);
  }

  // Which way the point evaluator sees f at a point: faulting, negative, or not.
  static int PointClass(double value) {
    if (std::isnan(value)) return 0;
    return std::signbit(value) ? -1 : 1;
  }

  // Where the point values change between `from` and `to` as they do across most troubles: from
  // valid to faulting (a domain edge), or from one sign to the other (a pole or a jump through
  // 0), found by bisection on points down to the ball bisection's tolerance. Nothing when the
  // ends show no change. Only a guess: the ball evaluator checks it.
  std::optional<Interval> PointChange(double from, double to, double stepWidth) {
    const int fromClass = PointClass(Point(from));
    if (PointClass(Point(to)) == fromClass) return std::nullopt;
    double lo = from, hi = to;
    while (!Tiny(lo, hi, stepWidth)) {
      const double mid = lo + (hi - lo) / 2;
      (PointClass(Point(mid)) == fromClass ? lo : hi) = mid;
    }
    return Interval{lo, hi};
  }

  // The guess of PointChange, else the peak of the point values' magnitude (a pole through which
  // the values keep their sign: 1 + tan^2, 1/x^2).
  std::optional<Interval> PointGuess(double from, double to, double stepWidth) {
    if (const std::optional<Interval> change = PointChange(from, to, stepWidth)) return change;
    return PointPeak(from, to, stepWidth);
  }

  // Where |f| peaks in [from, to], by golden-section search on points down to the ball
  // bisection's tolerance or to `within` (a fault counts as the highest value); nothing when the
  // peak is not well above both ends. Only a guess, as PointChange's.
  std::optional<Interval> PointPeak(double from, double to, double stepWidth, double within = 0) {
    const auto height = [this](double at) {
      const double value = Point(at);
      return std::isnan(value) ? std::numeric_limits<double>::infinity() : std::fabs(value);
    };
    const double ends = std::max(height(from), height(to));
    constexpr double kShort = 0.3819660112501051;  // 1 - 1 / golden ratio
    double lo = from, hi = to;
    double m1 = lo + kShort * (hi - lo), m2 = hi - kShort * (hi - lo);
    double h1 = height(m1), h2 = height(m2);
    for (int k = 0; k < kPeakSteps && !Tiny(lo, hi, stepWidth) && hi - lo > within; ++k) {
      if (h1 >= h2) {
        hi = m2;
        m2 = m1;
        h2 = h1;
        m1 = lo + kShort * (hi - lo);
        h1 = height(m1);
      } else {
        lo = m1;
        m1 = m2;
        h1 = h2;
        m2 = hi - kShort * (hi - lo);
        h2 = height(m2);
      }
    }
    if (!(std::max(h1, h2) > 2 * ends)) return std::nullopt;
    return Interval{lo, hi};
  }
  static constexpr int kPeakSteps = 200;  // the tolerance comes first, after about 100

  // Proves from `start` towards `target` (rightwards from the left, leftwards from the right):
  // at once, else in rungs each 2^10 times nearer the target than the last (2^5 or less where
  // such a rung fails), the last one up to it once what is left is tiny. Arb's balls reach a
  // little beyond their ends (a radius rounded up to 30 bits, and a wider bound where a function
  // is steep), so a ball that ends just before a trouble may hold it, while a rung not much wider
  // than its distance from it does not. Yes: all proven. Otherwise `proven` is how far it got
  // and `failed` the far end of the rung not proven.
  Shown Approach(double start, double target, Direction direction, double stepWidth, double& proven,
                 double& failed) {
    const bool fromLeft = direction == Direction::FromLeft;
    const auto prove = [&](double a, double b) { return fromLeft ? Prove(a, b) : Prove(b, a); };
    proven = start;
    failed = target;
    const Shown whole = prove(start, target);
    if (whole == Shown::Yes) proven = target;
    if (whole != Shown::No) return whole;
    double ratio = kRungRatio;
    while (proven != target) {
      double next = target - (target - proven) * ratio;
      const bool inside =
          fromLeft ? proven < next && next < target : target < next && next < proven;
      if (!inside || (fromLeft ? Tiny(next, target, stepWidth) : Tiny(target, next, stepWidth))) {
        next = target;
      }
      const Shown rung = prove(proven, next);
      if (rung == Shown::No && ratio < 0.25 && next != target) {
        ratio = std::sqrt(ratio);  // rungs nearer their own width: 1/32, 1/5.7, then bisection
        continue;
      }
      if (rung != Shown::Yes) {
        failed = next;
        return rung;
      }
      proven = next;
    }
    return Shown::Yes;
  }
  static constexpr double kRungRatio = 1.0 / 1024;

  // The trouble nearest `direction`'s end of [from, to]: afterwards [from, trouble.lo] (from the
  // left) or [trouble.hi, to] (from the right) is proven and the tiny trouble interval is not.
  // The point values' guess, when they give one, is tried first: two ball evaluations in place of
  // a bisection when it holds.
  Located FirstTrouble(double from, double to, Direction direction, bool knownUnproven) {
    const double stepWidth = to - from;
    bool guessed = false;
    while (true) {
      if (!knownUnproven) {
        const Shown whole = Prove(from, to);
        if (whole != Shown::No) return {whole, {from, to}};
      }
      knownUnproven = false;
      double lo = from, hi = to;
      if (!guessed) {
        guessed = true;
        if (const std::optional<Interval> guess = PointGuess(from, to, stepWidth)) {
          const bool fromLeft = direction == Direction::FromLeft;
          double proven = 0, failed = 0;
          const Shown near = Approach(fromLeft ? from : to, fromLeft ? guess->lo : guess->hi,
                                      direction, stepWidth, proven, failed);
          if (near == Shown::Spent) return {Shown::Spent, {from, to}};
          if (near == Shown::Yes) {
            const Shown tiny = Prove(guess->lo, guess->hi);
            if (tiny == Shown::Spent) return {Shown::Spent, {from, to}};
            if (tiny == Shown::No) return {Shown::No, *guess};
            // Proven through the guess: the scan goes on behind it.
            if (fromLeft ? guess->hi >= to : guess->lo <= from) return {Shown::Yes, {from, to}};
            (fromLeft ? from : to) = fromLeft ? guess->hi : guess->lo;
            continue;
          }
          // The trouble lies before the guess, past what the rungs proved: bisect only there.
          lo = fromLeft ? proven : failed;
          hi = fromLeft ? failed : proven;
        }
      }
      while (!Tiny(lo, hi, stepWidth)) {
        const double mid = lo + (hi - lo) / 2;
        const Shown near = direction == Direction::FromLeft ? Prove(lo, mid) : Prove(mid, hi);
        if (near == Shown::Spent) return {Shown::Spent, {from, to}};
        const bool nearProven = near == Shown::Yes;
        if (direction == Direction::FromLeft) {
          (nearProven ? lo : hi) = mid;
        } else {
          (nearProven ? hi : lo) = mid;
        }
      }
      // The halves went by inference: the tiny interval itself may still be provable, in which
      // case the scan goes on behind it.
      const Shown tiny = Prove(lo, hi);
      if (tiny == Shown::Spent) return {Shown::Spent, {from, to}};
      if (tiny == Shown::No) return {Shown::No, {lo, hi}};
      if (direction == Direction::FromLeft) {
        if (hi >= to) return {Shown::Yes, {from, to}};
        from = hi;
      } else {
        if (lo <= from) return {Shown::Yes, {from, to}};
        to = lo;
      }
    }
  }

  // A valid sample next to a failed one: where the domain ends between them.
  void ExamineEdgeStep(std::size_t k, Direction direction) {
    const Located edge = FirstTrouble(x[k], x[k + 1], direction, true);
    if (edge.shown == Shown::Spent) return;
    if (edge.shown == Shown::Yes) {
      // The failed sample contradicts the proof: keep the step unproven rather than guess.
      return;
    }
    // An edge where the values overflow (exp(x) past 709.78, exp(1/x) right of 0) is an edge of
    // what the point evaluator accepts like any other: where the pole itself lies, the doubles do
    // not show. The curve is led up to it whatever the value there.
    const double beside =
        Point(direction == Direction::FromLeft ? edge.trouble.lo : edge.trouble.hi);
    Found(k, {StepCause::DomainEdge, edge.trouble, edge.trouble, beside});
  }

  // Both samples valid, the step not proven at once.
  void ExamineStep(std::size_t k) {
    const double a = x[k], b = x[k + 1];
    const Located left = FirstTrouble(a, b, Direction::FromLeft, true);
    if (left.shown == Shown::Spent) return;
    if (left.shown == Shown::Yes) {
      MarkContinuous(k);
      return;
    }
    const Interval l = left.trouble;
    // Mostly the first trouble is the only one, and the rest of the step is proven at once.
    const Shown rest = l.hi < b ? Prove(l.hi, b) : Shown::Yes;
    if (rest == Shown::Spent) return;
    if (rest == Shown::Yes) {
      const Judgement judged = Judge(a, l, b);
      Found(k, {judged.cause, l, l, judged.value});
      return;
    }
    const Located right = FirstTrouble(a, b, Direction::FromRight, true);
    if (right.shown == Shown::Spent) return;
    const Interval r = right.trouble;
    // [a, l.lo] and [r.hi, b] are proven; continuity pastes at a common point.
    if (right.shown == Shown::Yes || r.hi <= l.lo) {
      MarkContinuous(k);
      return;
    }
    if (r.lo <= l.hi) {
      const Interval point = {l.lo, r.hi};
      const Judgement judged = Judge(a, point, b);
      Found(k, {judged.cause, point, point, judged.value});
      return;
    }
    // Two troubles apart: a gap when the point evaluator faults between them, not merely at a
    // trouble's end (a pole's own double, where a guess may end).
    const double between[] = {std::nextafter(l.hi, r.lo), l.hi + (r.lo - l.hi) / 2,
                              std::nextafter(r.lo, l.hi)};
    bool faults = false;
    for (const double at : between) faults = faults || std::isnan(Point(at));
    Found(k, {faults ? StepCause::DomainEdge : StepCause::NotProven, l, r, kNoValue});
  }

  // The name of a single trouble in `point`, with [a, point.lo] and [point.hi, b] proven: a
  // judgement on the point values approaching it.
  Judgement Judge(double a, Interval point, double b) {
    const SideTrend left = Trend(point.lo, point.lo - a, -1, point.hi - point.lo);
    const SideTrend right = Trend(point.hi, b - point.hi, +1, point.hi - point.lo);
    if (left.growing || right.growing) return {StepCause::Pole, kNoValue};
    if (!left.settled || !right.settled) return {StepCause::NotProven, kNoValue};
    const double scale = std::max({1.0, std::fabs(left.limit), std::fabs(right.limit)});
    const double meet = 1e-4 * scale + 4 * (left.spread + right.spread);
    if (std::fabs(left.limit - right.limit) > meet) return {StepCause::Jump, kNoValue};
    // Two sides that meet make a hole only where f is undefined; where the point evaluator
    // succeeds, the ball evaluator merely could not show continuity (sqrt((x-1)^2) at 1).
    if (!FaultsWithin(point)) return {StepCause::NotProven, kNoValue};
    return {StepCause::Hole, left.limit + (right.limit - left.limit) / 2};
  }

  // Whether the point evaluator faults at some double of the tiny interval: 0 where it lies in
  // it, the ends, the middle and the first few doubles from the low end.
  bool FaultsWithin(Interval point) {
    if (point.lo <= 0 && 0 <= point.hi && std::isnan(Point(0))) return true;
    for (const double at : {point.lo, point.lo + (point.hi - point.lo) / 2, point.hi}) {
      if (std::isnan(Point(at))) return true;
    }
    double at = point.lo;
    for (int k = 0; k < kDoublesTried && at < point.hi; ++k) {
      at = std::nextafter(at, point.hi);
      if (std::isnan(Point(at))) return true;
    }
    return false;
  }

  static constexpr int kDoublesTried = 64;

  // Point values at six distances from `edge`, geometrically from `room` down to a million
  // widths of the trouble (kept away from it, where rounding rules the values).
  SideTrend Trend(double edge, double room, double sign, double width) {
    SideTrend trend;
    if (!(room > 0)) return trend;
    const double far = room;
    double near = std::max(1e6 * width, far * 1e-9);
    if (near > far / 256) near = far / 256;
    constexpr int kCount = 6;
    std::array<double, kCount> values{};
    for (int k = 0; k < kCount; ++k) {
      const double distance = far * std::pow(near / far, double(k) / (kCount - 1));
      values[k] = Point(edge + sign * distance);
      if (std::isnan(values[k])) return trend;
    }
    const double last = values[kCount - 1];
    const double d1 = std::fabs(last - values[kCount - 2]);
    const double d2 = std::fabs(values[kCount - 2] - values[kCount - 3]);
    const double scale = std::max(1.0, std::fabs(last));
    trend.limit = last;
    trend.spread = d1;
    trend.settled = d1 <= 1e-4 * scale && d2 <= 1e-4 * scale;
    const bool rising = std::fabs(last) > std::fabs(values[kCount - 2]) &&
                        std::fabs(values[kCount - 2]) > std::fabs(values[kCount - 3]);
    trend.growing =
        std::fabs(last) > kHuge ||
        (!trend.settled && rising && std::fabs(last) > 2 * std::max(1.0, std::fabs(values[0])));
    return trend;
  }

  const std::span<const double> x;
  const std::span<const std::int32_t> status;
  const std::int64_t budget;
  Steps steps;
  StepFindings found;
  struct Piece {
    std::size_t first, last;  // samples
    bool guess;               // split at the point values' guess when it fails
  };
  std::deque<Piece> pieces;
  std::vector<std::size_t> toExamine;  // steps left unproven by the pieces, and edge steps
};

// The break a step's proof makes in the picture, if any. An edge step not located keeps its
// picture as the samples give it.
std::optional<plot::BreakCause> BreakOf(const StepProof& step, bool bothValid) {
  switch (step.cause) {
    case StepCause::Continuous:
    case StepCause::Faulted:
      return std::nullopt;
    case StepCause::Pole:
      return plot::BreakCause::Pole;
    case StepCause::Jump:
      return plot::BreakCause::Jump;
    case StepCause::Hole:
      return plot::BreakCause::Hole;
    case StepCause::DomainEdge:
      return plot::BreakCause::DomainEdge;
    case StepCause::NotProven:
      if (!bothValid) return std::nullopt;
      return plot::BreakCause::NotProven;
  }
  return std::nullopt;
}

}  // namespace

namespace {

template <typename Steps>
StepFindings FindSteps(std::span<const double> x, std::span<const std::int32_t> status,
                       std::int64_t budget) {
  const std::int32_t savedStatus = interpreter::ProgramStatus;
  const double savedX = interpreter::CompiledFormula.variables['x' - 'a'];
  StepFindings found = StepProver<Steps>(x, status, budget).Run();
  interpreter::SetVariable('x', savedX);
  interpreter::ProgramStatus = savedStatus;
  return found;
}

template <typename Steps>
std::vector<plot::CurveBreak> BreaksOf(std::span<const double> x,
                                       std::span<const std::int32_t> status) {
  const StepFindings found = FindSteps<Steps>(x, status, kPictureProofBudget);
  std::vector<plot::CurveBreak> breaks;
  ForEachBrokenStep(found, x, [&](std::size_t k, const StepProof& step) {
    const bool bothValid = status[k] == 0 && status[k + 1] == 0;
    const std::optional<plot::BreakCause> cause = BreakOf(step, bothValid);
    if (cause) breaks.push_back({k, *cause, step.first.lo, step.last.hi, step.value});
  });
  return breaks;
}

}  // namespace

PictureProof ProvePictureSteps(std::span<const double> x, std::span<const std::int32_t> status,
                               std::int64_t budget) {
  const StepFindings found = FindSteps<FunctionSteps>(x, status, budget);
  PictureProof proof;
  proof.ballEvaluations = found.ballEvaluations;
  proof.pointEvaluations = found.pointEvaluations;
  proof.budgetSpent = found.budgetSpent;
  proof.steps.reserve(found.causes.size());
  for (std::size_t k = 0; k < found.causes.size(); ++k) {
    proof.steps.push_back({found.causes[k], {x[k], x[k + 1]}, {x[k], x[k + 1]}, kNoValue});
  }
  ForEachBrokenStep(found, x, [&](std::size_t k, const StepProof& step) { proof.steps[k] = step; });
  return proof;
}

PictureProof ProvePictureSteps(const plot::CurveSamples& samples, std::int64_t budget) {
  return ProvePictureSteps(samples.x, samples.status, budget);
}

std::vector<plot::CurveBreak> ProveCurveBreaks(std::span<const double> x,
                                               std::span<const std::int32_t> status) {
  return BreaksOf<FunctionSteps>(x, status);
}

std::vector<plot::CurveBreak> ProveDerivativeBreaks(std::span<const double> x,
                                                    std::span<const std::int32_t> status) {
  return BreaksOf<DerivativeSteps>(x, status);
}

const char* StepCauseName(StepCause cause) {
  switch (cause) {
    case StepCause::Continuous:
      return "continuous";
    case StepCause::Pole:
      return "pole";
    case StepCause::Jump:
      return "jump";
    case StepCause::Hole:
      return "hole";
    case StepCause::DomainEdge:
      return "domain edge";
    case StepCause::NotProven:
      return "not proven";
    case StepCause::Faulted:
      return "faulted";
  }
  return "?";
}

}  // namespace analysis
