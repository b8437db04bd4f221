// Each kind of drawing call as the QPainter calls that draw the same figure as vectors.
#include "platform/vector/record_painter.h"

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The face the drawing layer renders text in (text_out.cpp), by its design units.
constexpr char kFace[] = "DejaVu Sans Mono";
// PaintText scales by this ratio to get a font size from a cell width: a cell 8 wide needs 8 *
// 2048 / 1233 = 13.29 pixels.
constexpr double unitsPerEm = 2048, advanceUnits = 1233;

// Exclusive-or with white flips every bit, so red (255, 0, 0) shows as (0, 255, 255). The casts
// cut the complement, which is an int, back to one byte.
QColor ColourOf(Colour colour, DrawMode mode) {
  // Exclusive-or marks and cursor lines show on white as the colour's inverse.
  const Colour shown = mode == DrawMode::XorPen
                           ? Colour{std::uint8_t(~colour.red), std::uint8_t(~colour.green),
                                    std::uint8_t(~colour.blue)}
                           : colour;
  return QColor(shown.red, shown.green, shown.blue);
}

// Patterned pens are 1 wide whatever their width field says. Widths below 1 become 1, since a QPen
// of width 0 would be one device pixel wide at any scale.
std::int32_t PenWidth(const Pen& pen) {
  if (pen.style != PenStyle::Solid && pen.style != PenStyle::InsideFrame) return 1;
  return std::clamp(pen.width, 1, 1 << 16);
}

// Lengths alternate between dash and gap, in pen widths; as patterned pens are 1 wide, these are
// surface pixels. An empty list means an unbroken line, which is what the callers test for.
QVector<qreal> DashesOf(PenStyle style) {
  switch (style) {
    case PenStyle::Dash:
      return {6, 3};
    case PenStyle::Dot:
      return {2, 2};
    case PenStyle::DashDot:
      return {6, 3, 2, 3};
    case PenStyle::DashDotDot:
      return {6, 2, 2, 2, 2, 2};
    case PenStyle::Solid:
    case PenStyle::InsideFrame:
      break;
  }
  return {};
}

QPen QtPen(const Pen& pen, Colour colour, DrawMode mode, bool dashed) {
  QPen qt(ColourOf(colour, mode), PenWidth(pen));
  // Flat caps keep the dash lengths exact: square ones would add half a width at both ends,
  // turning 2 on and 2 off into 3 on and 1 off.
  qt.setCapStyle(Qt::FlatCap);
  qt.setJoinStyle(Qt::MiterJoin);
  if (dashed) qt.setDashPattern(DashesOf(pen.style));
  return qt;
}

// The raster paints a pen of width w from w / 2 before the line: its middle lies on the pixel
// centres for odd widths and on the pixel edges for even ones.
QPointF Centre(Point p, std::int32_t width) {
  // Width 3 at x = 10 is centred on 10.5 and covers 9 to 12; width 2 is centred on 10 and covers 9
  // to 11.
  const double shift = width % 2 == 1 ? 0.5 : 0.0;
  return QPointF(p.x + shift, p.y + shift);
}

void PaintPolyline(QPainter& painter, const DrawCall& call) {
  const DrawState& s = call.state;
  const std::int32_t width = PenWidth(s.pen);
  QPolygonF line;
  line.reserve(qsizetype(call.points.size()));
  for (const Point p : call.points) line.append(Centre(p, width));
  painter.setBrush(Qt::NoBrush);
  const bool dashed = !DashesOf(s.pen.style).isEmpty();
  // The gaps of a dashed line show the background colour in opaque mode, so an unbroken line goes
  // underneath first. It is 1 wide like the dashed pen, so the same points serve both.
  if (dashed && s.backgroundMode == BackgroundMode::Opaque) {
    painter.setPen(
        QtPen(Pen{PenStyle::Solid, 1, s.backgroundColour}, s.backgroundColour, s.drawMode, false));
    painter.drawPolyline(line);
  }
  painter.setPen(QtPen(s.pen, s.pen.colour, s.drawMode, dashed));
  painter.drawPolyline(line);
}

void SetFill(QPainter& painter, const DrawState& s) {
  if (s.brush.kind == BrushKind::Solid) {
    painter.setBrush(ColourOf(s.brush.colour, s.drawMode));
  } else {
    // A hatched brush ends here too: PaintShape lays its lines separately, through PaintHatch.
    painter.setBrush(Qt::NoBrush);
  }
}

