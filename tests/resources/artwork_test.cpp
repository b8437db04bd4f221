// Tests of the compiled-in artwork: each image is found under its resource name with the size,
// colours and hot spot the program relies on, and every picture a template names exists.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "resources/dialog_templates.h"

namespace {

QImage LoadResource(const QString& path) {
  QImage image;
  EXPECT_TRUE(image.load(path)) << path.toStdString();
  return image;
}

// Counts the palette entries an indexed image actually uses.
int ColoursUsed(const QImage& image) {
  std::vector<bool> used(256, false);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) used[image.pixelIndex(x, y)] = true;
  }
  return static_cast<int>(std::count(used.begin(), used.end(), true));
}

TEST(Artwork, BitmapsHaveTheirSizesAndFewColours) {
  struct Bitmap {
    const char* name;
    int width, height, maxColours;
    bool transparentCorner;
  };
  const Bitmap bitmaps[] = {
      {"WS", 410, 370, 16, false},    {"NOFUN", 410, 370, 16, false},
      {"BSING", 410, 370, 16, false}, {"ZIPE", 269, 112, 256, false},
      {"SMILE", 32, 32, 16, true},    {"KUNDO", 32, 32, 16, true},
      {"PIN", 32, 32, 16, true},      {"PINKY", 32, 32, 16, true},
      {"ZOLT", 32, 32, 16, true},     {"BLUEL", 32, 32, 16, true},
  };
  for (const Bitmap& bitmap : bitmaps) {
    SCOPED_TRACE(bitmap.name);
    const QImage image = LoadResource(QString(":/bitmaps/%1.png").arg(bitmap.name));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), bitmap.width);
    EXPECT_EQ(image.height(), bitmap.height);
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_LE(image.colorCount(), bitmap.maxColours);
    // A picture, not a blank: several colours really appear.
    EXPECT_GE(ColoursUsed(image), 4);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)) == 0, bitmap.transparentCorner);
  }
}

// The markers are told apart at a glance: no two of them are the same picture.
TEST(Artwork, MarkersDiffer) {
  const QStringList names = {"PIN", "PINKY", "ZOLT", "BLUEL", "SMILE", "KUNDO"};
  for (int i = 0; i < names.size(); ++i) {
    for (int j = i + 1; j < names.size(); ++j) {
      const QImage a =
          LoadResource(":/bitmaps/" + names[i] + ".png").convertToFormat(QImage::Format_ARGB32);
      const QImage b =
          LoadResource(":/bitmaps/" + names[j] + ".png").convertToFormat(QImage::Format_ARGB32);
      EXPECT_NE(a, b) << names[i].toStdString() << " " << names[j].toStdString();
    }
  }
}

TEST(Artwork, CursorsCarryTheirHotSpots) {
  struct Cursor {
    const char* name;
    const char* hotSpot;
    int x, y;
  };
  for (const Cursor& cursor :
       {Cursor{"STANDCUR", "6,7", 6, 7}, Cursor{"SELECTCUR", "15,15", 15, 15}}) {
    SCOPED_TRACE(cursor.name);
    const QImage image = LoadResource(QString(":/cursors/%1.png").arg(cursor.name));
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(image.text("HotSpot").toStdString(), cursor.hotSpot);
    // The pointer's tip and the target's centre lie on the hot spot; the corners stay clear.
    EXPECT_EQ(qAlpha(image.pixel(cursor.x, cursor.y)), 255);
    EXPECT_EQ(qAlpha(image.pixel(31, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 31)), 0);
  }
  // STANDCUR: nothing above or left of the tip.
  const QImage arrow =
      LoadResource(":/cursors/STANDCUR.png").convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (x < 6 || y < 7) {
        EXPECT_EQ(qAlpha(arrow.pixel(x, y)), 0) << x << "," << y;
      }
    }
  }
  // SELECTCUR is monochrome: black, white or clear; the centre of its cross is black.
  const QImage target =
      LoadResource(":/cursors/SELECTCUR.png").convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb pixel = target.pixel(x, y);
      if (qAlpha(pixel) == 0) continue;
      EXPECT_EQ(qAlpha(pixel), 255);
      EXPECT_TRUE(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) == qRgb(0, 0, 0) ||
                  qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) == qRgb(255, 255, 255))
          << x << "," << y;
    }
  }
  EXPECT_EQ(target.pixel(15, 15), qRgb(0, 0, 0));
}

// The program's icon at each size: square, as large as its name says, the tile opaque in the
// middle and clear in the rounded-off corners.
TEST(Artwork, IconAtEachSizeIsASquareTile) {
  const QStringList files = QDir(":/icons").entryList();
  ASSERT_GE(files.size(), 5);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    bool isNumber = false;
    const int size = file.section('-', 1).section('.', 0, 0).toInt(&isNumber);
    ASSERT_TRUE(isNumber && file.startsWith("curvimo-") && file.endsWith(".png"));
    const QImage icon = LoadResource(":/icons/" + file).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
  }
}

TEST(Artwork, EveryPictureATemplateNamesExists) {
  for (const platform::DialogTemplate* dialog : resources::AllDialogTemplates()) {
    for (const platform::ControlTemplate& control : dialog->controls) {
      if (control.kind != platform::ControlKind::Bitmap) continue;
      const QString path = QString(":/bitmaps/%1.png").arg(control.text);
      EXPECT_TRUE(QFile::exists(path)) << dialog->name << " " << control.id << " " << control.text;
    }
  }
}

}  // namespace
