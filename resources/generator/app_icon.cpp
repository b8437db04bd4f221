// The program's icon for menus and window lists: a small plot on a rounded tile, drawn afresh
// at each size so that strokes stay at least a pixel and a half wide.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "artwork.h"

namespace artwork {
namespace {

// The drawing is laid out on a 256-unit square.
constexpr double kUnits = 256;

// The curve of the icon over its plot, in units: a damped wave that crosses the axis once
// inside the ring.
double CurveY(double x) {
  const double t = (x - 74) / 150;
  return 128 - 70 * std::sin(5.2 * t + 0.35) * std::exp(-1.1 * t);
}

}  // namespace

QImage DrawApplicationIcon(int size) {
  QImage canvas(size, size, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / kUnits, size / kUnits);
  // A stroke `units` wide, or a pixel and a half where the icon is small.
  const auto width = [size](double units) { return std::max(units, 1.5 * kUnits / size); };

  // The tile: a deep blue rounded square with a light page on it.
  const QRectF tile(8, 8, 240, 240);
  QLinearGradient sky(0, tile.top(), 0, tile.bottom());
  sky.setColorAt(0, QColor(40, 70, 150));
  sky.setColorAt(1, QColor(90, 140, 220));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sky);
  painter.drawRoundedRect(tile, 44, 44);
  const QRectF page(34, 34, 188, 188);
  painter.setBrush(QColor(255, 255, 250));
  painter.drawRoundedRect(page, 18, 18);

  // Where the function cannot be evaluated: the gray band left of the plot.
  painter.setBrush(QColor(200, 200, 200));
  painter.drawRect(QRectF(page.left(), page.top() + 16, 30, page.height() - 32));

  // Axes.
  painter.setPen(QPen(QColor(70, 70, 80), width(7), Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(74, 50), QPointF(74, 206));
  painter.drawLine(QPointF(50, 128), QPointF(208, 128));

  // The curve, in the program's red.
  QPainterPath curve(QPointF(74, CurveY(74)));
  for (double x = 76; x <= 206; x += 2) curve.lineTo(QPointF(x, CurveY(x)));
  painter.setPen(QPen(QColor(220, 20, 20), width(15), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(curve);

  // The found zero, ringed in green where the curve crosses the axis.
  double zero = 74;
  while (zero < 206 && (CurveY(zero) - 128) * (CurveY(zero + 0.25) - 128) > 0) zero += 0.25;
  painter.setPen(QPen(QColor(0, 150, 60), width(10)));
  painter.drawEllipse(QPointF(zero, 128), 19, 19);
  painter.end();
  return canvas;
}

}  // namespace artwork
