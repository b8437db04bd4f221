// The round plotting helper who appears in the cartoons, and the speech bubble he talks in.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace artwork {

enum class Mood { Cheerful, Sorry, Busy };

// Where the hands are: down at the sides, one raised to the right (holding a tool), or both up.
enum class Pose { Relaxed, ReachRight, Shrug };

struct MascotLook {
  QPointF centre;
  double radius = 60;
  Mood mood = Mood::Cheerful;
  Pose pose = Pose::Relaxed;
};

// Draws the helper; returns the centre of his right hand (the viewer's right), for props.
QPointF DrawMascot(QPainter& painter, const MascotLook& look);

// A rounded white bubble with a tail towards `tailTip` and `text` word-wrapped and centred in it.
void DrawSpeechBubble(QPainter& painter, const QRectF& bubble, QPointF tailTip, const QString& text,
                      int pixelSize);

// Sky above a strip of grass, the backdrop shared by the cartoons.
void DrawBackdrop(QPainter& painter, const QRectF& area, double groundTop);

// A pen of the given ink, rounded ends, for outlines.
QPen OutlinePen(int ink, double width);

}  // namespace artwork
