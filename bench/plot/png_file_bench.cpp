// Writing pictures as PNG: the writer (indexed, or true colour past 256 colours) at each deflate
// level and two memory levels, with run-length matching only or full matching, against the
// true-colour file that Qt's writer makes of the same picture; named METHOD/FORMULA/SIZE, the
// file size in the counter "bytes".
#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QImage>

#include <cstdint>
#include <map>
#include <string>

#include "analysis/picture.h"
#include "bench/plot/single_picture.h"
#include "platform/draw/device_context.h"
#include "platform/draw/png_file.h"
#include "platform/draw/surface.h"
#include "plot/plot_state.h"
#include "resources/dialog_templates.h"

namespace {

struct Size {
  std::int32_t width, height;
};

// The picture the single-function run draws of `formula` on [-2, 2].
platform::Surface DrawPicture(const std::string& formula, std::int32_t width, std::int32_t height) {
  platform::Surface bitmap(width, height, platform::colours::White);
  platform::DeviceContext drawDc(bitmap);
  benchpicture::SetUp(drawDc, formula, width, height);
  benchpicture::Draw();
  plot::PlotStateOf(1).drawDc = nullptr;
  return bitmap;
}

// Each picture drawn once, when a benchmark first needs it (text needs the GUI set up by then).
const platform::Surface& Picture(const std::string& formula, Size size) {
  static std::map<std::string, platform::Surface> pictures;
  const std::string key = formula + std::to_string(size.width);
  auto found = pictures.find(key);
  if (found == pictures.end()) {
    found = pictures.emplace(key, DrawPicture(formula, size.width, size.height)).first;
  }
  return found->second;
}

void Encoded(benchmark::State& state, const std::string& formula, Size size,
             platform::PngCompression compression) {
  const platform::Surface& picture = Picture(formula, size);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> file = platform::EncodePng(picture, compression, compression);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["bytes"] = double(bytes);
}

void QtTrueColour(benchmark::State& state, const std::string& formula, Size size) {
  const platform::Surface& picture = Picture(formula, size);
  const QImage image(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(),
                     picture.Height(), qsizetype(picture.Width()) * 4, QImage::Format_RGB32);
  qint64 bytes = 0;
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    bytes = buffer.size();
    benchmark::DoNotOptimize(buffer.data().data());
  }
  state.counters["bytes"] = double(bytes);
}

const bool registered = [] {
  const platform::Rect window =
      analysis::GraphWindowClient(resources::PictureFrameClient("FUNSIMP"));
  // abs(x) and x*sin(1/x) have more than 256 colours at 3840 x 2000: true colour.
  for (const char* formula : {"sin(3.14*x)", "tan(x)", "ln(x)", "abs(x)", "x*sin(1/x)"}) {
    for (const Size size : {Size{window.right, window.bottom}, Size{3840, 2000}}) {
      const std::string picture = std::string(formula) + "/" + std::to_string(size.width) + "x" +
                                  std::to_string(size.height);
      benchmark::RegisterBenchmark(("qt-rgb/" + picture).c_str(), QtTrueColour,
                                   std::string(formula), size)
          ->Unit(benchmark::kMillisecond);
      for (const int memoryLevel : {9, 5}) {
        for (const bool runsOnly : {true, false}) {
          for (const int level : {1, 3, 6, 9}) {
            const std::string method = (runsOnly ? "runs" : "full") + std::to_string(level) + "-m" +
                                       std::to_string(memoryLevel);
            benchmark::RegisterBenchmark((method + "/" + picture).c_str(), Encoded,
                                         std::string(formula), size,
                                         platform::PngCompression{level, runsOnly, memoryLevel})
                ->Unit(benchmark::kMillisecond);
          }
        }
      }
    }
  }
  return true;
}();

}  // namespace
