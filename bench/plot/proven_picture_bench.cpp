// The proven picture against the picture as the samples fall: the same frame, ordinate search and
// curve, once with the proof of every step and its breaks, once with the sampled picture asked for;
// and the same with the derivative's curve drawn over it, proven or sampled alike.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>

#include "analysis/picture.h"
#include "bench/plot/single_picture.h"
#include "platform/draw/device_context.h"
#include "platform/draw/surface.h"
#include "plot/curve_breaks.h"
#include "resources/dialog_templates.h"

namespace {

struct PictureCase {
  const char* formula;
  double xLeft, xRight;  // sin and ln on the other picture benchmarks' window, tan over 4 poles
};

constexpr PictureCase kCases[] = {
    {"sin(3.14*x)", -2, 2},
    {"ln(x)", -2, 2},
    {"tan(x)", -5, 5},
};

// f' smooth, with a pole of its own, with poles where f has them, with a jump.
constexpr PictureCase kDerivativeCases[] = {
    {"sin(3.14*x)", -2, 2},
    {"ln(abs(x))", -2, 2},
    {"tan(x)", -5, 5},
    {"abs(x)", -2, 2},
};

struct PictureSize {
  std::int32_t width, height;
};

void Picture(benchmark::State& state, PictureCase c, PictureSize size, bool sampled,
             bool derivative) {
  platform::Surface bitmap(size.width, size.height);
  platform::DeviceContext drawDc(bitmap);
  benchpicture::SetUp(drawDc, c.formula, size.width, size.height, c.xLeft, c.xRight);
  plot::CurveProof.sampledPicture = sampled;
  for (auto _ : state) {
    bitmap.Fill(platform::colours::White);
    benchpicture::Draw();
    if (derivative) plot::TraceDerivative(analysis::kViewport, analysis::kDerivativeColour);
    benchmark::DoNotOptimize(bitmap.Bits());
  }
  state.counters["breaks"] =
      static_cast<double>(plot::PlotStateOf(analysis::kViewport).curveBreaks.size());
  plot::CurveProof.sampledPicture = false;
}

// Sampled/CASE and Proven/CASE, CASE = "FORMULA WIDTHxHEIGHT", so that
// `bench/ratios.py --over Sampled` gives the cost of the proof case by case; with the derivative
// SampledDerivative/CASE and ProvenDerivative/CASE.
void Register(std::span<const PictureCase> cases, bool derivative) {
  const platform::Rect window =
      analysis::GraphWindowClient(resources::PictureFrameClient("FUNSIMP"));
  for (const PictureCase& c : cases) {
    for (const PictureSize size : {PictureSize{window.right, window.bottom}, {3840, 2000}}) {
      std::string name = c.formula;
      name.append(" ")
          .append(std::to_string(size.width))
          .append("x")
          .append(std::to_string(size.height));
      for (const bool sampled : {true, false}) {
        std::string full = sampled ? "Sampled" : "Proven";
        full.append(derivative ? "Derivative/" : "/").append(name);
        benchmark::RegisterBenchmark(full.c_str(), Picture, c, size, sampled, derivative)
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
}

const bool registered = [] {
  Register(kCases, false);
  Register(kDerivativeCases, true);
  return true;
}();

}  // namespace
