// The shortest round-trip text of doubles: std::to_chars (Library) against our writer (Own), on
// the rows `curvimo-cli sample` writes for sin(3.14*x) (4096 abscissas of [-2, 2] and their
// values, "x,y" each) and on 4096 doubles of random bits. `bench/ratios.py --over Library`.
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <vector>

#include "interpreter/round_trip_text.h"

namespace {

constexpr int kValues = 4096;

struct Values {
  std::vector<double> first, second;
};

Values Rows() {
  Values rows;
  for (int i = 0; i < kValues; ++i) {
    const double x = double(i) * (4.0 / (kValues - 1)) - 2;
    rows.first.push_back(x);
    rows.second.push_back(std::sin(3.14 * x));
  }
  return rows;
}

Values RandomBits() {
  Values values;
  std::mt19937_64 random(1);
  while (values.first.size() < kValues) {
    const double a = std::bit_cast<double>(random()), b = std::bit_cast<double>(random());
    if (std::isfinite(a) && std::isfinite(b)) {
      values.first.push_back(a);
      values.second.push_back(b);
    }
  }
  return values;
}

const Values kCases[] = {Rows(), RandomBits()};

// Writes the case's pairs "a,b" one after the other, as the rows of a block.
template <typename WritePair>
void WritePairs(benchmark::State& state, WritePair writePair) {
  const Values& values = kCases[state.range(0)];
  std::vector<char> text(kValues * 64);
  for (auto _ : state) {
    char* to = text.data();
    for (int i = 0; i < kValues; ++i) to = writePair(to, values.first[i], values.second[i]);
    benchmark::DoNotOptimize(to);
  }
  state.SetLabel(state.range(0) == 0 ? "sample rows" : "random bits");
}

void Library(benchmark::State& state) {
  WritePairs(state, [](char* to, double first, double second) {
    to = std::to_chars(to, to + 32, first).ptr;
    *to++ = ',';
    return std::to_chars(to, to + 32, second).ptr;
  });
}

void Own(benchmark::State& state) {
  WritePairs(state, [](char* to, double first, double second) {
    return interpreter::WriteRoundTripPair(to, first, ',', second);
  });
}

BENCHMARK(Library)->DenseRange(0, 1);
BENCHMARK(Own)->DenseRange(0, 1);

}  // namespace
