// What the proof of a picture's steps costs beside the sampling it rests on: Sampling/CASE
// evaluates the 4390 samples of a 439-column picture, Proof/CASE proves the steps between them,
// so that `ratios.py --over Sampling` tables the ratio.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/picture_proof.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"

namespace {

// Both timed loops handle one whole picture per iteration, so their times compare directly.
constexpr std::size_t kSamples = 439 * 10;

struct PictureCase {
  const char* formula;
  double a, b;
};

const std::vector<PictureCase>& Cases() {
  static const std::vector<PictureCase> cases = {
      {"sin(3.14*x)", -5, 5},
      {"ln(x)", -5, 5},
      {"tan(x)", -5, 5},
  };
  return cases;
}

plot::CurveSamples Abscissas(const PictureCase& c) {
  plot::CurveSamples s;
  // Dividing by one less than the count puts a sample on both ends: for [-5, 5] the step is
  // 10/4389, and index 4389 lands on 5 up to rounding.
  const double dx = (c.b - c.a) / double(kSamples - 1);
  // Computing x from its index keeps rounding errors from adding up along the picture.
  for (std::size_t i = 0; i < kSamples; ++i) s.x.push_back(double(i) * dx + c.a);
  s.y.resize(kSamples);
  s.status.resize(kSamples);
  return s;
}

void Prepare(const PictureCase& c) {
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(c.formula, "x");
}

void BM_Sampling(benchmark::State& state, const PictureCase& c) {
  Prepare(c);
  plot::CurveSamples s = Abscissas(c);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kSamples; ++i) {
      interpreter::SetVariable('x', s.x[i]);
      // Cleared for each sample, so that the status stored below belongs to this x alone; ln(x),
      // for one, has no value on the left half of its range.
      interpreter::ProgramStatus = 0;
      s.y[i] = interpreter::EvaluateFormula();
      s.status[i] = interpreter::ProgramStatus;
    }
    benchmark::DoNotOptimize(s.y.data());
  }
}

void BM_Proof(benchmark::State& state, const PictureCase& c) {
  Prepare(c);
  plot::CurveSamples s = Abscissas(c);
  // The samples are filled once, outside the timed loop, so the proof's time leaves out the
  // sampling it rests on.
  interpreter::EvaluateBlock(s.x.data(), kSamples, s.y.data(), s.status.data());
  analysis::PictureProof proof;
  for (auto _ : state) {
    proof = analysis::ProvePictureSteps(s);
    benchmark::DoNotOptimize(proof.steps.data());
  }
  state.counters["ball"] = static_cast<double>(proof.ballEvaluations);
  state.counters["points"] = static_cast<double>(proof.pointEvaluations);
}

// Registration runs during static initialization, before main can start the benchmarks.
const bool registered = [] {
  for (const PictureCase& c : Cases()) {
    std::string sampling = "Sampling/";
    sampling.append(c.formula);
    std::string proof = "Proof/";
    proof.append(c.formula);
    benchmark::RegisterBenchmark(sampling.c_str(), BM_Sampling, c);
    benchmark::RegisterBenchmark(proof.c_str(), BM_Proof, c);
  }
  return true;
}();

}  // namespace
