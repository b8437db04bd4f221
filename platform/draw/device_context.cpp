// The primitives of a DeviceContext: lines with their pen patterns, ellipses and rounded
// rectangles, rectangle fills and block copies. Text is drawn in text_out.cpp.
#include "platform/draw/device_context.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/draw/raster.h"

namespace platform {
namespace {

using raster::RoundedBox;
using raster::Span;

// Wider pens than this paint no more of a surface of any real size; the cap keeps the run
// arithmetic small.
constexpr std::int32_t maxPenWidth = 1 << 16;

std::int32_t EffectiveWidth(const Pen& pen) {
  if (pen.style != PenStyle::Solid && pen.style != PenStyle::InsideFrame) return 1;
  return std::clamp(pen.width, 1, maxPenWidth);
}

// On and off lengths of the broken pen styles, starting with a dash at each line's start.
std::span<const std::int64_t> PenPattern(PenStyle style) {
  static constexpr std::array<std::int64_t, 2> dash{6, 3};
  static constexpr std::array<std::int64_t, 2> dot{2, 2};
  static constexpr std::array<std::int64_t, 4> dashDot{6, 3, 2, 3};
  static constexpr std::array<std::int64_t, 6> dashDotDot{6, 2, 2, 2, 2, 2};
  switch (style) {
    case PenStyle::Dash:
      return dash;
    case PenStyle::Dot:
      return dot;
    case PenStyle::DashDot:
      return dashDot;
    case PenStyle::DashDotDot:
      return dashDotDot;
    case PenStyle::Solid:
    case PenStyle::InsideFrame:
      break;
  }
  return {};
}

// True when step `index` of a line falls on a dash of the pattern.
bool IsDash(std::span<const std::int64_t> pattern, std::int64_t index) {
  std::int64_t period = 0;
  for (std::int64_t length : pattern) period += length;
  std::int64_t phase = index % period;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (phase < pattern[i]) return i % 2 == 0;
    phase -= pattern[i];
  }
  return false;
}

// Hatch lines repeat every 8 pixels, fixed to the surface's origin.
bool IsHatchPixel(HatchStyle hatch, std::int64_t x, std::int64_t y) {
  const bool horizontal = y % 8 == 0;
  const bool vertical = x % 8 == 0;
  const bool forward = (x - y) % 8 == 0;   // down from left to right
  const bool backward = (x + y) % 8 == 7;  // up from left to right
  switch (hatch) {
    case HatchStyle::Horizontal:
      return horizontal;
    case HatchStyle::Vertical:
      return vertical;
    case HatchStyle::ForwardDiagonal:
      return forward;
    case HatchStyle::BackwardDiagonal:
      return backward;
    case HatchStyle::Cross:
      return horizontal || vertical;
    case HatchStyle::DiagonalCross:
      return forward || backward;
  }
  return false;
}

struct BrushPaint {
  const Brush& brush;
  Colour background;
  BackgroundMode mode;

  // Columns begin <= x < end of row y with the brush.
  void Run(Canvas& canvas, std::int64_t begin, std::int64_t end, std::int64_t y) const {
    if (brush.kind == BrushKind::None) return;
    if (brush.kind == BrushKind::Solid) return canvas.PaintRun(begin, end, y, brush.colour);
    const std::int64_t from = std::max<std::int64_t>(begin, 0);
    const std::int64_t to = std::min<std::int64_t>(end, canvas.Target().Width());
    for (std::int64_t x = from; x < to; ++x) {
      if (IsHatchPixel(brush.hatch, x, y)) {
        canvas.Paint(x, y, brush.colour);
      } else if (mode == BackgroundMode::Opaque) {
        canvas.Paint(x, y, background);
      }
    }
  }
};

// Normalised so that left <= right and top <= bottom.
RoundedBox ShapeBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                    std::int64_t cornerWidth, std::int64_t cornerHeight) {
  return RoundedBox{std::min(left, right), std::min(top, bottom), std::max(left, right),
                    std::max(top, bottom), cornerWidth,           cornerHeight};
}

}  // namespace

