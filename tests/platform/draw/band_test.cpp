// Surfaces that hold a band of their rows: every primitive paints there what it paints on the
// whole surface, a record drawn again band by band gives the whole picture, and a picture that
// keeps only its record encodes to the PNG of the picture drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/device_context.h"
#include "platform/draw/drawing_objects.h"
#include "platform/draw/png_file.h"
#include "tests/platform/draw/picture.h"

namespace {

using platform::Brush;
using platform::Colour;
using platform::DeviceContext;
using platform::Pen;
using platform::PenStyle;
using platform::Surface;

using Drawing = std::function<void(DeviceContext&)>;

// Built on the first call and shared from then on: 23 x 17 pixels that serve as the source of the
// copied and scaled blocks, so the band and the whole surface read the same bitmap.
const Surface& Numbered() {
  static const Surface numbered = drawtest::NumberedSurface(23, 17, 0x405060);
  return numbered;
}

// One figure. `draw` is run many times over, on whole, band and recording surfaces, so it must
// select all it relies on beyond a new context's defaults and paint the same each time.
struct Case {
  const char* name;
  Drawing draw;
};

// Figures that cross band edges, start and end inside bands, and lie far outside the surface.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"lines of every style and width",
       [](DeviceContext& dc) {
         const PenStyle styles[] = {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot,
                                    PenStyle::DashDot, PenStyle::InsideFrame};
         int i = 0;
         for (const PenStyle style : styles) {
           for (const int width : {1, 3, 8}) {
             // `i` runs from 0 to 14 over the 5 styles and 3 widths. The cast wraps the red part,
             // so i = 7 gives 280 - 256 = 24.
             dc.SelectPen(Pen{style, width, Colour{std::uint8_t(40 * i), 0, 200}});
             dc.MoveTo(2 + 3 * i, 1);
             dc.LineTo(60 - i, 45);  // steep
             dc.LineTo(3, 30 - i);   // shallow
             dc.LineTo(3, 2 + i);    // vertical
             ++i;
           }
         }
         dc.SelectPen(Pen{PenStyle::Solid, 2, {0, 120, 0}});
         // The span is 2^32 - 1 in each direction, more than a 32-bit integer holds, yet the line
         // still crosses the surface along x = y.
         dc.MoveTo(INT32_MIN, INT32_MIN);
         dc.LineTo(INT32_MAX, INT32_MAX);
         // One row of fall over 14000 columns, with the visible 64 columns well before the middle.
         // Clipping must keep the slope of the full line, not start a new one at the edge.
         dc.MoveTo(-5000, 30);
         dc.LineTo(9000, 31);
       }},
      {"exclusive-or lines over each other",
       [](DeviceContext& dc) {
         // With exclusive-or a pixel painted twice returns to what it was, so a pixel that a band
         // paints once too often or too seldom shows up as a difference.
         dc.SetDrawMode(platform::DrawMode::XorPen);
         dc.SelectPen(Pen{PenStyle::Solid, 5, {255, 0, 255}});
         dc.MoveTo(0, 0);
         dc.LineTo(63, 47);
         dc.MoveTo(0, 47);
         dc.LineTo(63, 0);
         // The line runs through all 48 rows, so its dots must carry on across a band's edge
         // instead of starting afresh at the band's first row.
         dc.SelectPen(Pen{PenStyle::Dot, 1, {0, 255, 255}});
         dc.MoveTo(10, 0);
         dc.LineTo(12, 47);
       }},
      {"shapes with hatched and solid brushes",
       [](DeviceContext& dc) {
         dc.SelectPen(Pen{PenStyle::InsideFrame, 4, {200, 30, 30}});
         dc.SelectBrush(Brush::HatchBrush(platform::HatchStyle::DiagonalCross, {0, 0, 160}));
         dc.Ellipse(3, 4, 50, 41);
         dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
         dc.SelectPen(Pen{PenStyle::Dash, 1, {0, 0, 0}});
         dc.SelectBrush(Brush::HatchBrush(platform::HatchStyle::Cross, {90, 90, 0}));
         dc.RoundRect(20, 9, 62, 46, 17, 9);
         // Reaches above row 0 and past the last column, 63, so both edges have to be cut.
         dc.FillRect(platform::Rect{40, -10, 70, 13}, Brush::SolidBrush({10, 200, 10}));
         dc.FillRect(platform::Rect{5, 20, 30, 33},
                     Brush::HatchBrush(platform::HatchStyle::Vertical, {250, 0, 0}));
       }},
      {"text, opaque and over the picture",
       [](DeviceContext& dc) {
         dc.SelectPen(Pen{PenStyle::Solid, 3, {0, 0, 255}});
         dc.MoveTo(0, 20);
         dc.LineTo(64, 28);
         dc.SelectFont(platform::Font{14});
         dc.SetTextColour({200, 0, 0});
         dc.TextOut(-3, 14, "ln(x) 1.6E+00");
         dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
         dc.SelectFont(platform::Font{23});
         dc.TextOut(4, 27, "Wg");
       }},
      {"blocks copied and scaled from a bitmap",
       [](DeviceContext& dc) {
         // The block asked for starts 3 rows above the source and runs past its right and bottom
         // edges, while its target starts 4 columns left of the surface.
         dc.BitBlt(-4, 6, 30, 30, Numbered(), 2, -3);
         dc.StretchBlt(30, 2, 31, 44, Numbered(), -2, 1, 20, 19);  // the source cut at its left
         // The 17 source rows shrink to 5. A band holding only some of those 5 must take them from
         // the same source rows as the whole surface does.
         dc.StretchBlt(5, 30, 9, 5, Numbered(), 0, 0, 23, 17);
       }},
  };
  return cases;
}