// Hatch lines every 8 pixels from the surface's origin, as the raster draws them.
void PaintHatch(QPainter& painter, const QRectF& area, const DrawState& s) {
  if (s.brush.kind != BrushKind::Hatched) return;
  painter.save();
  // Intersecting keeps the caller's clip, such as the ellipse set by PaintShape. The lines below
  // run past the area and rely on this cut.
  painter.setClipRect(area, Qt::IntersectClip);
  if (s.backgroundMode == BackgroundMode::Opaque) {
    painter.fillRect(area, ColourOf(s.backgroundColour, s.drawMode));
  }
  painter.setPen(QPen(ColourOf(s.brush.colour, s.drawMode), 1));
  const HatchStyle h = s.brush.hatch;
  // Rounding down to a multiple of 8 makes the hatches of neighbouring areas meet: a left edge at
  // 13 starts from 8, one at -3 from -8.
  const double left = std::floor(area.left() / 8) * 8, top = std::floor(area.top() / 8) * 8;
  const double span = area.width() + area.height() + 16;
  for (double d = 0; d <= span; d += 8) {
    if (h == HatchStyle::Horizontal || h == HatchStyle::Cross) {
      // The half centres the line on a pixel row: y = 8.5 covers 8 to 9.
      painter.drawLine(QPointF(area.left(), top + d + 0.5), QPointF(area.right(), top + d + 0.5));
    }
    if (h == HatchStyle::Vertical || h == HatchStyle::Cross) {
      painter.drawLine(QPointF(left + d + 0.5, area.top()), QPointF(left + d + 0.5, area.bottom()));
    }
    if (h == HatchStyle::ForwardDiagonal || h == HatchStyle::DiagonalCross) {
      painter.drawLine(QPointF(left - span + d, top), QPointF(left + d, top + span));
    }
    // Along these lines x + y = left + top + d. The area's bottom right corner lies at most its
    // width plus height further on, plus less than 8 per axis lost in the rounding, hence the 16
    // in the span.
    if (h == HatchStyle::BackwardDiagonal || h == HatchStyle::DiagonalCross) {
      painter.drawLine(QPointF(left + d, top), QPointF(left + d - span, top + span));
    }
  }
  painter.restore();
}

// Outlines of width w have their outer edge on the box (inside-frame pens) or (w - 1) / 2
// outside it; the stroke runs w / 2 inside that edge.
QRectF StrokeBox(const DrawCall& call) {
  const std::int32_t width = PenWidth(call.state.pen);
  // The integer division is intended: widths 1 and 2 give 0, widths 3 and 4 give 1. For a box from
  // 10 to 20 and width 3, the outer edge runs from 9 to 21 and the returned box from 10.5 to 19.5.
  const double outside = call.state.pen.style == PenStyle::InsideFrame ? 0 : (width - 1) / 2;
  const QRectF outer =
      QRectF(call.box.left, call.box.top, double(call.box.Width()), double(call.box.Height()))
          .adjusted(-outside, -outside, outside, outside);
  return outer.adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
}

void PaintShape(QPainter& painter, const DrawCall& call) {
  const DrawState& s = call.state;
  const QRectF box = StrokeBox(call);
  painter.setPen(QtPen(s.pen, s.pen.colour, s.drawMode, !DashesOf(s.pen.style).isEmpty()));
  SetFill(painter, s);
  QPainterPath outline;
  if (call.kind == DrawKind::Ellipse) {
    outline.addEllipse(box);
  } else {
    // The corner sizes are whole ellipse diameters, while Qt takes radii.
    outline.addRoundedRect(box, call.cornerWidth / 2.0, call.cornerHeight / 2.0);
  }
  painter.drawPath(outline);
  if (s.brush.kind == BrushKind::Hatched) {
    painter.save();
    // PaintHatch by itself cuts only to a rectangle, so the shape has to be the clip around it.
    painter.setClipPath(outline, Qt::IntersectClip);
    PaintHatch(painter, box, s);
    painter.restore();
  }
}