Surface* DeviceContext::SelectSurface(Surface* target) {
  return std::exchange(surface, target);
}
Pen DeviceContext::SelectPen(const Pen& newPen) {
  return std::exchange(state.pen, newPen);
}
Brush DeviceContext::SelectBrush(const Brush& newBrush) {
  return std::exchange(state.brush, newBrush);
}
Font DeviceContext::SelectFont(const Font& newFont) {
  return std::exchange(state.font, newFont);
}
Colour DeviceContext::SetTextColour(Colour c) {
  return std::exchange(state.textColour, c);
}
Colour DeviceContext::SetBackgroundColour(Colour c) {
  return std::exchange(state.backgroundColour, c);
}
BackgroundMode DeviceContext::SetBackgroundMode(BackgroundMode m) {
  return std::exchange(state.backgroundMode, m);
}
DrawMode DeviceContext::SetDrawMode(DrawMode m) {
  return std::exchange(state.drawMode, m);
}
MapMode DeviceContext::SetMapMode(MapMode m) {
  return std::exchange(mapMode, m);
}

void DeviceContext::LineTo(Point to) {
  const Point from = std::exchange(position, to);
  if (surface == nullptr) return;
  if (DrawingRecord* record = surface->Record(); record != nullptr && from != to) {
    record->AddLine(State(), from, to);
  }
  Canvas canvas(*surface, state.drawMode);
  const std::int64_t width = EffectiveWidth(state.pen);
  // A wide pen paints, at each step, a run across the line from width / 2 before it.
  const std::int64_t before = width / 2;
  const std::int64_t after = width - 1 - before;
  const std::span<const std::int64_t> pattern = PenPattern(state.pen.style);
  const bool xMajor = raster::IsXMajor(from, to);
  const std::int64_t dx = std::int64_t{to.x} - from.x, dy = std::int64_t{to.y} - from.y;
  const bool oneDiagonalStep = (dx == 1 || dx == -1) && (dy == 1 || dy == -1);
  if (pattern.empty() && (dx == 0 || dy == 0 || oneDiagonalStep)) {
    // A solid line along an axis, or of one diagonal step (which paints only its start), is a
    // block: its steps, `width` pixels across.
    const auto steps = [](std::int64_t start, std::int64_t end) {
      return end > start ? raster::Span{start, end} : raster::Span{end + 1, start + 1};
    };
    if (dx == 0 && dy == 0) return;
    if (xMajor) {
      const raster::Span columns = steps(from.x, to.x);
      canvas.PaintBlock(columns.begin, from.y - before, columns.end, from.y + after + 1,
                        state.pen.colour);
    } else {
      const raster::Span rows = steps(from.y, to.y);
      canvas.PaintBlock(from.x - before, rows.begin, from.x + after + 1, rows.end,
                        state.pen.colour);
    }
    return;
  }
  // The steps whose pixels can meet the held rows; the walk of the rest is skipped exactly.
  const std::int64_t w = surface->Width(), top = surface->HeldTop(), bottom = surface->HeldBottom();
  const raster::Window window = xMajor ? raster::Window{0, top - after, w, bottom + before}
                                       : raster::Window{-after, top, w + before, bottom};
  raster::LineWalk(from, to, window).ForEach([&](const raster::LineStep& step) {
    if (!pattern.empty()) {
      if (IsDash(pattern, step.index)) {
        canvas.Paint(step.x, step.y, state.pen.colour);
      } else if (state.backgroundMode == BackgroundMode::Opaque) {
        canvas.Paint(step.x, step.y, state.backgroundColour);
      }
    } else if (xMajor) {
      for (std::int64_t y = step.y - before; y <= step.y + after; ++y) {
        canvas.Paint(step.x, y, state.pen.colour);
      }
    } else {
      canvas.PaintRun(step.x - before, step.x + after + 1, step.y, state.pen.colour);
    }
  });
}

