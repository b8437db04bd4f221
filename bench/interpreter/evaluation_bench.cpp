// Evaluation speed over 4400 points of [-2, 2] at p = 1.5: native code (the limit) as an inlined
// loop and through a function pointer point by point, muparser, EvaluateFormula point by point,
// EvaluateBlock for the whole curve, and the ball evaluator over each of the 4400 steps between
// neighbouring points. Named METHOD/k for formula k, so that
// `bench/ratios.py --over NativeInline --over Muparser` tables the ratios of their medians, and
// `--over Point` the cost of an enclosure over that of a point value.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/run_benchmarks.h"
#include "interpreter/ball_evaluator.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"

namespace {

using namespace interpreter;

// Checks that native code, muparser and the interpreter agree on five formulas, then times them
// over the same points. main initialises the interpreter, runs SameValues and registers the
// methods last, so a disagreement ends the program with exit code 1 before anything is timed. The
// methods read their abscissas from the global samples and write their values back into it. Point
// and Block also depend on the interpreter's global program, variables and ProgramStatus, which is
// why each compiles its own formula before its timing loop.
constexpr int kPoints = 4400;
constexpr double kP = 1.5;

// The native forms, one lambda each: a loop over one of them is compiled with it inlined.
const auto kNative = std::make_tuple(
    [](double x, double) { return std::sin(3.14 * x); }, [](double x, double) { return x * x - 1; },
    [](double x, double p) { return p * std::pow(x, 2); },
    [](double x, double p) {
      return std::cos(3.14159265358979 * p * x) + 1.23e+3 * std::log(std::pow(x, 2)) + 1;
    },
    [](double x, double) { return -std::pow(x, 5) + std::exp(std::sin(x)); });
// Sizes kFormulas and the index ranges of the registrations. A lambda added without a table row
// would leave a row of null pointers at the end of the table.
constexpr int kFormulaCount = std::tuple_size_v<decltype(kNative)>;

struct Formula {
  const char* ours;
  const char* muparser;  // the same formula in muparser's syntax
  // The lambdas capture nothing, so each converts implicitly to this pointer type.
  double (*native)(double x, double p);
};

// The function pointers are read from this table at run time, so each call stays a call.
const Formula kFormulas[kFormulaCount] = {
    {"sin(3.14*x)", "sin(3.14*x)", std::get<0>(kNative)},
    {"x*x-1", "x*x-1", std::get<1>(kNative)},
    {"p*x^2", "p*x^2", std::get<2>(kNative)},
    {"cos(3.14159265358979*p*x)+1.23d+3*ln(x^2)+1", "cos(3.14159265358979*p*x)+1.23e3*ln(x^2)+1",
     std::get<3>(kNative)},
    {"-x^5+exp(sin(x))", "-(x^5)+exp(sin(x))", std::get<4>(kNative)},
};

struct Samples {
  std::vector<double> x = std::vector<double>(kPoints);
  std::vector<double> values = std::vector<double>(kPoints);
  std::vector<std::int32_t> statuses = std::vector<std::int32_t>(kPoints);
  Samples() {
    // The product is taken before the division, so the last point is 17596 / 4399 - 2 = 2 exactly.
    // The even count leaves no sample at 0, where ln(x^2) has no finite value: the two nearest lie
    // at about -0.00045 and 0.00045.
    for (int i = 0; i < kPoints; ++i) x[i] = -2 + 4.0 * i / (kPoints - 1);
  }
};

Samples samples;

// Makes f the interpreter's current program, with x and p as its variables, and replaces whatever
// was compiled before. A formula that does not compile ends the process, so no timing is taken of
// a failed program.
void Compile(const Formula& f) {
  PrepareFormulaText(f.ours, "xp");
  if (ProgramStatus != 0) {
    std::fprintf(stderr, "cannot compile %s: status %d\n", f.ours, ProgramStatus);
    std::abort();
  }
  SetVariable('p', kP);
}

template <int k>
void NativeInline(benchmark::State& state) {
  const auto formula = std::get<k>(kNative);
  state.SetLabel(kFormulas[k].ours);
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) samples.values[i] = formula(samples.x[i], kP);
    // The array's address escapes here and the clobber then counts as a read of memory, so the
    // compiler cannot drop the stores of a pass whose values nobody uses.
    benchmark::DoNotOptimize(samples.values.data());
    benchmark::ClobberMemory();
  }
}

void NativePointer(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  state.SetLabel(f.ours);
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) samples.values[i] = f.native(samples.x[i], kP);
    benchmark::DoNotOptimize(samples.values.data());
    benchmark::ClobberMemory();
  }
}

