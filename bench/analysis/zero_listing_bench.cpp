// What a listing of all zeros or extrema costs: the whole listing over the interval, labelled
// with the entries found and the ball evaluations spent. sin(10*x) on [-10, 10] (63 zeros) is
// to stay under 50 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/zero_listing.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"

namespace {

struct ListingCase {
  const char* name;
  const char* formula;
  bool extrema;
  double from, to;
};

constexpr ListingCase kCases[] = {
    {"zeros-sin10x", "sin(10*x)", false, -10, 10},  {"zeros-sin3.14x", "sin(3.14*x)", false, -2, 2},
    {"zeros-double", "x^2", false, -1, 1},          {"zeros-tan-pole", "tan(x)", false, 1, 2},
    {"extrema-sin10x", "sin(10*x)", true, -10, 10}, {"extrema-cos", "cos(x)", true, 0, 10},
    {"extrema-cos10x", "cos(10*x)", true, -1, 1},   {"extrema-flat", "x^4", true, -1, 1},
};

void BM_Listing(benchmark::State& state, const ListingCase& c) {
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(c.formula, "x");
  analysis::Listing listing;
  for (auto _ : state) {
    listing = c.extrema ? analysis::ListExtrema(c.from, c.to) : analysis::ListZeros(c.from, c.to);
    benchmark::DoNotOptimize(listing.points.data());
  }
  state.SetLabel(std::to_string(listing.points.size()) + " entries, " +
                 std::to_string(listing.ballEvaluations) + " ball evaluations");
}

const bool registered = [] {
  for (const ListingCase& c : kCases) {
    benchmark::RegisterBenchmark((std::string("Listing/") + c.name).c_str(), BM_Listing, c)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
