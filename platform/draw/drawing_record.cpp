// A surface's drawing calls: gathering them as they are drawn, and drawing them again into pixels.
#include "platform/draw/drawing_record.h"

#include <algorithm>
#include <utility>

#include "platform/draw/device_context.h"
#include "platform/draw/surface.h"

namespace platform {

namespace {

Rect FullRect(std::int32_t width, std::int32_t height) {
  return Rect{0, 0, width, height};
}

DrawCall FillCall(std::int32_t width, std::int32_t height, Colour fill) {
  DrawCall call;
  call.kind = DrawKind::FillRect;
  call.state.brush = Brush::SolidBrush(fill);
  call.box = FullRect(width, height);
  return call;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.IsEmpty() || (outer.left <= inner.left && outer.top <= inner.top &&
                             inner.right <= outer.right && inner.bottom <= outer.bottom);
}

// The area a call paints over whatever lay there, or an empty one.
Rect OpaqueArea(const DrawCall& call) {
  switch (call.kind) {
    case DrawKind::FillRect:
      return call.state.brush.kind == BrushKind::Solid ? call.box : Rect{};
    case DrawKind::Image:
    case DrawKind::Picture:
      return call.box;
    case DrawKind::Polyline:
    case DrawKind::Ellipse:
    case DrawKind::RoundRect:
    case DrawKind::Text:
      break;
  }
  return Rect{};
}

}  // namespace

Rect CallBounds(const DrawCall& call) {
  // Wide pens and outlines reach (width - 1) / 2 and more past the figure; a pen's whole width
  // each way is enough for every style.
  const std::int32_t reach = std::clamp(call.state.pen.width, 1, 1 << 16);
  switch (call.kind) {
    case DrawKind::Polyline: {
      if (call.points.empty()) return Rect{};
      Rect box{call.points[0].x, call.points[0].y, call.points[0].x, call.points[0].y};
      for (const Point p : call.points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
      }
      const auto grow = [](std::int32_t v, std::int64_t by) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t{v} + by, INT32_MIN, INT32_MAX));
      };
      return Rect{grow(box.left, -reach), grow(box.top, -reach), grow(box.right, reach + 1),
                  grow(box.bottom, reach + 1)};
    }
    case DrawKind::Ellipse:
    case DrawKind::RoundRect: {
      const std::int64_t r = reach;
      const auto cut = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
      };
      return Rect{cut(call.box.left - r), cut(call.box.top - r), cut(call.box.right + r),
                  cut(call.box.bottom + r)};
    }
    case DrawKind::Text: {
      const TextMetrics metrics = MeasureFont(call.state.font);
      const std::int64_t right =
          std::int64_t{call.origin.x} + std::int64_t(call.text.size()) * metrics.averageCharWidth;
      const std::int64_t bottom = std::int64_t{call.origin.y} + metrics.height;
      return Rect{call.origin.x, call.origin.y,
                  static_cast<std::int32_t>(std::min<std::int64_t>(right, INT32_MAX)),
                  static_cast<std::int32_t>(std::min<std::int64_t>(bottom, INT32_MAX))};
    }
    case DrawKind::FillRect:
    case DrawKind::Image:
    case DrawKind::Picture:
      return call.box;
  }
  return Rect{};
}

DrawingRecord::DrawingRecord(std::int32_t width, std::int32_t height, Colour fill)
    : width(width), height(height) {
  Reset(fill);
}

void DrawingRecord::Reset(Colour fill) {
  calls.clear();
  calls.push_back(FillCall(width, height, fill));
}

void DrawingRecord::AddLine(const DrawState& state, Point from, Point to) {
  // A line that goes on from where the last one of the same pen ended lengthens it; exclusive-or
  // lines stay single so that drawing one again can find and take it off.
  if (state.drawMode == DrawMode::Copy && !calls.empty()) {
    DrawCall& last = calls.back();
    if (last.kind == DrawKind::Polyline && last.state == state && last.points.back() == from) {
      last.points.push_back(to);
      return;
    }
  }
  DrawCall call;
  call.kind = DrawKind::Polyline;
  call.state = state;
  call.points = {from, to};
  Add(std::move(call));
}