namespace {

// Fills and outlines a rounded box row by row, over the surface's rows only. The outline is
// the band between the outer figure and the interior of the figure shrunk by width - 1.
void DrawShape(Canvas& canvas, const RoundedBox& box, const Pen& pen, const BrushPaint& fill) {
  const std::int64_t width = EffectiveWidth(pen);
  const std::int64_t outside = pen.style == PenStyle::InsideFrame ? 0 : (width - 1) / 2;
  const RoundedBox outer = raster::Grow(box, outside);
  const RoundedBox inner = raster::Grow(outer, -(width - 1));
  const std::int64_t firstRow = std::max<std::int64_t>(outer.top, canvas.Target().HeldTop());
  const std::int64_t endRow = std::min<std::int64_t>(outer.bottom, canvas.Target().HeldBottom());
  for (std::int64_t y = firstRow; y < endRow; ++y) {
    const Span band = raster::RowSpan(outer, y);
    if (band.IsEmpty()) continue;
    Span inside = raster::InteriorRowSpan(inner, y);
    inside.begin = std::max(inside.begin, band.begin);
    inside.end = std::min(inside.end, band.end);
    if (inside.IsEmpty()) {
      canvas.PaintRun(band.begin, band.end, y, pen.colour);
      continue;
    }
    canvas.PaintRun(band.begin, inside.begin, y, pen.colour);
    fill.Run(canvas, inside.begin, inside.end, y);
    canvas.PaintRun(inside.end, band.end, y, pen.colour);
  }
}

}  // namespace

void DeviceContext::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom) {
  // An ellipse is a rounded box whose corner ellipse is the whole box.
  const std::int64_t width = std::abs(std::int64_t{right} - left);
  const std::int64_t height = std::abs(std::int64_t{bottom} - top);
  Record(DrawKind::Ellipse, left, top, right, bottom, 0, 0);
  DrawRoundedBox(ShapeBox(left, top, right, bottom, width, height));
}

void DeviceContext::RoundRect(std::int32_t left, std::int32_t top, std::int32_t right,
                              std::int32_t bottom, std::int32_t cornerWidth,
                              std::int32_t cornerHeight) {
  Record(DrawKind::RoundRect, left, top, right, bottom, std::max(cornerWidth, 0),
         std::max(cornerHeight, 0));
  DrawRoundedBox(
      ShapeBox(left, top, right, bottom, std::max(cornerWidth, 0), std::max(cornerHeight, 0)));
}

void DeviceContext::Record(DrawKind kind, std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom, std::int32_t cornerWidth,
                           std::int32_t cornerHeight) {
  DrawingRecord* record = surface != nullptr ? surface->Record() : nullptr;
  if (record == nullptr) return;
  DrawCall call;
  call.kind = kind;
  call.state = State();
  call.box = Rect{std::min(left, right), std::min(top, bottom), std::max(left, right),
                  std::max(top, bottom)};
  call.cornerWidth = cornerWidth;
  call.cornerHeight = cornerHeight;
  record->Add(std::move(call));
}

void DeviceContext::DrawRoundedBox(const raster::RoundedBox& box) {
  if (surface == nullptr) return;
  Canvas canvas(*surface, state.drawMode);
  DrawShape(canvas, box, state.pen,
            BrushPaint{state.brush, state.backgroundColour, state.backgroundMode});
}

void DeviceContext::FillRect(const Rect& area, const Brush& with) {
  if (surface == nullptr) return;
  if (DrawingRecord* record = surface->Record()) {
    DrawCall call;
    call.kind = DrawKind::FillRect;
    call.state = State();
    call.state.brush = with;
    call.state.drawMode = DrawMode::Copy;
    call.box = area;
    record->Add(std::move(call));
  }
  const Rect inside = Intersect(area, surface->HeldBounds());
  Canvas canvas(*surface, DrawMode::Copy);
  const BrushPaint fill{with, state.backgroundColour, state.backgroundMode};
  for (std::int32_t y = inside.top; y < inside.bottom; ++y) {
    fill.Run(canvas, inside.left, inside.right, y);
  }
}

