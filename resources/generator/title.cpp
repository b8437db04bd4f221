// The start dialog's title picture: a small plot showing what the program does.
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "artwork.h"
#include "artwork_io.h"
#include "mascot.h"

namespace artwork {
namespace {

// Paints a sample plot with a shaded integral, its limits and a ringed zero, and sets the mascot
// beside it. The plot's contents go through one world-to-pixel mapping, toPixel, so curve, grid,
// area and ring stay aligned. Unlike the cartoons it uses free colours and gradients, and the
// finished canvas is reduced to 256 colours at the end.
constexpr int kWidth = 269;
constexpr int kHeight = 112;

// The example function of the picture, over world x in [-1, 7].
double Example(double x) {
  return 0.9 * std::sin(1.1 * x) * std::exp(-0.12 * x) + 0.15;
}

}  // namespace

QImage DrawTitlePicture() {
  QImage canvas(kWidth, kHeight, QImage::Format_ARGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::Antialiasing);

  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor(40, 70, 150));
  sky.setColorAt(1, QColor(150, 200, 250));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sky);
  painter.drawRect(QRectF(0, 0, kWidth, kHeight));

  const QRectF plot(14, 12, 190, 88);
  painter.setBrush(QColor(255, 255, 250));
  painter.setPen(QPen(QColor(20, 30, 70), 2));
  painter.drawRect(plot);
  // Maps x from -1 to 7 and y from -1.3 to 1.3 onto the plot. One unit is 190 / 8 = 23.75 pixels
  // across and 44 / 1.3, about 33.8, upwards, so the origin lands at (37.75, 56).
  const auto toPixel = [&plot](double x, double y) {
    return QPointF(plot.left() + (x + 1) / 8 * plot.width(),
                   plot.center().y() - y / 1.3 * plot.height() / 2);
  };

  // Where the example cannot be evaluated: a gray band, as the program marks it.
  painter.fillRect(QRectF(toPixel(-1, 0).x() + 1, plot.top() + 1, 16, plot.height() - 2),
                   QColor(200, 200, 200));
  painter.setPen(QPen(QColor(215, 225, 240), 1, Qt::DotLine));
  for (int i = 1; i < 8; ++i) {
    painter.drawLine(toPixel(i - 1, -1.3), toPixel(i - 1, 1.3));
  }
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  painter.drawLine(toPixel(-1, 0), toPixel(7, 0));
  painter.drawLine(toPixel(0, -1.3), toPixel(0, 1.3));

  // The integral of the first arch, shaded, with its limit lines.
  QPainterPath area(toPixel(0.3, 0));
  for (double x = 0.3; x <= 2.6; x += 0.05) area.lineTo(toPixel(x, Example(x)));
  area.lineTo(toPixel(2.6, 0));
  area.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(150, 220, 150));
  painter.drawPath(area);
  painter.setPen(QPen(QColor(20, 120, 40), 1.5, Qt::DashLine));
  painter.drawLine(toPixel(0.3, -1.2), toPixel(0.3, 1.2));
  painter.drawLine(toPixel(2.6, -1.2), toPixel(2.6, 1.2));

  // Keeps the thick curve off the frame, whose 2 pixel pen covers one pixel inside the plot.
  painter.setClipRect(plot.adjusted(1, 1, -1, -1));
  QPainterPath curve(toPixel(-0.55, Example(-0.55)));
  for (double x = -0.55; x <= 7; x += 0.04) curve.lineTo(toPixel(x, Example(x)));
  painter.setPen(QPen(QColor(210, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(curve);

  // The clip has to go before the mascot is drawn, because he stands wholly to the right of the
  // plot.
  painter.setClipping(false);
  // A found zero, ringed.
  const double zero = (std::numbers::pi + std::asin(0.15 / 0.9 / std::exp(-0.12 * 3.0))) / 1.1;
  painter.setPen(QPen(QColor(0, 140, 0), 2));
  painter.drawEllipse(toPixel(zero, 0), 4, 4);

  QFont formula("DejaVu Serif");
  formula.setPixelSize(15);
  formula.setItalic(true);
  formula.setBold(true);
  painter.setFont(formula);
  painter.setPen(QColor(20, 30, 90));
  painter.drawText(QRectF(plot.left() + 92, plot.top() + 2, 96, 20), Qt::AlignRight, "y = f(x)");

  // The raised hands span 236 - 32 = 204 to 268: from the plot's right edge to just inside the
  // canvas, which is 269 wide.
  DrawMascot(painter, {QPointF(236, 62), 20, Mood::Cheerful, Pose::Shrug});
  painter.end();
  return ToTwoHundredFiftySixColours(canvas);
}

}  // namespace artwork