void Muparser(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  state.SetLabel(f.ours);
  mu::Parser parser;
  double x = 0, p = kP;
  // The parser keeps the addresses of x and p, so both must outlive it, and a plain assignment to
  // x is what the next Eval sees. The text is parsed once, at the first Eval; later calls run the
  // stored bytecode.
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
  state.SetLabel(kFormulas[state.range(0)].ours);
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) {
      SetVariable('x', samples.x[i]);
      // Cleared at each point so that a status left by one point is not recorded for the next.
      // Storing it below gives this loop the same two outputs as EvaluateBlock.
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
  state.SetLabel(kFormulas[state.range(0)].ours);
  for (auto _ : state) {
    // The abscissas go in as an array, so x is not set here; p keeps the value Compile gave it.
    EvaluateBlock(samples.x.data(), kPoints, samples.values.data(), samples.statuses.data());
    benchmark::DoNotOptimize(samples.values.data());
    benchmark::ClobberMemory();
  }
}

// The step from each point to the next (the last point alone).
Enclosure Step(BallEvaluator& evaluator, int i) {
  return evaluator.Evaluate(samples.x[i], samples.x[i + 1 < kPoints ? i + 1 : i]);
}

void Ball(benchmark::State& state) {
  Compile(kFormulas[state.range(0)]);
  state.SetLabel(kFormulas[state.range(0)].ours);
  BallEvaluator evaluator;
  std::vector<Enclosure> enclosures(kPoints);
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) enclosures[i] = Step(evaluator, i);
    benchmark::DoNotOptimize(enclosures.data());
    benchmark::ClobberMemory();
  }
}

// NativeInline/k, named like the others.
template <int... k>
void RegisterNativeInline(std::integer_sequence<int, k...>) {
  (benchmark::RegisterBenchmark(("NativeInline/" + std::to_string(k)).c_str(), NativeInline<k>),
   ...);
}

void RegisterMethods() {
  RegisterNativeInline(std::make_integer_sequence<int, kFormulaCount>{});
  benchmark::RegisterBenchmark("NativePointer", NativePointer)->DenseRange(0, kFormulaCount - 1);
  benchmark::RegisterBenchmark("Muparser", Muparser)->DenseRange(0, kFormulaCount - 1);
  benchmark::RegisterBenchmark("Point", Point)->DenseRange(0, kFormulaCount - 1);
  benchmark::RegisterBenchmark("Block", Block)->DenseRange(0, kFormulaCount - 1);
  benchmark::RegisterBenchmark("Ball", Ball)->DenseRange(0, kFormulaCount - 1);
}

// An inlined loop computes what its formula's pointer computes, value for value.
template <int k>
bool InlinedLoopAgrees() {
  const auto formula = std::get<k>(kNative);
  for (int i = 0; i < kPoints; ++i) samples.values[i] = formula(samples.x[i], kP);
  for (int i = 0; i < kPoints; ++i) {
    // Compared without a tolerance, as both sides come from the same lambda. A NaN would count as
    // a disagreement, being unequal to itself.
    if (samples.values[i] != kFormulas[k].native(samples.x[i], kP)) {
      std::fprintf(stderr, "the inlined %s disagrees at x = %g\n", kFormulas[k].ours, samples.x[i]);
      return false;
    }
  }
  return true;
}

template <int... k>
bool InlinedLoopsAgree(std::integer_sequence<int, k...>) {
  // The fold uses & rather than &&, so a mismatch in one formula does not stop the others from
  // being checked and reported.
  return (InlinedLoopAgrees<k>() & ...);
}

// The methods must compute the same function, or the timings compare nothing.
bool SameValues() {
  bool same = InlinedLoopsAgree(std::make_integer_sequence<int, kFormulaCount>{});
  for (const Formula& f : kFormulas) {
    mu::Parser parser;
    double x = 0, p = kP;
    parser.DefineVar("x", &x);
    parser.DefineVar("p", &p);
    parser.SetExpr(f.muparser);
    Compile(f);
    EvaluateBlock(samples.x.data(), kPoints, samples.values.data(), samples.statuses.data());
    BallEvaluator ball;
    for (int i = 0; i < kPoints; i += 97) {
      x = samples.x[i];
      SetVariable('x', x);
      ProgramStatus = 0;
      const double ours = EvaluateFormula();
      const double native = f.native(x, kP);
      const double tolerance = 1e-12 * (1 + std::fabs(native));
      if (ProgramStatus != 0 || samples.statuses[i] != 0 || std::fabs(ours - native) > tolerance ||
          std::fabs(parser.Eval() - native) > tolerance || samples.values[i] != ours ||
          !(Step(ball, i).lo <= ours && ours <= Step(ball, i).hi)) {
        std::fprintf(stderr, "%s disagrees at x = %g\n", f.ours, x);
        same = false;
      }
    }
  }
  return same;
}

}  // namespace

int main(int argc, char** argv) {
  InitInterpreter();
  if (!SameValues()) return 1;
  RegisterMethods();
  return bench::RunBenchmarks(argc, argv);
}
