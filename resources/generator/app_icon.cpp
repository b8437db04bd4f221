// The program's icon for menus and window lists: a small plot on a rounded tile, painted afresh
// at each size so that strokes stay at least a pixel and a half wide, and written as SVG from
// the same shapes for the icon theme's scalable size.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "artwork.h"

namespace artwork {
namespace {

// The drawing is laid out on a 256-unit square.
constexpr double kUnits = 256;

// The tile: a deep blue rounded square, lighter downwards, with a light page on it.
const QRectF kTile(8, 8, 240, 240);
constexpr double kTileRadius = 44;
const QColor kSkyTop(40, 70, 150), kSkyBottom(90, 140, 220);
const QRectF kPage(34, 34, 188, 188);
constexpr double kPageRadius = 18;
const QColor kPageColour(255, 255, 250);
// Where the function cannot be evaluated: the gray band left of the plot.
const QRectF kBand(kPage.left(), kPage.top() + 16, 30, kPage.height() - 32);
const QColor kBandColour(200, 200, 200);
// The axes cross at (74, 128).
const QLineF kAxes[] = {{74, 50, 74, 206}, {50, 128, 208, 128}};
constexpr double kAxisWidth = 7;
const QColor kAxisColour(70, 70, 80);
// The curve, in the program's red.
constexpr double kCurveWidth = 15;
const QColor kCurveColour(220, 20, 20);
// The found zero, ringed in green where the curve crosses the axis.
constexpr double kRingRadius = 19, kRingWidth = 10;
const QColor kRingColour(0, 150, 60);

// The curve of the icon over its plot, in units: a damped wave that crosses the axis once
// inside the ring.
double CurveY(double x) {
  const double t = (x - 74) / 150;
  return 128 - 70 * std::sin(5.2 * t + 0.35) * std::exp(-1.1 * t);
}

QPolygonF CurvePoints() {
  QPolygonF points{QPointF(74, CurveY(74))};
  for (double x = 76; x <= 206; x += 2) points << QPointF(x, CurveY(x));
  return points;
}

QPointF ZeroCentre() {
  double zero = 74;
  while (zero < 206 && (CurveY(zero) - 128) * (CurveY(zero + 0.25) - 128) > 0) zero += 0.25;
  return {zero, 128};
}

QString Number(double value) {
  return QString::number(value, 'g', 6);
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

  QLinearGradient sky(0, kTile.top(), 0, kTile.bottom());
  sky.setColorAt(0, kSkyTop);
  sky.setColorAt(1, kSkyBottom);
  painter.setPen(Qt::NoPen);
  painter.setBrush(sky);
  painter.drawRoundedRect(kTile, kTileRadius, kTileRadius);
  painter.setBrush(kPageColour);
  painter.drawRoundedRect(kPage, kPageRadius, kPageRadius);
  painter.setBrush(kBandColour);
  painter.drawRect(kBand);

  painter.setPen(QPen(kAxisColour, width(kAxisWidth), Qt::SolidLine, Qt::FlatCap));
  for (const QLineF& axis : kAxes) painter.drawLine(axis);

  QPainterPath curve;
  curve.addPolygon(CurvePoints());
  painter.setPen(
      QPen(kCurveColour, width(kCurveWidth), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(curve);

  painter.setPen(QPen(kRingColour, width(kRingWidth)));
  painter.drawEllipse(ZeroCentre(), kRingRadius, kRingRadius);
  painter.end();
  return canvas;
}

QString DrawScalableApplicationIcon() {
  QString svg;
  QTextStream out(&svg);
  const auto rect = [&out](const QRectF& r, double radius, const QString& fill) {
    out << "  <rect x=\"" << Number(r.x()) << "\" y=\"" << Number(r.y()) << "\" width=\""
        << Number(r.width()) << "\" height=\"" << Number(r.height()) << "\"";
    if (radius > 0) out << " rx=\"" << Number(radius) << "\"";
    out << " fill=\"" << fill << "\"/>\n";
  };
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kUnits << "\" height=\"" << kUnits
      << "\" viewBox=\"0 0 " << kUnits << " " << kUnits << "\">\n"
      << "  <defs>\n"
      << "    <linearGradient id=\"sky\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\""
      << Number(kTile.top()) << "\" x2=\"0\" y2=\"" << Number(kTile.bottom()) << "\">\n"
      << "      <stop offset=\"0\" stop-color=\"" << kSkyTop.name() << "\"/>\n"
      << "      <stop offset=\"1\" stop-color=\"" << kSkyBottom.name() << "\"/>\n"
      << "    </linearGradient>\n"
      << "  </defs>\n";
  rect(kTile, kTileRadius, "url(#sky)");
  rect(kPage, kPageRadius, kPageColour.name());
  rect(kBand, 0, kBandColour.name());

  out << "  <path d=\"";
  for (const QLineF& axis : kAxes) {
    out << "M" << Number(axis.x1()) << " " << Number(axis.y1()) << "L" << Number(axis.x2()) << " "
        << Number(axis.y2());
  }
  out << "\" fill=\"none\" stroke=\"" << kAxisColour.name() << "\" stroke-width=\""
      << Number(kAxisWidth) << "\"/>\n";

  out << "  <polyline points=\"";
  const QPolygonF curve = CurvePoints();
  for (qsizetype i = 0; i < curve.size(); ++i) {
    out << (i == 0 ? "" : " ") << Number(curve[i].x()) << "," << Number(curve[i].y());
  }
  out << "\" fill=\"none\" stroke=\"" << kCurveColour.name() << "\" stroke-width=\""
      << Number(kCurveWidth) << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";

  const QPointF zero = ZeroCentre();
  out << "  <circle cx=\"" << Number(zero.x()) << "\" cy=\"" << Number(zero.y()) << "\" r=\""
      << Number(kRingRadius) << "\" fill=\"none\" stroke=\"" << kRingColour.name()
      << "\" stroke-width=\"" << Number(kRingWidth) << "\"/>\n"
      << "</svg>\n";
  return svg;
}

}  // namespace artwork
