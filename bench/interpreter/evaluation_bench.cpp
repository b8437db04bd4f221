// Evaluation speed over 4400 points of [-2, 2] at p = 1.5: native lambdas (the limit), muparser,
// EvaluateFormula point by point and EvaluateBlock for the whole curve. After the run a table
// gives each method's time as a ratio to native and to muparser, all measured in the same run.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/formula_records.h"

namespace {

using namespace interpreter;

constexpr int kPoints = 4400;
constexpr double kP = 1.5;

struct Formula {
  const char* ours;
  const char* muparser;  // the same formula in muparser's syntax
  double (*native)(double x, double p);
};

const Formula kFormulas[] = {
    {"sin(3.14*x)", "sin(3.14*x)", [](double x, double) { return std::sin(3.14 * x); }},
    {"x*x-1", "x*x-1", [](double x, double) { return x * x - 1; }},
    {"p*x^2", "p*x^2", [](double x, double p) { return p * std::pow(x, 2); }},
    {"cos(3.14159265358979*p*x)+1.23d+3*ln(x^2)+1", "cos(3.14159265358979*p*x)+1.23e3*ln(x^2)+1",
     [](double x, double p) {
       return std::cos(3.14159265358979 * p * x) + 1.23e+3 * std::log(std::pow(x, 2)) + 1;
     }},
    {"-x^5+exp(sin(x))", "-(x^5)+exp(sin(x))",
     [](double x, double) { return -std::pow(x, 5) + std::exp(std::sin(x)); }},
};
constexpr int kFormulaCount = sizeof kFormulas / sizeof kFormulas[0];

struct Samples {
  std::vector<double> x = std::vector<double>(kPoints);
  std::vector<double> values = std::vector<double>(kPoints);
  std::vector<std::int32_t> statuses = std::vector<std::int32_t>(kPoints);
  Samples() {
    for (int i = 0; i < kPoints; ++i) x[i] = -2 + 4.0 * i / (kPoints - 1);
  }
};

Samples samples;

void Compile(const Formula& f) {
  PrepareFormulaText(f.ours, "xp");
  if (ProgramStatus != 0) {
    std::fprintf(stderr, "cannot compile %s: status %d\n", f.ours, ProgramStatus);
    std::abort();
  }
  SetVariable('p', kP);
}

void Native(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) samples.values[i] = f.native(samples.x[i], kP);
    benchmark::DoNotOptimize(samples.values.data());
    benchmark::ClobberMemory();
  }
}

void Muparser(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  mu::Parser parser;
  double x = 0, p = kP;
  parser.DefineVar("x", &x);
  parser.DefineVar("p", &p);
  parser.SetExpr(f.muparser);
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) {
      x = samples.x[i];
      samples.values[i] = parser.Eval();
    }
    benchmark::DoNotOptimize(samples.values.data());
    benchmark::ClobberMemory();
  }
}

void Point(benchmark::State& state) {
  Compile(kFormulas[state.range(0)]);
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) {
      SetVariable('x', samples.x[i]);
      ProgramStatus = 0;
      samples.values[i] = EvaluateFormula();
      samples.statuses[i] = ProgramStatus;
    }
    benchmark::DoNotOptimize(samples.values.data());
    benchmark::ClobberMemory();
  }
}

void Block(benchmark::State& state) {
  Compile(kFormulas[state.range(0)]);
  for (auto _ : state) {
    EvaluateBlock(samples.x.data(), kPoints, samples.values.data(), samples.statuses.data());
    benchmark::DoNotOptimize(samples.values.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(Native)->DenseRange(0, kFormulaCount - 1);
BENCHMARK(Muparser)->DenseRange(0, kFormulaCount - 1);
BENCHMARK(Point)->DenseRange(0, kFormulaCount - 1);
BENCHMARK(Block)->DenseRange(0, kFormulaCount - 1);

// The four methods must compute the same function, or the timings compare nothing.
bool SameValues() {
  bool same = true;
  for (const Formula& f : kFormulas) {
    mu::Parser parser;
    double x = 0, p = kP;
    parser.DefineVar("x", &x);
    parser.DefineVar("p", &p);
    parser.SetExpr(f.muparser);
    Compile(f);
    EvaluateBlock(samples.x.data(), kPoints, samples.values.data(), samples.statuses.data());
    for (int i = 0; i < kPoints; i += 97) {
      x = samples.x[i];
      SetVariable('x', x);
      ProgramStatus = 0;
      const double ours = EvaluateFormula();
      const double native = f.native(x, kP);
      const double tolerance = 1e-12 * (1 + std::fabs(native));
      if (ProgramStatus != 0 || samples.statuses[i] != 0 || std::fabs(ours - native) > tolerance ||
          std::fabs(parser.Eval() - native) > tolerance || samples.values[i] != ours) {
        std::fprintf(stderr, "%s disagrees at x = %g\n", f.ours, x);
        same = false;
      }
    }
  }
  return same;
}

// Collects the time per run of every benchmark (the median when repeated) and prints the ratio
// table at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((run.run_type == Run::RT_Iteration || median) && !run.error_occurred) {
        times_[run.run_name.function_name][std::stoi(run.run_name.args)] =
            run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-46s %9s %9s %9s %9s %9s %9s\n", "formula (ratios of time, one run)", "mup/nat",
                "point/nat", "block/nat", "point/mup", "block/mup", "ns/pt blk");
    double logSum = 0;
    int count = 0;
    for (int k = 0; k < kFormulaCount; ++k) {
      const double native = times_["Native"][k], mup = times_["Muparser"][k];
      const double point = times_["Point"][k], block = times_["Block"][k];
      if (native <= 0 || mup <= 0 || point <= 0 || block <= 0) continue;
      std::printf("%-46s %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n", kFormulas[k].ours, mup / native,
                  point / native, block / native, point / mup, block / mup, block / kPoints);
      logSum += std::log(block / native);
      ++count;
    }
    if (count > 0) std::printf("geometric mean of block/native: %.2f\n", std::exp(logSum / count));
  }

 private:
  std::map<std::string, std::map<int, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  InitInterpreter();
  if (!SameValues()) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