namespace {

// The part of a width x height block at (x, y) of the target and at (sourceX, sourceY) of the
// source that lies inside both: the target's columns and its rows top <= y < bottom, and the
// source's held rows. As target and source corners and a size.
struct BlockCopy {
  std::int64_t x = 0, y = 0, sourceX = 0, sourceY = 0, width = 0, height = 0;
  bool IsEmpty() const { return width <= 0 || height <= 0; }
};

BlockCopy ClipBlock(const Surface& target, std::int64_t top, std::int64_t bottom,
                    const Surface& source, std::int64_t x, std::int64_t y, std::int64_t width,
                    std::int64_t height, std::int64_t sourceX, std::int64_t sourceY) {
  // Move the corners in by whatever lies before either surface's first pixel, then cut the size.
  const std::int64_t skipX = std::max({std::int64_t{0}, -x, -sourceX});
  const std::int64_t skipY = std::max({std::int64_t{0}, top - y, source.HeldTop() - sourceY});
  BlockCopy block{x + skipX,       y + skipY,     sourceX + skipX,
                  sourceY + skipY, width - skipX, height - skipY};
  block.width = std::min({block.width, target.Width() - block.x, source.Width() - block.sourceX});
  block.height = std::min({block.height, bottom - block.y, source.HeldBottom() - block.sourceY});
  return block;
}

Rect TargetRect(const BlockCopy& block) {
  const auto x0 = static_cast<std::int32_t>(block.x), y0 = static_cast<std::int32_t>(block.y);
  return Rect{x0, y0, static_cast<std::int32_t>(x0 + block.width),
              static_cast<std::int32_t>(y0 + block.height)};
}

}  // namespace

void DeviceContext::BitBlt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                           const Surface& source, std::int32_t sourceX, std::int32_t sourceY) {
  if (surface == nullptr) return;
  // The record keeps the copy over all rows, also those a band does not hold; taken from the
  // source before the copy, it is what the target shows after it, also within one surface.
  const BlockCopy whole =
      ClipBlock(*surface, 0, surface->Height(), source, x, y, width, height, sourceX, sourceY);
  if (whole.IsEmpty()) return;
  const Rect changed = TargetRect(whole);
  if (DrawingRecord* record = surface->Record()) {
    const DrawingRecord* from = &source != surface ? source.Record() : nullptr;
    const Point origin{static_cast<std::int32_t>(whole.x - whole.sourceX),
                       static_cast<std::int32_t>(whole.y - whole.sourceY)};
    if (from == nullptr) {
      DrawCall call;
      call.kind = DrawKind::Image;
      call.box = changed;
      call.pixels.reserve(std::size_t(whole.width) * std::size_t(whole.height));
      for (std::int64_t row = 0; row < whole.height; ++row) {
        const std::uint32_t* pixels =
            source.Row(static_cast<std::int32_t>(whole.sourceY + row)) + whole.sourceX;
        call.pixels.insert(call.pixels.end(), pixels, pixels + whole.width);
      }
      record->Add(std::move(call));
    } else if (origin == Point{} && changed == surface->Bounds()) {
      // The source drawn whole over this surface: its calls become this surface's.
      record->ReplaceCalls(from->Calls());
    } else {
      DrawCall call;
      call.kind = DrawKind::Picture;
      call.box = changed;
      call.origin = origin;
      call.picture = std::make_shared<const DrawCalls>(from->Calls());
      call.pictureWidth = from->Width();
      call.pictureHeight = from->Height();
      record->Add(std::move(call));
    }
  }
  const BlockCopy block = ClipBlock(*surface, surface->HeldTop(), surface->HeldBottom(), source, x,
                                    y, width, height, sourceX, sourceY);
  if (!block.IsEmpty()) {
    const std::size_t rowBytes = std::size_t(block.width) * sizeof(std::uint32_t);
    const auto copyRow = [&](std::int64_t row) {
      std::memmove(surface->Row(static_cast<std::int32_t>(block.y + row)) + block.x,
                   source.Row(static_cast<std::int32_t>(block.sourceY + row)) + block.sourceX,
                   rowBytes);
    };
    // Within one surface, copy downwards blocks from the bottom row up so no row is read after
    // it was overwritten.
    if (&source == surface && block.y > block.sourceY) {
      for (std::int64_t row = block.height - 1; row >= 0; --row) copyRow(row);
    } else {
      for (std::int64_t row = 0; row < block.height; ++row) copyRow(row);
    }
  }
  surface->NotifyChanged(changed);
}

void DeviceContext::RecordPixels(DrawingRecord& record, const Rect& area) const {
  if (area.IsEmpty()) return;
  DrawCall call;
  call.kind = DrawKind::Image;
  call.box = area;
  call.pixels.reserve(std::size_t(area.Width()) * std::size_t(area.Height()));
  for (std::int32_t y = area.top; y < area.bottom; ++y) {
    const std::uint32_t* row = surface->Row(y);
    call.pixels.insert(call.pixels.end(), row + area.left, row + area.right);
  }
  record.Add(std::move(call));
}