void PaintFill(QPainter& painter, const DrawCall& call) {
  const QRectF area(call.box.left, call.box.top, double(call.box.Width()),
                    double(call.box.Height()));
  if (call.box.IsEmpty()) return;
  if (call.state.brush.kind == BrushKind::Solid) {
    painter.fillRect(area, ColourOf(call.state.brush.colour, DrawMode::Copy));
  } else {
    // Brushes that are neither solid nor hatched paint nothing, as PaintHatch returns at once for
    // them.
    PaintHatch(painter, area, call.state);
  }
}

void PaintText(QPainter& painter, const DrawCall& call) {
  const DrawState& s = call.state;
  const TextMetrics metrics = MeasureFont(s.font);
  const QString text = QString::fromLatin1(call.text.data(), qsizetype(call.text.size()));
  if (s.backgroundMode == BackgroundMode::Opaque) {
    painter.fillRect(
        QRectF(call.origin.x, call.origin.y,
               double(metrics.averageCharWidth) * double(call.text.size()), metrics.height),
        ColourOf(s.backgroundColour, DrawMode::Copy));
  }
  // The size whose advance is the cell width, in the device's points.
  const double pixelSize = metrics.averageCharWidth * unitsPerEm / advanceUnits;
  QFont font(QString::fromLatin1(kFace));
  font.setStyleHint(QFont::TypeWriter);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  // Qt turns points back into pixels by the device's resolution, so 13.29 pixels become 9.97
  // points at 96 dpi and stay 13.29 at 72.
  const int dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 72;
  font.setPointSizeF(pixelSize * 72.0 / dpi);
  painter.setFont(font);
  painter.setPen(ColourOf(s.textColour, DrawMode::Copy));
  // Qt places text by its baseline, whereas the call's origin is the top left corner of the first
  // cell.
  painter.drawText(QPointF(call.origin.x, call.origin.y + metrics.ascent), text);
}

// Declared ahead because PaintPicture and PaintCalls call each other for nested pictures.
void PaintCalls(QPainter& painter, const DrawCalls& calls, std::int32_t width, std::int32_t height);

void PaintImage(QPainter& painter, const DrawCall& call) {
  // The image only borrows the call's pixels, which must hold width * height * 4 bytes with no
  // padding between rows.
  const QImage image(reinterpret_cast<const uchar*>(call.pixels.data()), int(call.box.Width()),
                     int(call.box.Height()), qsizetype(call.box.Width()) * 4, QImage::Format_RGB32);
  painter.drawImage(QPointF(call.box.left, call.box.top), image);
}

void PaintPicture(QPainter& painter, const DrawCall& call) {
  painter.save();
  // The clip comes before the shift, because the box is in the enclosing coordinates. With the
  // box's left at 10 and the origin at 4, the picture's first 6 columns are cut off.
  painter.setClipRect(
      QRectF(call.box.left, call.box.top, double(call.box.Width()), double(call.box.Height())),
      Qt::IntersectClip);
  painter.translate(call.origin.x, call.origin.y);
  PaintCalls(painter, *call.picture, call.pictureWidth, call.pictureHeight);
  painter.restore();
}

// Calls are painted in recorded order, later ones over earlier ones. Clips only ever shrink on the
// way into nested pictures, and the restore gives the caller its clip, pen, brush and font back.
void PaintCalls(QPainter& painter, const DrawCalls& calls, std::int32_t width,
                std::int32_t height) {
  painter.save();
  painter.setClipRect(QRectF(0, 0, width, height), Qt::IntersectClip);
  for (const DrawCall& call : calls) {
    // A new kind needs a case here; without one its calls are silently left out.
    switch (call.kind) {
      case DrawKind::Polyline:
        PaintPolyline(painter, call);
        break;
      case DrawKind::Ellipse:
      case DrawKind::RoundRect:
        PaintShape(painter, call);
        break;
      case DrawKind::FillRect:
        PaintFill(painter, call);
        break;
      case DrawKind::Text:
        PaintText(painter, call);
        break;
      case DrawKind::Image:
        PaintImage(painter, call);
        break;
      case DrawKind::Picture:
        PaintPicture(painter, call);
        break;
    }
  }
  painter.restore();
}

}  // namespace

// The painter must already be active; its current transform applies, and its state is the same
// afterwards.
void PaintRecord(QPainter& painter, const DrawingRecord& record) {
  PaintCalls(painter, record.Calls(), record.Width(), record.Height());
}

}  // namespace platform
