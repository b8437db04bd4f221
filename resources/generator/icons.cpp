// The 32 x 32 stage markers, the two faces of the notices, and the graph window's cursors.
#include <QPainterPath>
#include <cmath>

#include "artwork.h"
#include "artwork_io.h"
#include "mascot.h"

namespace artwork {
namespace {

constexpr int kIconSize = 32;

QBrush Fill(Ink ink) {
  return QBrush(InkColour(ink));
}

// Draws one marker or face, transparent around the figure.
QImage PaintIcon(const std::function<void(QPainter&)>& draw) {
  return PaintSixteenColours(QSize(kIconSize, kIconSize), true, draw);
}

// A push pin stuck into the page at an angle: head of `head` ink, steel needle.
QImage DrawPushPin(Ink head, Ink shade) {
  return PaintIcon([head, shade](QPainter& painter) {
    painter.setPen(OutlinePen(kDarkGray, 2.2));
    painter.drawLine(QPointF(13, 19), QPointF(5, 28));
    painter.setPen(OutlinePen(kBlack, 1.2));
    painter.setBrush(Fill(shade));
    // Collar, then the round head.
    painter.drawPolygon(
        QPolygonF({QPointF(10, 16), QPointF(16, 22), QPointF(19, 19), QPointF(13, 13)}));
    painter.setBrush(Fill(head));
    painter.drawEllipse(QPointF(20, 11), 8.5, 8.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Fill(kWhite));
    painter.drawEllipse(QPointF(17.5, 8), 2.6, 2.2);
  });
}

// A disc of `face` ink with a `rim`; `details` draws what sits on it.
template <typename DetailsFn>
QImage DrawDisc(Ink face, Ink rim, double rimWidth, double radius, DetailsFn details) {
  return PaintIcon([=](QPainter& painter) {
    painter.setPen(OutlinePen(rim, rimWidth));
    painter.setBrush(Fill(face));
    painter.drawEllipse(QPointF(16, 16), radius, radius);
    painter.setPen(Qt::NoPen);
    details(painter);
  });
}

// A shiny round badge with a symbol drawn by `symbol` on it.
template <typename SymbolFn>
QImage DrawBadge(Ink face, Ink rim, SymbolFn symbol) {
  return DrawDisc(face, rim, 2.5, 13.5, [=](QPainter& painter) {
    painter.setBrush(Fill(kWhite));
    painter.drawEllipse(QPointF(11, 9.5), 3.5, 2.2);
    symbol(painter);
  });
}

// A round yellow face; `features` draws what makes it friendly or stern.
template <typename FeaturesFn>
QImage DrawFace(FeaturesFn features) {
  return DrawDisc(kYellow, kBlack, 1.5, 14.2, [=](QPainter& painter) {
    painter.setBrush(Fill(kBlack));
    painter.drawEllipse(QPointF(11, 12.5), 2.0, 3.0);
    painter.drawEllipse(QPointF(21, 12.5), 2.0, 3.0);
    features(painter);
  });
}

}  // namespace

QImage DrawPendingMarker() {
  return DrawPushPin(kRed, kDarkGray);
}

QImage DrawCheckMarker() {
  return DrawPushPin(kPink, kRed);
}

QImage DrawAcceptedMarker() {
  return DrawBadge(kYellow, kOrange, [](QPainter& painter) {
    painter.setPen(OutlinePen(kDarkGreen, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(9, 16.5), QPointF(14, 22), QPointF(23, 10)}));
    painter.setPen(OutlinePen(kGreen, 2.2));
    painter.drawPolyline(QPolygonF({QPointF(9, 16.5), QPointF(14, 22), QPointF(23, 10)}));
  });
}

QImage DrawRejectedMarker() {
  return DrawBadge(kBlue, kNavy, [](QPainter& painter) {
    painter.setPen(OutlinePen(kWhite, 4));
    painter.drawLine(QPointF(11, 11), QPointF(21, 21));
    painter.drawLine(QPointF(21, 11), QPointF(11, 21));
  });
}

