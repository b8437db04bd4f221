// The single-function picture as the drawing run makes it (white bitmap, frame, ordinate search,
// curve) for a clean formula, a steep one and one that fails on half its interval, at the
// single-function graph window's size and at 3840 x 2000.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "analysis/picture.h"
#include "bench/plot/single_picture.h"
#include "platform/draw/device_context.h"
#include "platform/draw/surface.h"
#include "resources/dialog_templates.h"

namespace {

const char* const kFormulas[] = {"sin(3.14*x)", "tan(x)", "ln(x)"};

struct PictureSize {
  std::int32_t width, height;
};

void Picture(benchmark::State& state, const std::string& formula, PictureSize size) {
  platform::Surface bitmap(size.width, size.height);
  platform::DeviceContext drawDc(bitmap);
  benchpicture::SetUp(drawDc, formula, size.width, size.height);
  for (auto _ : state) {
    bitmap.Fill(platform::colours::White);
    benchpicture::Draw();
    benchmark::DoNotOptimize(bitmap.Bits());
  }
}

// FORMULA/WIDTHxHEIGHT, so that `bench/ratios.py --over 'sin(3.14*x)'` compares the formulas
// size by size.
const bool registered = [] {
  const platform::Rect window =
      analysis::GraphWindowClient(resources::PictureFrameClient("FUNSIMP"));
  for (const char* formula : kFormulas) {
    for (const PictureSize size : {PictureSize{window.right, window.bottom}, {3840, 2000}}) {
      const std::string name = std::string(formula) + "/" + std::to_string(size.width) + "x" +
                               std::to_string(size.height);
      benchmark::RegisterBenchmark(name.c_str(), Picture, formula, size)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
