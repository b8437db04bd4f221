// Text of the drawing layer: cell metrics computed from the face's design units, so layouts are
// the same on every machine, and glyphs rendered by FreeType from the face fontconfig names, or
// kept from an earlier rendering (glyph_cache.h), so the window and the picture files get the same
// pixels without any GUI library.
#include <algorithm>
#include <mutex>
#include <string>

#include "platform/draw/canvas.h"
#include "platform/draw/device_context.h"
#include "platform/draw/drawing_objects.h"
#include "platform/draw/glyph_cache.h"

namespace platform {
namespace {

using textface::advanceUnits;
using textface::ascentUnits;
constexpr std::int64_t cellUnits = ascentUnits + textface::descentUnits;

std::int32_t CellHeight(const Font& font) {
  return font.cellHeight >= 1 ? font.cellHeight : Font::DefaultCellHeight;
}

// Nearest integer of height * units / cellUnits.
std::int32_t ScaleToCell(std::int64_t height, std::int64_t units) {
  return static_cast<std::int32_t>((2 * height * units + cellUnits) / (2 * cellUnits));
}

// The face's glyphs, found once, behind one lock. Never destroyed: text may be drawn until the
// process ends.
struct TextFace {
  static TextFace& Get() {
    static TextFace* face = new TextFace;
    return *face;
  }

  std::mutex lock;
  GlyphSource glyphs{FindFaceFile(textface::kFamily, textface::kStyle, FaceCacheFile()),
                     GlyphCacheFile()};
};

// The background channel moved towards the text's by the coverage, rounded.
std::uint32_t Blend(std::uint32_t background, std::uint32_t text, std::uint32_t coverage) {
  std::uint32_t pixel = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::int32_t b = std::int32_t((background >> shift) & 0xFFu);
    const std::int32_t t = std::int32_t((text >> shift) & 0xFFu);
    const std::int32_t mixed = b + ((t - b) * std::int32_t(coverage) + (t > b ? 127 : -127)) / 255;
    pixel |= std::uint32_t(mixed) << shift;
  }
  return pixel;
}

}  // namespace

TextMetrics MeasureFont(const Font& font) {
  const std::int32_t height = CellHeight(font);
  const std::int32_t ascent = ScaleToCell(height, ascentUnits);
  const std::int32_t width = std::max(ScaleToCell(height, advanceUnits), 1);
  return TextMetrics{height, ascent, height - ascent, width, width};
}

std::string LoadTextFace() {
  TextFace& face = TextFace::Get();
  const std::lock_guard<std::mutex> held(face.lock);
  return face.glyphs.Failure();
}

void DeviceContext::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  if (surface == nullptr || text.empty()) return;
  if (DrawingRecord* record = surface->Record()) {
    DrawCall call;
    call.kind = DrawKind::Text;
    call.state = State();
    call.state.drawMode = DrawMode::Copy;
    call.origin = Point{x, y};
    call.text = std::string(text);
    record->Add(std::move(call));
  }
  const TextMetrics metrics = MeasureFont(state.font);
  const std::int64_t cell = metrics.averageCharWidth;
  const std::int64_t count = static_cast<std::int64_t>(text.size());
  // Only the characters whose cells meet the surface are drawn.
  const std::int64_t first = x >= 0 ? 0 : -std::int64_t{x} / cell;
  const std::int64_t last =
      std::min<std::int64_t>(count, (surface->Width() - std::int64_t{x} + cell - 1) / cell);
  const std::int64_t top = std::max<std::int64_t>(y, surface->HeldTop());
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{y} + metrics.height, surface->HeldBottom());
  if (first >= last || top >= bottom) return;
  const std::int64_t left = x + first * cell;  // may lie left of the surface by part of a cell
  const std::int64_t visibleLeft = std::max<std::int64_t>(left, 0);
  const std::int64_t right = std::min<std::int64_t>(x + last * cell, surface->Width());

  {
    Canvas canvas(*surface, DrawMode::Copy);
    if (state.backgroundMode == BackgroundMode::Opaque) {
      for (std::int64_t row = top; row < bottom; ++row) {
        canvas.PaintRun(left, right, row, state.backgroundColour);
      }
    }
  }
  TextFace& face = TextFace::Get();
  const std::lock_guard<std::mutex> held(face.lock);
  const std::uint32_t ink = state.textColour.Pixel();
  const std::int64_t baseline = std::int64_t{y} + metrics.ascent;
  for (std::int64_t i = first; i < last; ++i) {
    const Glyph* glyph = face.glyphs.GlyphOf(metrics.averageCharWidth,
                                             static_cast<unsigned char>(text[std::size_t(i)]));
    if (glyph == nullptr) return;
    // Glyphs that reach past their cells (wide letters, accents) stay inside the text's cells.
    const std::int64_t glyphLeft = left + (i - first) * cell + glyph->left;
    const std::int64_t glyphTop = baseline - glyph->top;
    const std::int64_t fromX = std::max(glyphLeft, visibleLeft);
    const std::int64_t toX = std::min(glyphLeft + glyph->width, right);
    const std::int64_t fromY = std::max(glyphTop, top);
    const std::int64_t toY = std::min(glyphTop + glyph->rows, bottom);
    for (std::int64_t py = fromY; py < toY; ++py) {
      std::uint32_t* row = surface->Row(static_cast<std::int32_t>(py));
      const std::uint8_t* coverage = glyph->coverage.data() + (py - glyphTop) * glyph->width;
      for (std::int64_t px = fromX; px < toX; ++px) {
        const std::uint32_t a = coverage[px - glyphLeft];
        if (a == 255) {
          row[px] = ink;
        } else if (a != 0) {
          row[px] = Blend(row[px], ink, a);
        }
      }
    }
  }
  face.glyphs.SaveIfChanged();
  surface->NotifyChanged(Rect{static_cast<std::int32_t>(visibleLeft),
                              static_cast<std::int32_t>(top), static_cast<std::int32_t>(right),
                              static_cast<std::int32_t>(bottom)});
}

}  // namespace platform

// The font configuration library keeps allocations of its own until the process ends; the
// desktop program's toolkit also starts the D-Bus library, which keeps one buffer of about 1 KB.
// Leak checking in sanitizer builds would report them at every exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
