// The round plotting helper who appears in the cartoons, and the speech bubble he talks in.
#include "mascot.h"

#include <QPainterPath>
#include <algorithm>

#include "artwork_io.h"

namespace artwork {
namespace {

// Paints the mascot, his speech bubble and the backdrop from plain shapes. DrawMascot works from
// back to front, with each offset and line width a multiple of the radius, so one set of
// proportions serves any size; the mood picks the face and the pose picks the hands. The small
// helpers change the painter's pen and brush and leave them changed, relying on DrawMascot to save
// and restore the state around them. The three public drawing functions each restore the painter,
// so callers keep their own settings.
QBrush Fill(int ink) {
  return QBrush(InkColour(static_cast<Ink>(ink)));
}

void DrawEye(QPainter& painter, QPointF centre, double size, QPointF look) {
  painter.setPen(OutlinePen(kBlack, size * 0.12));
  painter.setBrush(Fill(kWhite));
  painter.drawEllipse(centre, size * 0.55, size * 0.7);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Fill(kBlack));
  // `look` is a direction with parts from -1 to 1, and the pupil stays within the white over that
  // range: sideways it reaches 0.2 + 0.25 = 0.45 of `size`, against 0.55 for the white.
  const QPointF pupil = centre + QPointF(look.x() * size * 0.2, look.y() * size * 0.25);
  painter.drawEllipse(pupil, size * 0.25, size * 0.3);
  painter.setBrush(Fill(kWhite));
  painter.drawEllipse(pupil + QPointF(-size * 0.08, -size * 0.1), size * 0.08, size * 0.08);
}

void DrawMouth(QPainter& painter, QPointF centre, double r, Mood mood) {
  painter.setPen(OutlinePen(kBlack, r * 0.06));
  if (mood == Mood::Sorry) {
    // A small apologetic wavy mouth.
    QPainterPath path(centre + QPointF(-r * 0.25, r * 0.02));
    path.cubicTo(centre + QPointF(-r * 0.12, -r * 0.08), centre + QPointF(r * 0.0, r * 0.1),
                 centre + QPointF(r * 0.1, r * 0.0));
    path.cubicTo(centre + QPointF(r * 0.16, -r * 0.06), centre + QPointF(r * 0.22, -r * 0.02),
                 centre + QPointF(r * 0.26, r * 0.02));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    return;
  }
  // An open smile with a tongue; wider when busy and happy about it.
  const double width = mood == Mood::Busy ? r * 0.45 : r * 0.55;
  // `width` is half the mouth: a busy face of radius 58 has its corners 26.1 pixels to either side
  // of the centre. Closing the path draws the straight upper lip.
  QPainterPath smile(centre + QPointF(-width, -r * 0.05));
  smile.cubicTo(centre + QPointF(-width * 0.6, r * 0.45), centre + QPointF(width * 0.6, r * 0.45),
                centre + QPointF(width, -r * 0.05));
  smile.closeSubpath();
  painter.setBrush(Fill(kNavy));
  painter.drawPath(smile);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Fill(kRed));
  painter.drawEllipse(centre + QPointF(0, r * 0.22), width * 0.45, r * 0.09);
}

void DrawArm(QPainter& painter, QPointF shoulder, QPointF hand, double r) {
  // The same line is drawn twice, and the black left showing around the thinner yellow becomes the
  // outline: (0.16 - 0.09) / 2 = 0.035 of the radius on each side, about 2 pixels at radius 58.
  // The hand comes last to hide the arm's end.
  painter.setPen(OutlinePen(kBlack, r * 0.16));
  painter.drawLine(shoulder, hand);
  painter.setPen(OutlinePen(kYellow, r * 0.09));
  painter.drawLine(shoulder, hand);
  painter.setPen(OutlinePen(kBlack, r * 0.04));
  painter.setBrush(Fill(kWhite));
  painter.drawEllipse(hand, r * 0.15, r * 0.15);
}

