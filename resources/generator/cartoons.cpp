// The three 410 x 370 cartoons shown in the graph window while it works or cannot draw.
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "artwork.h"
#include "artwork_io.h"
#include "mascot.h"
#include "resources/picture_texts.h"

namespace artwork {
namespace {

// Builds the cartoons from the same layers: sky and grass, a scene with a chart board and the
// mascot, then a speech bubble. Each public function describes its scene in a lambda and hands it
// to DrawCartoon, which fixes the painting order. A scene starts with DrawChartBoard, because the
// plot rectangle it returns places what is drawn on the sheet, and takes the hand position from
// DrawMascot when a prop has to be held. Positions are canvas pixels with y growing downwards, and
// the constants below are shared, so changing one moves several pictures.
constexpr int kWidth = 410;
constexpr int kHeight = 370;
constexpr double kGroundTop = 318;
const QRectF kBubble(10, 10, 390, 138);
const QPointF kMascotCentre(100, 252);
// The mascot's highest part, the button of his cap, ends 1.05 radii above his centre: 252 - 1.05 *
// 58 is about 191, so the tail stops some 15 pixels over his head.
const QPointF kTailTip(118, 176);

QBrush Fill(Ink ink) {
  return QBrush(InkColour(ink));
}

// A small sheet of graph paper on a stand, the stage of every cartoon; returns its plot area.
QRectF DrawChartBoard(QPainter& painter, const QRectF& board) {
  painter.save();
  painter.setPen(OutlinePen(kBrown, 6));
  // The legs come first so that the sheet covers their upper ends. They reach 30 pixels below the
  // board, so a board ending at y = 300 has its feet at 330, on the grass.
  painter.drawLine(board.bottomLeft() + QPointF(24, 0), board.bottomLeft() + QPointF(12, 30));
  painter.drawLine(board.bottomRight() + QPointF(-24, 0), board.bottomRight() + QPointF(-12, 30));
  painter.setPen(OutlinePen(kBlack, 3));
  painter.setBrush(Fill(kWhite));
  painter.drawRoundedRect(board, 6, 6);
  const QRectF plot = board.adjusted(14, 12, -12, -14);
  // Grid lines on whole pixels, unsmoothed, so they stay one clean gray.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(InkColour(kLightGray), 1));
  // The half pixel of slack keeps the last line when repeated addition lands a rounding error
  // beyond the right edge. Six steps give seven lines, the fourth of which lies under the vertical
  // axis drawn later.
  for (double x = plot.left(); x <= plot.right() + 0.5; x += plot.width() / 6) {
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
  }
  for (double y = plot.top(); y <= plot.bottom() + 0.5; y += plot.height() / 4) {
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(OutlinePen(kDarkGray, 2));
  painter.drawLine(QPointF(plot.left(), plot.center().y()),
                   QPointF(plot.right(), plot.center().y()));
  painter.drawLine(QPointF(plot.center().x(), plot.top()),
                   QPointF(plot.center().x(), plot.bottom()));
  painter.restore();
  return plot;
}

// A wave across the plot area from its left edge to the fraction `until` of its width.
QPainterPath Wave(const QRectF& plot, double until) {
  QPainterPath path;
  const int steps = 60;
  // `until` is meant to lie in 0 to 1. With 0.55 the loop runs from i = 0 to 33, so the last point
  // is 55% across: 88 pixels into a plot 160 wide. A negative value would leave the path empty.
  for (int i = 0; i <= steps * until; ++i) {
    const double t = static_cast<double>(i) / steps;
    const QPointF point(
        plot.left() + t * plot.width(),
        plot.center().y() - std::sin(t * 2.2 * std::numbers::pi) * plot.height() * 0.35);
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  return path;
}

void DrawPencil(QPainter& painter, QPointF hand, QPointF tip) {
  painter.save();
  // A unit vector from hand to tip. The two points must differ, because their distance is the
  // divisor.
  const QPointF along = (tip - hand) / std::hypot(tip.x() - hand.x(), tip.y() - hand.y());
  const QPointF across(-along.y() * 7, along.x() * 7);
  const QPointF back = hand - along * 22;
  const QPointF woodStart = tip - along * 20;
  painter.setPen(OutlinePen(kBlack, 2));
  painter.setBrush(Fill(kOrange));
  painter.drawPolygon(
      QPolygonF({back + across, woodStart + across, woodStart - across, back - across}));
  painter.setBrush(Fill(kCream));
  painter.drawPolygon(QPolygonF({woodStart + across, tip, woodStart - across}));
  painter.setBrush(Fill(kNavy));
  // The wooden cone narrows from a half width of 7 to nothing over 20 pixels, so 7 pixels behind
  // the point it is 7 * 7 / 20 = 2.45 to each side, which is 0.35 of `across`. Change one of these
  // numbers alone and the lead no longer meets the edges of the wood.
  painter.drawPolygon(
      QPolygonF({tip - along * 7 + across * 0.35, tip, tip - along * 7 - across * 0.35}));
  painter.setBrush(Fill(kPink));
  painter.drawPolygon(QPolygonF(
      {back + across, back - along * 9 + across, back - along * 9 - across, back - across}));
  painter.restore();
}

void DrawHourglass(QPainter& painter, QPointF base) {
  painter.save();
  painter.setPen(OutlinePen(kBlack, 2));
  painter.setBrush(Fill(kBrown));
  painter.drawRect(QRectF(base + QPointF(-16, -4), QSizeF(32, 6)));
  painter.drawRect(QRectF(base + QPointF(-16, -52), QSizeF(32, 6)));
  painter.setBrush(Fill(kWhite));
  QPainterPath glass(base + QPointF(-12, -46));
  glass.lineTo(base + QPointF(12, -46));
  glass.lineTo(base + QPointF(2, -25));
  glass.lineTo(base + QPointF(12, -4));
  glass.lineTo(base + QPointF(-12, -4));
  glass.lineTo(base + QPointF(-2, -25));
  glass.closeSubpath();
  painter.drawPath(glass);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Fill(kOrange));
  painter.drawPolygon(
      QPolygonF({base + QPointF(-6, -38), base + QPointF(6, -38), base + QPointF(0, -27)}));
  painter.drawPolygon(
      QPolygonF({base + QPointF(-10, -5), base + QPointF(10, -5), base + QPointF(0, -14)}));
  // The stream starts at the lower corner of the upper sand (-27) and ends inside the heap, whose
  // peak is at -14, so no gap shows.
  painter.setPen(OutlinePen(kOrange, 1.5));
  painter.drawLine(base + QPointF(0, -27), base + QPointF(0, -12));
  painter.restore();
}

// One cartoon: the backdrop, the scene `stage` draws, and the helper's `message` above it.
QImage DrawCartoon(const std::function<void(QPainter&)>& stage, const char* message, int pixelSize,
                   const QRectF& bubble = kBubble) {
  return PaintSixteenColours(QSize(kWidth, kHeight), false, [&](QPainter& painter) {
    DrawBackdrop(painter, QRectF(0, 0, kWidth, kHeight), kGroundTop);
    stage(painter);
    DrawSpeechBubble(painter, bubble, kTailTip, message, pixelSize);
  });
}

}  // namespace

QImage DrawWaitPicture() {
  const auto stage = [](QPainter& painter) {
    const QRectF plot = DrawChartBoard(painter, QRectF(212, 168, 186, 132));
    const QPainterPath curve = Wave(plot, 0.55);
    painter.setPen(OutlinePen(kRed, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    DrawHourglass(painter, QPointF(380, 356));
    const QPointF hand = DrawMascot(painter, {kMascotCentre, 58, Mood::Busy, Pose::ReachRight});
    // The pencil writes where the wave stops, about (314, 256), some 130 pixels from the hand at
    // (184, 243). Drawn after the mascot, it lies across his glove.
    DrawPencil(painter, hand, curve.currentPosition());
  };
  // A narrower bubble breaks the short message into three even lines.
  return DrawCartoon(stage, "I'm preraring data for drawing now... Wait, please...", 24,
                     QRectF(55, 10, 300, 138));
}

QImage DrawNoFunctionPicture() {
  const auto stage = [](QPainter& painter) {
    const QRectF plot = DrawChartBoard(painter, QRectF(232, 168, 166, 132));
    // The curve runs far above the selected window: only its dashed way out is seen.
    painter.setPen(QPen(InkColour(kRed), 3, Qt::DashLine, Qt::RoundCap));
    // The line leaves the sheet and ends at (390, 160), under the arrowhead. The head's top corner
    // at y = 150 stays just below the bubble's edge at 148, where the bubble would otherwise cover
    // it.
    painter.drawLine(QPointF(plot.right() - 30, plot.top() + 6), QPointF(plot.right() + 4, 160));
    painter.setPen(OutlinePen(kRed, 3));
    painter.setBrush(Fill(kRed));
    painter.drawPolygon(QPolygonF({QPointF(plot.right() + 10, 150), QPointF(plot.right() - 4, 156),
                                   QPointF(plot.right() + 8, 166)}));
    QFont mark("DejaVu Sans");
    mark.setPixelSize(64);
    mark.setBold(true);
    painter.setFont(mark);
    painter.setPen(InkColour(kBlue));
    painter.drawText(plot, Qt::AlignCenter, "?");
    // Shrugging hands reach 1.6 radii sideways, 92.8 pixels here: the left glove stays about 7
    // pixels inside the canvas and the right one ends near x = 193, clear of the board at 232.
    DrawMascot(painter, {kMascotCentre, 58, Mood::Sorry, Pose::Shrug});
  };
  return DrawCartoon(stage, resources::kNoFunctionText, 18);
}

QImage DrawSingularityPicture() {
  const auto stage = [](QPainter& painter) {
    const QRectF plot = DrawChartBoard(painter, QRectF(232, 178, 166, 122));
    // A gray band where the function cannot be evaluated, and the curve shooting up beside it.
    const double pole = plot.left() + plot.width() * 0.62;
    painter.fillRect(QRectF(pole - 5, plot.top(), 10, plot.height()), InkColour(kLightGray));

    // A butterfly net held over the pole, its bag up, catching the runaway curve.
    const QPointF rim(pole, 166);
    QPainterPath bag(rim + QPointF(-26, 0));
    bag.cubicTo(rim + QPointF(-24, -34), rim + QPointF(8, -50), rim + QPointF(14, -44));
    bag.cubicTo(rim + QPointF(22, -36), rim + QPointF(26, -20), rim + QPointF(26, 0));
    bag.closeSubpath();
    painter.setPen(QPen(InkColour(kDarkGray), 1.5));
    // A pattern brush paints only its lines, so the bag is filled white first; otherwise the sky
    // would show through the mesh.
    painter.setBrush(QBrush(InkColour(kWhite)));
    painter.drawPath(bag);
    painter.setBrush(QBrush(InkColour(kLightGray), Qt::DiagCrossPattern));
    painter.drawPath(bag);

    painter.setPen(OutlinePen(kRed, 4));
    // Drops the mesh brush, which would fill the open curves. It also keeps the rim ellipse below
    // hollow.
    painter.setBrush(Qt::NoBrush);
    QPainterPath left(QPointF(plot.left(), plot.bottom() - 20));
    // Both branches end at y = 140, above the rim at 166 and so inside the bag. They stop 8 pixels
    // from the pole, which keeps the 4 pixel stroke just off the gray band, 5 pixels to each side.
    left.cubicTo(QPointF(pole - 50, plot.bottom() - 24), QPointF(pole - 12, plot.bottom() - 40),
                 QPointF(pole - 8, 140));
    painter.drawPath(left);
    QPainterPath right(QPointF(pole + 8, 140));
    right.cubicTo(QPointF(pole + 12, plot.bottom() - 40), QPointF(pole + 30, plot.bottom() - 24),
                  QPointF(plot.right(), plot.bottom() - 18));
    painter.drawPath(right);

    painter.setPen(OutlinePen(kNavy, 4));
    painter.drawEllipse(rim, 26, 7);
    const QPointF hand = DrawMascot(painter, {kMascotCentre, 58, Mood::Busy, Pose::ReachRight});
    painter.setPen(OutlinePen(kBrown, 6));
    painter.drawLine(hand, rim + QPointF(-27, 2));
  };
  // A lower bubble leaves room for the net above the chart.
  return DrawCartoon(stage,
                     "Your function has some problems or singularities within selected interval, "
                     "so now I try to catch appropriate limits for its drawing...Wait, please...",
                     16, QRectF(10, 8, 390, 110));
}

}  // namespace artwork
