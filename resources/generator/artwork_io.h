// Palettes and PNG output of the artwork generator: quantising a drawn picture to few colours.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <functional>

namespace artwork {

// The sixteen colours of the cartoons and markers, by role.
enum Ink : int {
  kClear,  // transparent in markers and cursors; the dialog gray where alpha is dropped
  kBlack,
  kWhite,
  kDarkGray,
  kLightGray,
  kPink,
  kBrown,
  kRed,
  kOrange,
  kYellow,
  kCream,
  kGreen,
  kDarkGreen,
  kSky,
  kBlue,
  kNavy,
  kInkCount
};

QColor InkColour(Ink ink);

// A fully transparent ARGB canvas to draw on before quantising.
QImage NewCanvas(int width, int height);

// Runs `draw` with smoothing on a fresh transparent canvas of `size` and quantises the result with
// ToSixteenColours.
QImage PaintSixteenColours(QSize size, bool keepTransparency,
                           const std::function<void(QPainter&)>& draw);

// Maps every pixel to the nearest of the sixteen inks; pixels under half opacity become kClear
// when `keepTransparency`, otherwise the picture is flattened onto white first.
QImage ToSixteenColours(const QImage& drawn, bool keepTransparency);

// Black, white and transparent only: pixels under half opacity become transparent, the rest
// black or white by brightness.
QImage ToMonochrome(const QImage& drawn);

// Reduces a picture to an indexed one of at most 256 colours chosen from the picture itself.
QImage ToTwoHundredFiftySixColours(const QImage& drawn);

// Writes `image` as <directory>/<name>.png; returns false (and says why on stderr) on failure.
bool SavePicture(const QImage& image, const QString& directory, const QString& name);

// Writes the SVG text `svg` as <directory>/<name>.svg; returns false (and says why on stderr) on
// failure.
bool SaveScalablePicture(const QString& svg, const QString& directory, const QString& name);

// Writes a cursor image with its hot spot in the PNG text key "HotSpot" as "x,y".
bool SaveCursor(QImage image, QPoint hotSpot, const QString& directory, const QString& name);

}  // namespace artwork