void DrawCap(QPainter& painter, QPointF top, double r) {
  painter.setPen(OutlinePen(kBlack, r * 0.05));
  painter.setBrush(Fill(kBlue));
  QPainterPath dome(top + QPointF(-r * 0.62, r * 0.32));
  dome.cubicTo(top + QPointF(-r * 0.6, -r * 0.25), top + QPointF(r * 0.6, -r * 0.25),
               top + QPointF(r * 0.62, r * 0.32));
  dome.closeSubpath();
  painter.drawPath(dome);
  // The peak points to the viewer's right, like a painter's cap.
  QPainterPath peak(top + QPointF(r * 0.3, r * 0.3));
  peak.quadTo(top + QPointF(r * 1.0, r * 0.18), top + QPointF(r * 1.05, r * 0.36));
  peak.quadTo(top + QPointF(r * 0.8, r * 0.42), top + QPointF(r * 0.3, r * 0.36));
  peak.closeSubpath();
  painter.setBrush(Fill(kNavy));
  painter.drawPath(peak);
  painter.setBrush(Fill(kRed));
  painter.drawEllipse(top + QPointF(0, -r * 0.1), r * 0.09, r * 0.09);
}

}  // namespace

// The cast checks nothing, so `ink` has to be the value of an Ink.
QPen OutlinePen(int ink, double width) {
  return QPen(InkColour(static_cast<Ink>(ink)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// With its widest pose the figure takes 1.6 radii to each side of the centre (hand at 1.45 plus
// its own 0.15) and 1.26 below it, where the shadow ends. Allow for this when placing it near an
// edge.
QPointF DrawMascot(QPainter& painter, const MascotLook& look) {
  const QPointF c = look.centre;
  const double r = look.radius;
  painter.save();

  // Shadow, feet, then the round body.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Fill(kDarkGreen));
  painter.drawEllipse(c + QPointF(0, r * 1.12), r * 0.9, r * 0.14);
  painter.setPen(OutlinePen(kBlack, r * 0.05));
  painter.setBrush(Fill(kOrange));
  painter.drawEllipse(c + QPointF(-r * 0.42, r * 1.02), r * 0.32, r * 0.15);
  painter.drawEllipse(c + QPointF(r * 0.42, r * 1.02), r * 0.32, r * 0.15);

  // The shoulders lie about 0.92 radii from the centre, inside the body. The arms are drawn before
  // the body so that it hides where they start.
  const QPointF leftShoulder = c + QPointF(-r * 0.9, r * 0.2);
  const QPointF rightShoulder = c + QPointF(r * 0.9, r * 0.2);
  QPointF leftHand = c + QPointF(-r * 1.25, r * 0.75);
  QPointF rightHand = c + QPointF(r * 1.25, r * 0.75);
  if (look.pose == Pose::ReachRight) rightHand = c + QPointF(r * 1.45, -r * 0.15);
  if (look.pose == Pose::Shrug) {
    leftHand = c + QPointF(-r * 1.45, -r * 0.3);
    rightHand = c + QPointF(r * 1.45, -r * 0.3);
  }
  DrawArm(painter, leftShoulder, leftHand, r);
  DrawArm(painter, rightShoulder, rightHand, r);

  painter.setPen(OutlinePen(kBlack, r * 0.06));
  painter.setBrush(Fill(kYellow));
  painter.drawEllipse(c, r, r);
  // A soft highlight gives the body some roundness.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Fill(kCream));
  painter.drawEllipse(c + QPointF(-r * 0.45, -r * 0.5), r * 0.2, r * 0.13);

  // A busy mascot looks to the viewer's right, the side on which ReachRight holds out the hand;
  // otherwise he looks almost straight ahead.
  const QPointF lookDirection = look.mood == Mood::Busy ? QPointF(0.8, 0.3) : QPointF(0.1, 0.2);
  DrawEye(painter, c + QPointF(-r * 0.3, -r * 0.2), r * 0.32, lookDirection);
  DrawEye(painter, c + QPointF(r * 0.3, -r * 0.2), r * 0.32, lookDirection);

  // Eyebrows: raised and tilted when sorry.
  painter.setPen(OutlinePen(kBrown, r * 0.06));
  // The inner ends rise by the full amount and the outer ones by 0.3 of it, which makes the tilt:
  // 0.55 becomes 0.67, while 0.5 becomes only 0.536.
  const double lift = look.mood == Mood::Sorry ? 0.12 : 0.0;
  painter.drawLine(c + QPointF(-r * 0.48, -r * (0.5 + lift * 0.3)),
                   c + QPointF(-r * 0.16, -r * (0.55 + lift)));
  painter.drawLine(c + QPointF(r * 0.16, -r * (0.55 + lift)),
                   c + QPointF(r * 0.48, -r * (0.5 + lift * 0.3)));

  painter.setPen(Qt::NoPen);
  painter.setBrush(Fill(kPink));
  painter.drawEllipse(c + QPointF(-r * 0.62, r * 0.18), r * 0.14, r * 0.09);
  painter.drawEllipse(c + QPointF(r * 0.62, r * 0.18), r * 0.14, r * 0.09);

  DrawMouth(painter, c + QPointF(0, r * 0.3), r, look.mood);
  DrawCap(painter, c + QPointF(0, -r * 0.86), r);

  if (look.mood == Mood::Sorry || look.mood == Mood::Busy) {
    // A drop of sweat: hard work, or an awkward moment.
    QPainterPath drop(c + QPointF(r * 0.86, -r * 0.62));
    drop.cubicTo(c + QPointF(r * 0.98, -r * 0.42), c + QPointF(r * 1.02, -r * 0.28),
                 c + QPointF(r * 0.9, -r * 0.26));
    drop.cubicTo(c + QPointF(r * 0.76, -r * 0.26), c + QPointF(r * 0.78, -r * 0.44),
                 c + QPointF(r * 0.86, -r * 0.62));
    painter.setPen(OutlinePen(kNavy, r * 0.03));
    painter.setBrush(Fill(kSky));
    painter.drawPath(drop);
  }
  painter.restore();
  return rightHand;
}

void DrawSpeechBubble(QPainter& painter, const QRectF& bubble, QPointF tailTip, const QString& text,
                      int pixelSize) {
  painter.save();
  QPainterPath shape;
  shape.addRoundedRect(bubble, 22, 22);
  // The tail leaves the bubble's bottom edge above the speaker.
  const double baseX = std::clamp(tailTip.x() + 30, bubble.left() + 40, bubble.right() - 60);
  QPainterPath tail(QPointF(baseX - 18, bubble.bottom() - 4));
  tail.quadTo(QPointF(baseX - 10, bubble.bottom() + 18), tailTip);
  tail.quadTo(QPointF(baseX + 8, bubble.bottom() + 12), QPointF(baseX + 22, bubble.bottom() - 4));
  tail.closeSubpath();
  // Merging the shapes gives one outline without a line across the root of the tail. The tail
  // begins 4 pixels above the bottom edge so that the two overlap.
  shape = shape.united(tail);
  painter.setPen(OutlinePen(kBlack, 3));
  painter.setBrush(QBrush(InkColour(kWhite)));
  painter.drawPath(shape);

  // Line breaks depend on this font's widths. Where it is not installed Qt picks another, and the
  // text may wrap differently.
  QFont font("DejaVu Sans");
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setHintingPreference(QFont::PreferFullHinting);
  painter.setFont(font);
  painter.setPen(InkColour(kNavy));
  painter.drawText(bubble.adjusted(16, 10, -16, -10), Qt::AlignCenter | Qt::TextWordWrap, text);
  painter.restore();
}

void DrawBackdrop(QPainter& painter, const QRectF& area, double groundTop) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.fillRect(area, InkColour(kSky));
  painter.setBrush(QBrush(InkColour(kGreen)));
  QPainterPath hill(QPointF(area.left(), groundTop + 10));
  hill.cubicTo(QPointF(area.left() + area.width() * 0.3, groundTop - 14),
               QPointF(area.left() + area.width() * 0.7, groundTop + 18),
               QPointF(area.right(), groundTop));
  // The shape runs one pixel past the area so that its smoothed lower and right edges fall outside
  // and no sky shines through at the border.
  hill.lineTo(area.bottomRight() + QPointF(1, 1));
  hill.lineTo(area.bottomLeft() + QPointF(0, 1));
  hill.closeSubpath();
  painter.drawPath(hill);
  painter.restore();
}

}  // namespace artwork
