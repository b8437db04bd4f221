// The ordinate-range search over samples: widening, the coverage count, and the fast growth
// against the step-by-step transcription on real formulas, tied deltas and isolated samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "plot/ordinate_search.h"
#include "plot/plot_state.h"

namespace {

using plot::RangeGrowth;
using plot::Samples;

// Checks how a set of sampled ordinates becomes a vertical plot range. Growth joins neighbouring
// valid pairs, flattest first, until the range holds about nine tenths of the valid samples, and
// widening then adds a margin so that the range has a height. Values and fault codes lie in two
// vectors of equal length, where code 0 marks a valid sample. Small hand-made sets have expected
// numbers, while formulas and random data compare the fast growth with the straight one for exact
// equality.
struct SampleSet {
  std::vector<double> y;
  std::vector<std::int32_t> fault;
  Samples View() const { return Samples{y, fault}; }
};

// N samples of the formula at x_i = (i - 1) dx + a, as the tracer takes them.
SampleSet SampleFormula(const std::string& formula, double a, double b, int n) {
  // EvaluateBlock takes no program argument: it runs whatever was compiled last. Start-up,
  // compiling and evaluating must therefore stay in this order, and a second call replaces the
  // formula of the first.
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(formula, "x");
  EXPECT_EQ(interpreter::ProgramStatus, 0) << formula;
  std::vector<double> x(static_cast<std::size_t>(n));
  const double dx = (b - a) / (n - 1);
  for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = i * dx + a;
  SampleSet s{std::vector<double>(x.size()), std::vector<std::int32_t>(x.size())};
  interpreter::EvaluateBlock(x.data(), x.size(), s.y.data(), s.fault.data());
  return s;
}

// The same doubles from both forms, or NaN from both (which valid samples of NaN can give).
void ExpectSameGrowth(const SampleSet& s, const std::string& what) {
  const RangeGrowth fast = plot::GrowOrdinateRange(s.View());
  const RangeGrowth straight = plot::GrowOrdinateRangeStraight(s.View());
  const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  EXPECT_TRUE(same(fast.low, straight.low)) << what << ": " << fast.low << ", " << straight.low;
  EXPECT_TRUE(same(fast.high, straight.high)) << what << ": " << fast.high << ", " << straight.high;
  EXPECT_EQ(fast.pairsTaken, straight.pairsTaken) << what;
  EXPECT_TRUE(std::isnan(fast.low) || std::isnan(fast.high) || fast.low <= fast.high) << what;
}

// n samples with the values and statuses that `value` and `fault` draw, the first one valid.
template <typename Value, typename Fault>
SampleSet RandomSamples(int n, Value value, Fault fault) {
  SampleSet s{std::vector<double>(static_cast<std::size_t>(n)),
              std::vector<std::int32_t>(static_cast<std::size_t>(n))};
  for (std::size_t i = 0; i < s.y.size(); ++i) {
    s.y[i] = value();
    s.fault[i] = fault();
  }
  s.fault[0] = 0;
  return s;
}

TEST(WidenOrdinateRange, WidensByHalfAPercentOrBandsAFlatRange) {
  struct Case {
    double low, high, wideLow, wideHigh;
  };
  // For 1 ... 3 the span is 2 and half a percent of it is 0.01, which gives 0.99 ... 3.01. A flat
  // range has no span, so its margin is 5 percent of the magnitude (0.25 for 5 and for -5), and 0
  // gets a fixed 0.1.
  const std::vector<Case> cases = {{1, 3, 0.99, 3.01},     {-10, 10, -10.1, 10.1},
                                   {5, 5, 4.75, 5.25},     {0, 0, -0.1, 0.1},
                                   {-5, -5, -5.25, -4.75}, {1e-300, 1e-300, 0.95e-300, 1.05e-300}};
  for (const Case& c : cases) {
    double low = c.low, high = c.high;
    plot::WidenOrdinateRange(low, high);
    EXPECT_DOUBLE_EQ(low, c.wideLow) << c.low << " " << c.high;
    EXPECT_DOUBLE_EQ(high, c.wideHigh) << c.low << " " << c.high;
    EXPECT_LT(low, high);
  }
}

TEST(WidenOrdinateRange, KeepsRangesNearTheLargestDoubleMappable) {
  // Wider than the largest double, finite but pushed past it by the widening, or infinite.
  const double largest = std::numeric_limits<double>::max();
  const double inf = std::numeric_limits<double>::infinity();
  // The largest double is about 1.797e308. The first range spans 3.2e308, so its difference
  // overflows although both ends are finite. 1.7928e308 overflows after half a percent is added,
  // and the flat 1.75e308 after 5 percent.
  const std::vector<std::pair<double, double>> cases = {{-1.6e308, 1.6e308},
                                                        {-1.7e308, 1.0e308},
                                                        {-1.0, 1.7928e308},
                                                        {-1.7928e308, 0.0},
                                                        {1.75e308, 1.75e308},
                                                        {-1.75e308, -1.75e308},
                                                        {largest, largest},
                                                        {inf, inf},
                                                        {-inf, -inf},
                                                        {-inf, inf},
                                                        {1.0, inf}};
  for (const auto& [low0, high0] : cases) {
    double low = low0, high = high0;
    plot::WidenOrdinateRange(low, high);
    EXPECT_LT(low, high) << low0 << " " << high0;
    EXPECT_TRUE(std::isfinite(low) && std::isfinite(high) && std::isfinite(high - low))
        << low0 << " " << high0 << " gave " << low << " " << high;
    // The clamp replaces an infinite end by the largest double, and halving before adding keeps
    // the sum finite. For -inf ... inf this gives 0, where adding the ends directly would give
    // NaN.
    const double middle =
        0.5 * std::clamp(low0, -largest, largest) + 0.5 * std::clamp(high0, -largest, largest);
    EXPECT_LE(low, middle) << low0 << " " << high0;
    EXPECT_GE(high, middle) << low0 << " " << high0;
  }
}

// Values near the smallest doubles: the range still maps onto pixels, and a constant too small
// to show a margin is drawn as 0.
TEST(WidenOrdinateRange, KeepsRangesNearTheSmallestDoublesMappable) {
  const double tiniest = std::numeric_limits<double>::denorm_min();
  struct Case {
    double low, high, wideLow, wideHigh;
  };
  // Five percent of the smallest double rounds to 0, so a relative margin would leave low equal to
  // high. The fixed band takes over somewhere between 1e-301, which still gets its 5 percent, and
  // 1e-310.
  const std::vector<Case> cases = {{tiniest, tiniest, -0.1, 0.1},
                                   {-tiniest, -tiniest, -0.1, 0.1},
                                   {1e-310, 1e-310, -0.1, 0.1},
                                   {tiniest, 2 * tiniest, -0.1, 0.1},
                                   {1e-301, 1e-301, 0.95e-301, 1.05e-301}};
  for (const Case& c : cases) {
    double low = c.low, high = c.high;
    plot::WidenOrdinateRange(low, high);
    EXPECT_DOUBLE_EQ(low, c.wideLow) << c.low << " " << c.high;
    EXPECT_DOUBLE_EQ(high, c.wideHigh) << c.low << " " << c.high;
    EXPECT_TRUE(plot::SpanIsMappable(low, high)) << c.low << " " << c.high;
  }
}

TEST(RangeCoversSamples, NeedsNineTenthsOfTheValidSamplesBoundsIncluded) {
  // Values 1 ... 10 valid; a failed sample's value (1000) never counts.
  SampleSet s;
  for (int i = 1; i <= 10; ++i) {
    s.y.push_back(i);
    s.fault.push_back(0);
  }
  s.y.push_back(1000);
  s.fault.push_back(-16);
  EXPECT_TRUE(plot::RangeCoversSamples(1, 9, s.View()));  // 9 of 10
  EXPECT_TRUE(plot::RangeCoversSamples(2, 10, s.View()));
  EXPECT_FALSE(plot::RangeCoversSamples(2, 9, s.View()));  // 8 of 10
  EXPECT_FALSE(plot::RangeCoversSamples(1.5, 9.5, s.View()));
  // floor(9 x 9 / 10) = 8 of 9.
  s.fault[9] = -16;
  // Index 9 holds the value 10, which lay outside 2 ... 9 anyway. Failing it leaves the 8 covered
  // values as they were but lowers the needed count from 9 to 8, so the range refused above now
  // passes.
  EXPECT_TRUE(plot::RangeCoversSamples(2, 9, s.View()));
}

TEST(GrowOrdinateRange, StartsAtTheFlattestPairPreferringTheLargerIndex) {
  SampleSet s{{0, 1, 5, 7, 8, 20, 21, 40, 41, 42}, std::vector<std::int32_t>(10, 0)};
  const RangeGrowth g = plot::GrowOrdinateRange(s.View());
  // Deltas 1,4,2,1,12,1,19,1,1 give the order 8,7,5,3,0,... (ties by larger index). The range
  // grows 41..42, 40..42, 20..42 (5 values), 7..42 (7), and 0..42 covers 10 >= 9.
  EXPECT_EQ(g.low, 0);
  // This bound shows the tie rule. With the smaller index first, the pairs 0, 3, 5 and 7 would
  // give 0 ... 41, which already holds 9 values, and growth would stop there after four pairs.
  EXPECT_EQ(g.high, 42);
  EXPECT_EQ(g.pairsTaken, 5);
  ExpectSameGrowth(s, "hand-made");

  SampleSet flat{{3, 3, 3, 3}, {0, 0, 0, 0}};
  const RangeGrowth f = plot::GrowOrdinateRange(flat.View());
  EXPECT_EQ(f.low, 3);
  EXPECT_EQ(f.high, 3);
  EXPECT_EQ(f.pairsTaken, 1);
}

// No valid sample has a valid neighbour, so there is no pair to grow from. The range falls back to
// the smallest and largest valid values, and the 9s stay out because their samples failed.
TEST(GrowOrdinateRange, IsolatedValidSamplesGiveTheirExtent) {
  SampleSet s{{9, 2, 9, -3, 9, 7, 9}, {-16, 0, -16, 0, -16, 0, -16}};
  const RangeGrowth g = plot::GrowOrdinateRange(s.View());
  EXPECT_EQ(g.low, -3);
  EXPECT_EQ(g.high, 7);
  EXPECT_EQ(g.pairsTaken, 0);
  ExpectSameGrowth(s, "isolated");
  SampleSet one{{9, 4, 9}, {-16, 0, -16}};
  double low = plot::GrowOrdinateRange(one.View()).low, high = low;
  plot::WidenOrdinateRange(low, high);
  EXPECT_DOUBLE_EQ(low, 3.8);
  EXPECT_DOUBLE_EQ(high, 4.2);
}

TEST(GrowOrdinateRange, MatchesTheStepByStepFormOnFormulas) {
  struct Case {
    std::string formula;
    double a, b;
  };
  const std::vector<Case> cases = {
      {"ln(x)", -2, 2},      {"tan(x)", -10, 10}, {"1/x", -2, 2},        {"sqrt(x)", -1, 1},
      {"sin(1/x)", -1, 1},   {"5", -1, 1},        {"sqrt(-x*x)", -1, 1}, {"ln(sin(20*x))", -3, 3},
      {"exp(x*x*x)", -6, 6}, {"abs(x)", -1, 1}};
  for (const Case& c : cases) {
    for (const int n : {3, 10, 11, 101, 440, 1001, 2001}) {
      const SampleSet s = SampleFormula(c.formula, c.a, c.b, n);
      // The growth needs at least one valid sample. sqrt(-x*x) is valid at x = 0 alone, and an
      // even n such as 10 steps over 0 on -1 ... 1, so nothing is left to compare.
      if (std::count(s.fault.begin(), s.fault.end(), 0) == 0) continue;
      ExpectSameGrowth(s, c.formula + " N=" + std::to_string(n));
    }
  }
}

TEST(GrowOrdinateRange, MatchesTheStepByStepFormOnTiesAndRandomFaults) {
  std::mt19937 random(12345);
  for (int round = 0; round < 60; ++round) {
    const int n = 2 + static_cast<int>(random() % 300);
    const unsigned faultEvery = 1 + random() % 5;
    // Small integer steps make many equal deltas; a few spikes need many pairs.
    const SampleSet s = RandomSamples(
        n,
        [&] {
          return double(static_cast<int>(random() % 7) - 3) + (random() % 40 == 0 ? 1e6 : 0.0);
        },
        [&] { return random() % (faultEvery + 1) == 0 ? -16 : 0; });
    ExpectSameGrowth(s, "round " + std::to_string(round));
  }
}

// Valid samples that are infinite or NaN (as given samples may be) make pairs with an infinite or
// a NaN delta, which the fast form takes apart from the others.
TEST(GrowOrdinateRange, MatchesTheStepByStepFormOnInfiniteAndNaNValues) {
  std::mt19937 random(271828);
  const double inf = std::numeric_limits<double>::infinity();
  const double special[] = {inf, -inf, std::numeric_limits<double>::quiet_NaN()};
  for (int round = 0; round < 200; ++round) {
    const int n = 2 + static_cast<int>(random() % 60);
    const unsigned specialEvery = 1 + random() % 4;
    const SampleSet s = RandomSamples(
        n,
        [&] {
          return random() % specialEvery == 0 ? special[random() % 3]
                                              : double(static_cast<int>(random() % 9) - 4);
        },
        [&] { return random() % 6 == 0 ? -16 : 0; });
    ExpectSameGrowth(s, "round " + std::to_string(round));
  }
}

}  // namespace
