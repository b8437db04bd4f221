// Palettes and PNG output of the artwork generator: quantising a drawn picture to few colours.
#include "artwork_io.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <numeric>
#include <vector>

namespace artwork {
namespace {

constexpr std::array<QRgb, kInkCount> kInks = {
    qRgba(239, 239, 239, 0),  // kClear: the gray of a dialog, shown where alpha is dropped
    qRgb(0, 0, 0),            // kBlack
    qRgb(255, 255, 255),      // kWhite
    qRgb(96, 96, 96),         // kDarkGray
    qRgb(196, 196, 196),      // kLightGray
    qRgb(255, 150, 190),      // kPink
    qRgb(150, 88, 40),        // kBrown
    qRgb(220, 40, 40),        // kRed
    qRgb(255, 150, 30),       // kOrange
    qRgb(255, 222, 60),       // kYellow
    qRgb(255, 248, 214),      // kCream
    qRgb(70, 180, 70),        // kGreen
    qRgb(20, 105, 45),        // kDarkGreen
    qRgb(176, 218, 255),      // kSky
    qRgb(40, 100, 215),       // kBlue
    qRgb(20, 40, 110),        // kNavy
};

// Squared distance weighted roughly by how strongly the eye sees each channel.
int ColourDistance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b);
  const int dg = qGreen(a) - qGreen(b);
  const int db = qBlue(a) - qBlue(b);
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Blended edge pixels are matched only against the inks the picture was drawn with and two
// neutral shades, so that an outline's soft edge never turns into some unrelated colour.
using InkSet = std::array<bool, kInkCount>;

int NearestInk(QRgb colour, const InkSet& allowed) {
  int best = kBlack;
  int bestDistance = std::numeric_limits<int>::max();
  for (int ink = kBlack; ink < kInkCount; ++ink) {
    if (!allowed[ink]) continue;
    const int distance = ColourDistance(colour, kInks[ink]);
    if (distance < bestDistance) {
      best = ink;
      bestDistance = distance;
    }
  }
  return best;
}

// The opaque colour a pixel shows: as drawn when keeping transparency, else laid on white paper.
QRgb Shown(QRgb pixel, bool keepTransparency) {
  if (keepTransparency) return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
  const int alpha = qAlpha(pixel);
  const auto blend = [alpha](int c) { return (c * alpha + 255 * (255 - alpha)) / 255; };
  return qRgb(blend(qRed(pixel)), blend(qGreen(pixel)), blend(qBlue(pixel)));
}

InkSet InksDrawn(const QImage& source, bool keepTransparency) {
  InkSet drawn{};
  bool any = false;
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      if (keepTransparency && qAlpha(in[x]) < 128) continue;
      const QRgb shown = Shown(in[x], keepTransparency);
      for (int ink = kBlack; ink < kInkCount; ++ink) {
        if (shown == kInks[ink]) drawn[ink] = any = true;
      }
    }
  }
  if (!any) drawn.fill(true);
  drawn[kDarkGray] = drawn[kBrown] = true;
  return drawn;
}

QList<QRgb> InkTable(bool keepTransparency) {
  QList<QRgb> table(kInks.begin(), kInks.end());
  // An opaque picture never uses the transparent entry; keep it opaque so nothing can show through.
  if (!keepTransparency) table[kClear] = qRgb(239, 239, 239);
  return table;
}

}  // namespace

QColor InkColour(Ink ink) {
  return QColor::fromRgba(kInks[ink]);
}

QImage NewCanvas(int width, int height) {
  QImage canvas(width, height, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  return canvas;
}

QImage ToSixteenColours(const QImage& drawn, bool keepTransparency) {
  const QImage source = drawn.convertToFormat(QImage::Format_ARGB32);
  const InkSet allowed = InksDrawn(source, keepTransparency);
  QImage indexed(source.size(), QImage::Format_Indexed8);
  indexed.setColorTable(InkTable(keepTransparency));
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < source.width(); ++x) {
      const bool clear = keepTransparency && qAlpha(in[x]) < 128;
      out[x] = clear ? kClear : NearestInk(Shown(in[x], keepTransparency), allowed);
    }
  }
  return indexed;
}

QImage PaintSixteenColours(QSize size, bool keepTransparency,
                           const std::function<void(QPainter&)>& draw) {
  QImage canvas = NewCanvas(size.width(), size.height());
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  draw(painter);
  painter.end();
  return ToSixteenColours(canvas, keepTransparency);
}

QImage ToMonochrome(const QImage& drawn) {
  const QImage source = drawn.convertToFormat(QImage::Format_ARGB32);
  QImage indexed(source.size(), QImage::Format_Indexed8);
  indexed.setColorTable({qRgba(239, 239, 239, 0), qRgb(0, 0, 0), qRgb(255, 255, 255)});
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < source.width(); ++x) {
      out[x] = qAlpha(in[x]) < 128 ? 0 : (qGray(in[x]) < 128 ? 1 : 2);
    }
  }
  return indexed;
}

QImage ToTwoHundredFiftySixColours(const QImage& drawn) {
  // Popularity palette: colours are grouped by their top five bits per channel, and the mean of
  // each of the 256 fullest groups becomes a palette entry. Line art with smooth shading has few
  // groups, so gradients stay smooth and only rare edge blends move to a neighbour.
  const QImage source = drawn.convertToFormat(QImage::Format_RGB32);
  struct Group {
    long long r = 0, g = 0, b = 0, count = 0;
  };
  std::vector<Group> groups(32 * 32 * 32);
  const auto groupOf = [](QRgb c) {
    return (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3;
  };
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      Group& group = groups[groupOf(in[x])];
      group.r += qRed(in[x]);
      group.g += qGreen(in[x]);
      group.b += qBlue(in[x]);
      ++group.count;
    }
  }
  std::vector<int> order(groups.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&groups](int a, int b) { return groups[a].count > groups[b].count; });
  QList<QRgb> table;
  for (const int index : order) {
    const Group& group = groups[index];
    if (group.count == 0 || table.size() == 256) break;
    table.append(qRgb(static_cast<int>(group.r / group.count),
                      static_cast<int>(group.g / group.count),
                      static_cast<int>(group.b / group.count)));
  }
  QImage indexed(source.size(), QImage::Format_Indexed8);
  indexed.setColorTable(table);
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < source.width(); ++x) {
      int best = 0;
      for (int i = 1; i < table.size(); ++i) {
        if (ColourDistance(in[x], table[i]) < ColourDistance(in[x], table[best])) best = i;
      }
      out[x] = static_cast<uchar>(best);
    }
  }
  return indexed;
}

bool SavePicture(const QImage& image, const QString& directory, const QString& name) {
  if (!QDir().mkpath(directory)) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(directory));
    return false;
  }
  const QString path = directory + "/" + name + ".png";
  QImageWriter writer(path, "png");
  if (!writer.write(image)) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
  }
  return true;
}

bool SaveScalablePicture(const QString& svg, const QString& directory, const QString& name) {
  const QString path = directory + "/" + name + ".svg";
  QFile file(path);
  const QByteArray bytes = svg.toUtf8();
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
  }
  return true;
}

bool SaveCursor(QImage image, QPoint hotSpot, const QString& directory, const QString& name) {
  image.setText("HotSpot", QString("%1,%2").arg(hotSpot.x()).arg(hotSpot.y()));
  return SavePicture(image, directory, name);
}

}  // namespace artwork
