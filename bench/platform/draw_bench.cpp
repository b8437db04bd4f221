// Drawing costs on a graph-window-sized surface: a line far outside the surface against the same
// visible line given with small coordinates, a curve of short wide segments, text and the copy
// of the backing bitmap to the window.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/draw/device_context.h"

namespace {

using platform::DeviceContext;
using platform::Pen;
using platform::PenStyle;
using platform::Surface;

constexpr int windowWidth = 441, windowHeight = 371;

void LineAcross(benchmark::State& state, int from, int to) {
  Surface surface(windowWidth, windowHeight, platform::colours::White);
  DeviceContext dc(surface);
  for (auto _ : state) {
    dc.MoveTo(from, 5);
    dc.LineTo(to, 5);
    benchmark::DoNotOptimize(surface.Bits());
  }
}

// The same 441 painted pixels, once from end points of about 2e9.
void BM_LineVisibleCoordinates(benchmark::State& state) {
  LineAcross(state, 0, windowWidth);
}
void BM_LineHugeCoordinates(benchmark::State& state) {
  LineAcross(state, -2000000000, 2000000000);
}
BENCHMARK(BM_LineVisibleCoordinates);
BENCHMARK(BM_LineHugeCoordinates);

// A traced curve: ten samples per column joined by width-2 segments.
void BM_CurveOfWideSegments(benchmark::State& state) {
  Surface surface(windowWidth, windowHeight, platform::colours::White);
  DeviceContext dc(surface);
  dc.SelectPen(Pen{PenStyle::Solid, 2, {255, 0, 0}});
  constexpr int samples = 400 * 10;
  for (auto _ : state) {
    for (int i = 0; i < samples; ++i) {
      const double x = i / double(samples - 1);
      const int px = 20 + static_cast<int>(std::lround(x * 400));
      const int py = 185 + static_cast<int>(std::lround(150 * std::sin(12 * x)));
      if (i == 0) {
        dc.MoveTo(px, py);
      } else {
        dc.LineTo(px, py);
      }
    }
    benchmark::DoNotOptimize(surface.Bits());
  }
  state.SetItemsProcessed(state.iterations() * samples);
}
BENCHMARK(BM_CurveOfWideSegments);

void BM_TickLabel(benchmark::State& state) {
  Surface surface(windowWidth, windowHeight, platform::colours::White);
  DeviceContext dc(surface);
  dc.SelectFont(platform::Font{12});
  for (auto _ : state) {
    dc.TextOut(2, 100, "-1.20E+00");
    benchmark::DoNotOptimize(surface.Bits());
  }
}
BENCHMARK(BM_TickLabel);

void BM_CopyBackingBitmap(benchmark::State& state) {
  const Surface bitmap(windowWidth, windowHeight, platform::colours::White);
  Surface window(windowWidth - 1, windowHeight - 1);
  DeviceContext dc(window);
  for (auto _ : state) {
    dc.StretchBlt(0, 0, windowWidth, windowHeight, bitmap, 0, 0, windowWidth, windowHeight);
    benchmark::DoNotOptimize(window.Bits());
  }
}
BENCHMARK(BM_CopyBackingBitmap);

}  // namespace