// 48 rows divide evenly into bands of 1 and 16 but not of 5 or 7: the last band then has only 3 or
// 6 rows left to cover.
constexpr int kWidth = 64, kHeight = 48;

Surface DrawnWhole(const Case& c) {
  Surface whole(kWidth, kHeight, platform::colours::White);
  DeviceContext dc(whole);
  c.draw(dc);
  return whole;
}

// Rows of `band` that differ from the same rows of `whole`.
std::vector<int> RowsThatDiffer(const Surface& band, const Surface& whole) {
  std::vector<int> rows;
  // Rows are numbered as on the whole surface, not from the band's top, and HeldBottom() is one
  // past the last row held.
  for (int y = band.HeldTop(); y < band.HeldBottom(); ++y) {
    for (int x = 0; x < whole.Width(); ++x) {
      if (band.PixelAt(x, y) != whole.PixelAt(x, y)) {
        rows.push_back(y);
        // One differing pixel is enough, so a row is listed once at most and a failure prints just
        // the row numbers.
        break;
      }
    }
  }
  return rows;
}

TEST(Bands, EveryPrimitivePaintsABandAsItPaintsTheWholeSurface) {
  for (const Case& c : Cases()) {
    const Surface whole = DrawnWhole(c);
    for (const int rows : {1, 5, 16}) {
      Surface band = Surface::Band(kWidth, kHeight, rows);
      for (int top = 0; top < kHeight; top += rows) {
        band.MoveBand(top);
        // The band is reused, so it is cleared to the white that DrawnWhole starts from. A context
        // of its own does this, and the figure then gets a new one with default pen, mode and
        // position, as on the whole surface.
        DeviceContext(band).FillRect(band.Bounds(), Brush::SolidBrush(platform::colours::White));
        DeviceContext dc(band);
        c.draw(dc);
        EXPECT_EQ(RowsThatDiffer(band, whole), std::vector<int>{})
            << c.name << ", bands of " << rows << " rows from " << top;
      }
    }
  }
}

TEST(Bands, ARecordDrawnAgainInBandsGivesThePictureDrawnWhole) {
  for (const Case& c : Cases()) {
    const Surface whole = DrawnWhole(c);
    Surface recording = Surface::RecordingOnly(kWidth, kHeight, platform::colours::White);
    DeviceContext dc(recording);
    c.draw(dc);
    for (const int rows : {1, 7, kHeight}) {
      // The row at which the next band must start. Bands have to arrive from the top down without
      // gap or overlap: with 7 rows they start at 0, 7 and so on to 42, and the last one ends at
      // 48.
      int next = 0;
      Surface band = Surface::Band(kWidth, kHeight, rows);
      platform::ReplayInBands(*recording.Record(), band, [&](const Surface& drawn) {
        EXPECT_EQ(drawn.HeldTop(), next);
        EXPECT_EQ(RowsThatDiffer(drawn, whole), std::vector<int>{}) << c.name << ", " << rows;
        next = drawn.HeldBottom();
        return true;
      });
      EXPECT_EQ(next, kHeight) << c.name;
    }
  }
}

