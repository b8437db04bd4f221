// The pictures the generator draws, each as a finished indexed image ready to be written.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace artwork {

// 410 x 370 cartoons, 16 colours, with their messages inside.
QImage DrawWaitPicture();         // WS
QImage DrawNoFunctionPicture();   // NOFUN
QImage DrawSingularityPicture();  // BSING

// 269 x 112 title picture of the start dialog, at most 256 colours.
QImage DrawTitlePicture();  // ZIPE

// 32 x 32 pictures, 16 colours, transparent around the figure.
QImage DrawPendingMarker();   // PIN: a stage waiting for its input
QImage DrawCheckMarker();     // PINKY: the optional check stage
QImage DrawAcceptedMarker();  // ZOLT
QImage DrawRejectedMarker();  // BLUEL
QImage DrawSmileFace();       // SMILE: friendly advice
QImage DrawWarningFace();     // KUNDO: rejected input

// 32 x 32 cursors.
QImage DrawStandardCursor();  // STANDCUR, hot spot kStandardHotSpot
QImage DrawSelectCursor();    // SELECTCUR, hot spot kSelectHotSpot
inline constexpr QPoint kStandardHotSpot{6, 7};
inline constexpr QPoint kSelectHotSpot{15, 15};

// The program's icon, square, `size` pixels a side, full colour with a transparent surround.
QImage DrawApplicationIcon(int size);
// The sizes it is installed at in the icon theme.
inline constexpr int kApplicationIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The same icon as SVG, for the icon theme's scalable size.
QString DrawScalableApplicationIcon();

}  // namespace artwork
