// curvimo-artwork: draws the program's bitmaps, cursors and icon and writes them as PNG files.
// Run from the source tree as `curvimo-artwork resources` and commit what it writes.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "artwork.h"
#include "artwork_io.h"

namespace {

struct Picture {
  const char* name;
  std::function<QImage()> draw;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: curvimo-artwork RESOURCES_DIRECTORY\n");
    return 2;
  }
  // Fonts need a GUI application; no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  const QString root = QString::fromLocal8Bit(argv[1]);

  const Picture bitmaps[] = {
      {"WS", artwork::DrawWaitPicture},           {"NOFUN", artwork::DrawNoFunctionPicture},
      {"BSING", artwork::DrawSingularityPicture}, {"ZIPE", artwork::DrawTitlePicture},
      {"PIN", artwork::DrawPendingMarker},        {"PINKY", artwork::DrawCheckMarker},
      {"ZOLT", artwork::DrawAcceptedMarker},      {"BLUEL", artwork::DrawRejectedMarker},
      {"SMILE", artwork::DrawSmileFace},          {"KUNDO", artwork::DrawWarningFace},
  };
  bool ok = true;
  for (const Picture& picture : bitmaps) {
    ok = artwork::SavePicture(picture.draw(), root + "/bitmaps", picture.name) && ok;
  }
  ok = artwork::SaveCursor(artwork::DrawStandardCursor(), artwork::kStandardHotSpot,
                           root + "/cursors", "STANDCUR") &&
       ok;
  ok = artwork::SaveCursor(artwork::DrawSelectCursor(), artwork::kSelectHotSpot, root + "/cursors",
                           "SELECTCUR") &&
       ok;
  for (const int size : artwork::kApplicationIconSizes) {
    ok = artwork::SavePicture(artwork::DrawApplicationIcon(size), root + "/icons",
                              QString("curvimo-%1").arg(size)) &&
         ok;
  }
  ok = artwork::SaveScalablePicture(artwork::DrawScalableApplicationIcon(), root + "/icons",
                                    "curvimo") &&
       ok;
  return ok ? 0 : 1;
}
