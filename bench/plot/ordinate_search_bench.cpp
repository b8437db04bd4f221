// The ordinate-range growth, fast against step by step, on the samples of ln(x) and sqrt(x) at
// N = 4400 and 30000 (a 440- and a 3000-column plot).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "plot/ordinate_search.h"

namespace {

struct Case {
  const char* formula;
  double a, b;
};
// Each interval reaches into negative x, where the logarithm or the root is undefined, so about
// half the samples are out of domain.
const Case cases[] = {{"ln(x)", -2.0, 2.0}, {"sqrt(x)", -1.0, 1.0}};

struct SampleSet {
  std::vector<double> y;
  std::vector<std::int32_t> fault;
  plot::Samples View() const { return plot::Samples{y, fault}; }
};

SampleSet SampleFormula(const Case& c, int n) {
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(c.formula, "x");
  std::vector<double> x(static_cast<std::size_t>(n));
  // Dividing by n - 1 puts the last sample on b, up to rounding: 4400 samples of [-2, 2] lie
  // 4/4399 apart. n must be at least 2.
  const double dx = (c.b - c.a) / (n - 1);
  for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = i * dx + c.a;
  SampleSet s{std::vector<double>(x.size()), std::vector<std::int32_t>(x.size())};
  interpreter::EvaluateBlock(x.data(), x.size(), s.y.data(), s.fault.data());
  return s;
}

// Both forms must agree before either is timed.
bool SameResult(const SampleSet& s) {
  const plot::RangeGrowth fast = plot::GrowOrdinateRange(s.View());
  const plot::RangeGrowth straight = plot::GrowOrdinateRangeStraight(s.View());
  // The comparison is exact, with no tolerance, so a NaN limit would count as a difference.
  return fast.low == straight.low && fast.high == straight.high &&
         fast.pairsTaken == straight.pairsTaken;
}

// Grow is a template argument, so each instantiation names its function at compile time.
template <plot::RangeGrowth (*Grow)(const plot::Samples&)>
void BM_Grow(benchmark::State& state) {
  const Case& c = cases[state.range(0)];
  const SampleSet s = SampleFormula(c, static_cast<int>(state.range(1)));
  // Sampling and this check stay outside the timed loop; a mismatch reports an error instead of a
  // time.
  if (!SameResult(s)) {
    state.SkipWithError("fast and step-by-step results differ");
    return;
  }
  plot::RangeGrowth result;
  for (auto _ : state) {
    result = Grow(s.View());
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(std::string(c.formula) + " pairs taken " + std::to_string(result.pairsTaken));
}

void BM_GrowFast(benchmark::State& state) {
  BM_Grow<plot::GrowOrdinateRange>(state);
}
void BM_GrowStraight(benchmark::State& state) {
  BM_Grow<plot::GrowOrdinateRangeStraight>(state);
}

// The first list indexes cases, so a new case needs its index here and below; the second gives n.
// The two registrations report in different units.
BENCHMARK(BM_GrowFast)->ArgsProduct({{0, 1}, {4400, 30000}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrowStraight)->ArgsProduct({{0, 1}, {4400, 30000}})->Unit(benchmark::kMillisecond);

}  // namespace