void DrawingRecord::Add(DrawCall call) {
  // A fill beside or over the last one of the same brush and rows widens it: a band of columns
  // painted in parts is one rectangle.
  if (call.kind == DrawKind::FillRect && !calls.empty()) {
    DrawCall& last = calls.back();
    if (last.kind == DrawKind::FillRect && last.state == call.state &&
        last.box.top == call.box.top && last.box.bottom == call.box.bottom &&
        call.box.left <= last.box.right && last.box.left <= call.box.right && !call.box.IsEmpty() &&
        !last.box.IsEmpty()) {
      last.box.left = std::min(last.box.left, call.box.left);
      last.box.right = std::max(last.box.right, call.box.right);
      return;
    }
  }
  const Rect bounds = Intersect(CallBounds(call), FullRect(width, height));
  if (call.state.drawMode == DrawMode::XorPen) {
    // The same call again restores the pixels under it, unless something drawn since overlaps.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (*it == call) {
        calls.erase(std::next(it).base());
        return;
      }
      if (!Intersect(CallBounds(*it), bounds).IsEmpty()) break;
    }
  }
  const Rect covered = Intersect(OpaqueArea(call), FullRect(width, height));
  if (!covered.IsEmpty()) {
    std::erase_if(calls,
                  [&covered](const DrawCall& older) { return Inside(CallBounds(older), covered); });
  }
  calls.push_back(std::move(call));
}

namespace {

// One call drawn again through `dc`. Of a polyline, only the lines that can reach the rows the
// surface holds are drawn: a band of a picture skips the rest of a long curve.
void ReplayCall(DeviceContext& dc, const DrawCall& call) {
  dc.SelectState(call.state);
  switch (call.kind) {
    case DrawKind::Polyline: {
      // A line paints at most a pen's width above and below its end points (CallBounds).
      const std::int64_t reach = std::clamp(call.state.pen.width, 1, 1 << 16);
      const std::int64_t top = std::int64_t{dc.Target()->HeldTop()} - reach;
      const std::int64_t bottom = std::int64_t{dc.Target()->HeldBottom()} + reach;
      dc.MoveTo(call.points.front());
      for (std::size_t i = 1; i < call.points.size(); ++i) {
        const Point from = call.points[i - 1], to = call.points[i];
        if (std::max(from.y, to.y) < top || std::min(from.y, to.y) >= bottom) continue;
        // Each line on its own: its end point is not painted, as when it was drawn.
        dc.MoveTo(from);
        dc.LineTo(to);
      }
      break;
    }
    case DrawKind::Ellipse:
      dc.Ellipse(call.box.left, call.box.top, call.box.right, call.box.bottom);
      break;
    case DrawKind::RoundRect:
      dc.RoundRect(call.box.left, call.box.top, call.box.right, call.box.bottom, call.cornerWidth,
                   call.cornerHeight);
      break;
    case DrawKind::FillRect:
      dc.FillRect(call.box, call.state.brush);
      break;
    case DrawKind::Text:
      dc.TextOut(call.origin.x, call.origin.y, call.text);
      break;
    case DrawKind::Image: {
      Surface block(static_cast<std::int32_t>(call.box.Width()),
                    static_cast<std::int32_t>(call.box.Height()));
      std::copy(call.pixels.begin(), call.pixels.end(), block.Bits());
      dc.BitBlt(call.box.left, call.box.top, block.Width(), block.Height(), block, 0, 0);
      break;
    }
    case DrawKind::Picture: {
      Surface source(call.pictureWidth, call.pictureHeight);
      ReplayCalls(*call.picture, source);
      dc.BitBlt(call.box.left, call.box.top, static_cast<std::int32_t>(call.box.Width()),
                static_cast<std::int32_t>(call.box.Height()), source, call.box.left - call.origin.x,
                call.box.top - call.origin.y);
      break;
    }
  }
}

}  // namespace

void ReplayCalls(const DrawCalls& calls, Surface& target) {
  DeviceContext dc(target);
  for (const DrawCall& call : calls) ReplayCall(dc, call);
}

void ReplayInBands(const DrawingRecord& record, Surface& band,
                   const std::function<bool(const Surface& band)>& take) {
  const DrawCalls& calls = record.Calls();
  std::vector<Rect> bounds;
  bounds.reserve(calls.size());
  for (const DrawCall& call : calls) bounds.push_back(CallBounds(call));
  DeviceContext dc(band);
  for (std::int32_t top = 0; top < band.Height(); top = band.HeldBottom()) {
    band.MoveBand(top);
    for (std::size_t i = 0; i < calls.size(); ++i) {
      const Rect& area = bounds[i];
      if (area.IsEmpty() || area.bottom <= band.HeldTop() || area.top >= band.HeldBottom())
        continue;
      ReplayCall(dc, calls[i]);
    }
    if (!take(band)) return;
  }
}

}  // namespace platform