QImage DrawSmileFace() {
  return DrawFace([](QPainter& painter) {
    painter.setBrush(Fill(kPink));
    painter.drawEllipse(QPointF(7.5, 19), 2.5, 1.8);
    painter.drawEllipse(QPointF(24.5, 19), 2.5, 1.8);
    QPainterPath smile(QPointF(9, 18));
    smile.cubicTo(QPointF(11, 26.5), QPointF(21, 26.5), QPointF(23, 18));
    smile.closeSubpath();
    painter.setPen(OutlinePen(kBlack, 1.3));
    painter.setBrush(Fill(kRed));
    painter.drawPath(smile);
  });
}

QImage DrawWarningFace() {
  return DrawFace([](QPainter& painter) {
    // Frowning brows and a firm straight mouth: careful, please.
    painter.setPen(OutlinePen(kBrown, 2));
    painter.drawLine(QPointF(7, 7.5), QPointF(13.5, 9.5));
    painter.drawLine(QPointF(25, 7.5), QPointF(18.5, 9.5));
    painter.setPen(OutlinePen(kBlack, 2));
    QPainterPath mouth(QPointF(10.5, 23.5));
    mouth.cubicTo(QPointF(13, 20.5), QPointF(19, 20.5), QPointF(21.5, 23.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mouth);
    // A raised red exclamation mark in the corner.
    for (const auto& [ink, width] : {std::pair{kWhite, 5.5}, std::pair{kRed, 3.0}}) {
      painter.setPen(OutlinePen(ink, width));
      painter.drawLine(QPointF(28.5, 2.5), QPointF(28.5, 8.5));
      painter.drawPoint(QPointF(28.5, 13.5));
    }
  });
}

QImage DrawStandardCursor() {
  // Drawn pixel-exact, without smoothing, so the tip sits on the hot spot.
  QImage canvas = NewCanvas(kIconSize, kIconSize);
  QPainter painter(&canvas);
  const QPoint tip = kStandardHotSpot;
  const QPolygon arrow({tip, tip + QPoint(0, 17), tip + QPoint(4, 13), tip + QPoint(7, 20),
                        tip + QPoint(10, 19), tip + QPoint(7, 12), tip + QPoint(12, 12)});
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 90));
  painter.drawPolygon(arrow.translated(2, 2));  // a soft drop shadow
  painter.setPen(QPen(InkColour(kBlack), 1));
  QLinearGradient body(tip, tip + QPoint(8, 18));
  body.setColorAt(0, InkColour(kYellow));
  body.setColorAt(1, InkColour(kOrange));
  painter.setBrush(body);
  painter.drawPolygon(arrow);
  painter.end();
  return canvas;
}

QImage DrawSelectCursor() {
  // Monochrome: black rings with a white halo so the target shows on dark and light pictures.
  QImage canvas = NewCanvas(kIconSize, kIconSize);
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(kSelectHotSpot.x() + 0.5, kSelectHotSpot.y() + 0.5);
  painter.setBrush(Qt::NoBrush);
  for (const double radius : {13.0, 8.0}) {
    painter.setPen(QPen(InkColour(kWhite), 3));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(InkColour(kBlack), 1.2));
    painter.drawEllipse(centre, radius, radius);
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QPoint hot = kSelectHotSpot;
  painter.fillRect(QRect(hot.x() - 4, hot.y() - 1, 9, 3), InkColour(kWhite));
  painter.fillRect(QRect(hot.x() - 1, hot.y() - 4, 3, 9), InkColour(kWhite));
  painter.fillRect(QRect(hot.x() - 3, hot.y(), 7, 1), InkColour(kBlack));
  painter.fillRect(QRect(hot.x(), hot.y() - 3, 1, 7), InkColour(kBlack));
  painter.end();
  return ToMonochrome(canvas);
}

}  // namespace artwork