TEST(Bands, AStopAfterABandDrawsNoMore) {
  Surface recording = Surface::RecordingOnly(kWidth, kHeight, platform::colours::White);
  int bands = 0;
  Surface band = Surface::Band(kWidth, kHeight, 10);
  // Bands of 10 would need five calls for 48 rows. The callback returns true at the first and
  // false at the second, so the count stays at 2.
  platform::ReplayInBands(*recording.Record(), band,
                          [&bands](const Surface&) { return ++bands < 2; });
  EXPECT_EQ(bands, 2);
}

// A picture of exactly `colours` colours: white and runs of the others down its rows, the last
// new colour in its last row.
void DrawColourRuns(DeviceContext& dc, int width, int height, int colours) {
  // White is the remaining colour, so `colours` must be at least 2, and white must stay visible
  // somewhere.
  const int runs = colours - 1;
  for (int i = 0; i < runs; ++i) {
    // Spreads the runs from the first row to the last: 255 runs over 700 rows lie 2 or 3 rows
    // apart, so none hides another. The std::max avoids a division by zero for a single run.
    const int y = i * (height - 1) / std::max(runs - 1, 1);
    // Keeps the 10-pixel run inside the row, which needs a width above 10.
    const int x = (i * 37) % (width - 10);
    dc.FillRect(platform::Rect{x, y, x + 10, y + 1},
                Brush::SolidBrush(Colour::FromPacked(0x010203u * std::uint32_t(i + 1))));
  }
}

TEST(Bands, APictureKeptAsItsRecordEncodesToThePngOfThePictureDrawnWhole) {
  struct PngCase {
    const char* name;
    int width, height;
    int colours;  // exactly so many in runs, or 0 for a line and antialiased text
    int colourType;
  };
  // 3000 pixels a row make bands of 87 rows.
  const PngCase cases[] = {
      {"figures in one band", 64, 48, 0, 3},
      {"figures in many bands", 3000, 700, 0, 3},
      {"256 colours, the last in the last band", 3000, 700, 256, 3},
      {"257 colours, the last in the last band", 3000, 700, 257, 2},
      {"one row", 5000, 1, 0, 3},
  };
  // With 87 rows to a band, 700 rows take nine bands, the last from row 696. The final colour lies
  // in row 699, so whether the picture has 256 or 257 colours is not settled until that band is
  // drawn.
  for (const PngCase& c : cases) {
    const auto draw = [&c](DeviceContext& dc) {
      if (c.colours > 0) return DrawColourRuns(dc, c.width, c.height, c.colours);
      dc.SelectPen(Pen{PenStyle::Solid, 3, {255, 0, 0}});
      dc.MoveTo(0, 0);
      dc.LineTo(c.width, c.height);
      dc.SelectFont(platform::Font{16});
      dc.TextOut(c.width / 2, 0, "abs(x)");
    };
    Surface whole(c.width, c.height, platform::colours::White);
    DeviceContext wholeDc(whole);
    draw(wholeDc);
    Surface recording = Surface::RecordingOnly(c.width, c.height, platform::colours::White);
    DeviceContext recordingDc(recording);
    draw(recordingDc);
    const std::vector<std::uint8_t> expected = platform::EncodePng(whole);
    // Byte 25 is the colour type: 8 bytes of signature, 4 of length, 4 of chunk type, 4 each of
    // width and height, and 1 of bit depth come before it.
    ASSERT_GT(expected.size(), 25u) << c.name;
    EXPECT_EQ(expected[25], c.colourType) << c.name;  // IHDR: 3 indexed, 2 true colour
    EXPECT_TRUE(platform::EncodePng(recording) == expected) << c.name;
  }
  // Without all its pixels and without a record there is nothing to encode.
  EXPECT_TRUE(platform::EncodePng(Surface::Band(10, 10, 3)).empty());
}

}  // namespace