void DeviceContext::StretchBlt(std::int32_t x, std::int32_t y, std::int32_t width,
                               std::int32_t height, const Surface& source, std::int32_t sourceX,
                               std::int32_t sourceY, std::int32_t sourceWidth,
                               std::int32_t sourceHeight) {
  if (surface == nullptr || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) {
    return;
  }
  if (width == sourceWidth && height == sourceHeight) {
    return BitBlt(x, y, width, height, source, sourceX, sourceY);
  }
  // Reading and writing one surface would read pixels already replaced.
  const Surface copy = &source == surface ? source : Surface{};
  const Surface& from = &source == surface ? copy : source;
  // The source coordinate under the centre of target pixel i of n, for a source of m pixels.
  const auto sourceAt = [](std::int64_t start, std::int64_t i, std::int64_t n, std::int64_t m) {
    return start + static_cast<std::int64_t>((raster::Wide{2} * i + 1) * m / (2 * n));
  };
  const Rect block = Intersect(Rect{x, y,
                                    static_cast<std::int32_t>(std::min<std::int64_t>(
                                        std::int64_t{x} + width, surface->Width())),
                                    static_cast<std::int32_t>(std::min<std::int64_t>(
                                        std::int64_t{y} + height, surface->Height()))},
                               surface->Bounds());
  const auto rowOf = [&](std::int32_t ty) {
    return sourceAt(sourceY, ty - std::int64_t{y}, height, sourceHeight);
  };
  const auto columnOf = [&](std::int32_t tx) {
    return sourceAt(sourceX, tx - std::int64_t{x}, width, sourceWidth);
  };
  if (!surface->HoldsAllRows()) {
    // A band keeps no pixels of its other rows for the record. The pixels the copy writes form
    // a block (the source coordinates grow with the target's): they are scaled into a surface
    // of their own and copied as a block.
    Rect written{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (std::int32_t ty = block.top; ty < block.bottom; ++ty) {
      const std::int64_t sy = rowOf(ty);
      if (sy < from.HeldTop() || sy >= from.HeldBottom()) continue;
      written.top = std::min(written.top, ty);
      written.bottom = ty + 1;
    }
    for (std::int32_t tx = block.left; tx < block.right; ++tx) {
      const std::int64_t sx = columnOf(tx);
      if (sx < 0 || sx >= from.Width()) continue;
      written.left = std::min(written.left, tx);
      written.right = tx + 1;
    }
    if (written.left > written.right || written.top > written.bottom) return;
    Surface scaled(static_cast<std::int32_t>(written.Width()),
                   static_cast<std::int32_t>(written.Height()));
    for (std::int32_t ty = written.top; ty < written.bottom; ++ty) {
      const std::uint32_t* sourceRow = from.Row(static_cast<std::int32_t>(rowOf(ty)));
      std::uint32_t* scaledRow = scaled.Row(ty - written.top);
      for (std::int32_t tx = written.left; tx < written.right; ++tx) {
        scaledRow[tx - written.left] = sourceRow[columnOf(tx)];
      }
    }
    return BitBlt(written.left, written.top, scaled.Width(), scaled.Height(), scaled, 0, 0);
  }
  for (std::int32_t ty = block.top; ty < block.bottom; ++ty) {
    const std::int64_t sy = rowOf(ty);
    if (sy < from.HeldTop() || sy >= from.HeldBottom()) continue;
    const std::uint32_t* sourceRow = from.Row(static_cast<std::int32_t>(sy));
    std::uint32_t* targetRow = surface->Row(ty);
    for (std::int32_t tx = block.left; tx < block.right; ++tx) {
      const std::int64_t sx = columnOf(tx);
      if (sx >= 0 && sx < from.Width()) targetRow[tx] = sourceRow[sx];
    }
  }
  // A scaled copy is kept as the pixels it gave.
  if (DrawingRecord* record = surface->Record()) RecordPixels(*record, block);
  surface->NotifyChanged(block);
}

}  // namespace platform
