// Frame rendering: frame lines, ticks and grid, labels on the right ticks reading the right
// way, zero-axis rows and columns, and where the title starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/frame.h"
#include "plot/palette.h"
#include "tests/plot/plot_fixture.h"

namespace {

using platform::Colour;
using platform::colours::Black;
using platform::colours::White;

const Colour GridGray{160, 160, 164};

// The drawing tests compare either whole bitmaps or counts of pixels of one colour. A whole-bitmap
// comparison also catches stray pixels, but it needs the bitmap to be white before the drawing
// starts.
class FrameTest : public plottest::ViewportTest {
 protected:
  // The order matters: creating the fonts measures their character widths, and the layout uses the
  // width of font 4 for its margins. The windows give ticks 0.4 apart in x and 0.5 apart in y, and
  // every second tick has a label.
  void SetUp() override {
    SetUpWindowViewport();
    plot::CreateFrameFonts(1);
    plot::LayoutPlotArea(1);
    plot::SetXWindow(1, -2.0, 2.0);
    plot::SetYWindow(1, -1.0, 4.0);
  }

  // The same white surface with the texts drawn where the labels must go.
  struct Text {
    int x, y;
    std::string text;
  };
  // Draws with the same text calls as the code under test, so the comparison depends on position,
  // text, font height and colour, not on the shapes of a particular installed font.
  platform::Surface Expected(int fontHeight, Colour colour, const std::vector<Text>& texts) const {
    platform::Surface expected(bitmap.Width(), bitmap.Height(), White);
    platform::DeviceContext dc(expected);
    dc.SelectFont(platform::Font{fontHeight});
    dc.SetTextColour(colour);
    for (const Text& t : texts) dc.TextOut(t.x, t.y, t.text);
    return expected;
  }
};

TEST_F(FrameTest, FrameFontsAreMeasuredBeforeTheLayout) {
  const plot::PlotState& s = State();
  // Fonts are numbered from 1, so entry 0 of the width table is not checked.
  for (std::size_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(s.charWidth[i],
              platform::MeasureFont(platform::Font{s.fontHeight[i]}).averageCharWidth);
  }
  EXPECT_EQ(drawDc.SelectedFont(), platform::Font{12}) << "font 4 stays selected";
  // The left margin is 2 for the frame, 4 for the tick and nine cells for a label such as
  // "-1.00E+00".
  EXPECT_EQ(s.plotRect.left, 2 + 4 + s.charWidth[4] * 9);
}

// Tick 1 is at the right end, so the labels start at 2.0 and fall by two tick steps, 0.8, to reach
// -2.0 at tick 11.
TEST_F(FrameTest, XLabelsSitOnTheOddTicksAndReadFromRightToLeft) {
  plot::DrawXLabels(1);
  const plot::PlotState& s = State();
  // Half of a nine-character label in font 3; subtracting it centres the label on its tick.
  const int half = s.charWidth[3] * 9 / 2;
  // Going up from the plot area: 2 for the frame, 4 for the tick, 12 for the text height and 1
  // more. Text is placed by its top edge, which is why the height counts here and not at the
  // bottom.
  const int topY = s.plotRect.top - 2 - 12 - 1 - 4;
  const int bottomY = s.plotRect.bottom + 2 + 4;
  const std::vector<std::string> texts = {" 2.00E+00", " 1.20E+00", " 4.00E-01",
                                          "-4.00E-01", "-1.20E+00", "-2.00E+00"};
  std::vector<Text> both, bottomOnly;
  for (int label = 0; label < 6; ++label) {
    const int x = plot::XTickPosition(s, 1 + 2 * label) - half;
    both.push_back({x, topY, texts[label]});
    both.push_back({x, bottomY, texts[label]});
    bottomOnly.push_back({x, bottomY, texts[label]});
  }
  EXPECT_TRUE(bitmap == Expected(12, Black, both));

  // The first drawing has to be wiped, or its top labels would still be there and the second
  // comparison would fail.
  bitmap.Fill(White);
  State().ticksTop = false;
  plot::DrawXLabels(1);
  EXPECT_TRUE(bitmap == Expected(12, Black, bottomOnly)) << "no top ticks, no top labels";
}

// Tick 1 is at the bottom here, so the values rise from -1 by 1.0 per label. Subtracting half the
// font height of 12 centres a label on its tick row.
TEST_F(FrameTest, YLabelsReadFromBottomToTopOnBothSides) {
  plot::DrawYLabels(1);
  const plot::PlotState& s = State();
  const std::vector<std::string> texts = {"-1.00E+00", " 0.00E+00", " 1.00E+00",
                                          " 2.00E+00", " 3.00E+00", " 4.00E+00"};
  std::vector<Text> expected;
  for (int label = 0; label < 6; ++label) {
    const int y = plot::YTickPosition(s, 1 + 2 * label) - 12 / 2;
    expected.push_back({2, y, texts[label]});
    expected.push_back({s.plotRect.right + 2 + 4, y, texts[label]});
  }
  EXPECT_TRUE(bitmap == Expected(12, Black, expected));
}

TEST_F(FrameTest, FrameLinesAndTicksLieOutsideThePlotArea) {
  plot::PlotState& s = State();
  // With the grids off, whatever appears inside the plot area comes from the frame or the ticks.
  s.xGrid = 0;
  s.yGrid = 0;
  plot::DrawFrameTicksGrid(1);
  // The frame lines run two pixels outside the plot rectangle on each side.
  const int fl = s.plotRect.left - 2, ft = s.plotRect.top - 2;
  const int fr = s.plotRect.right + 2, fb = s.plotRect.bottom + 2;
  EXPECT_EQ(CountInColumn(bitmap, fl, ft, fb, Black), fb - ft + 1);
  EXPECT_EQ(CountInRow(bitmap, fb, fl, fr, Black), fr - fl + 1);
  // Stops one pixel short of the top right corner, so that corner is left unchecked and the count
  // is fr - fl without the usual + 1.
  EXPECT_EQ(CountInRow(bitmap, ft, fl, fr - 1, Black), fr - fl);
  // A tick runs from the frame line 4 pixels outwards, its end point not painted.
  EXPECT_EQ(CountInColumn(bitmap, s.plotRect.right, fb + 1, fb + 3, Black), 3);
  EXPECT_EQ(bitmap.PixelAt(s.plotRect.right, fb + 4), White);
  EXPECT_EQ(CountInRow(bitmap, s.plotRect.bottom, fr + 1, fr + 3, Black), 3);
  EXPECT_EQ(bitmap.PixelAt(fr + 4, s.plotRect.bottom), White);
  EXPECT_EQ(CountInRow(bitmap, s.plotRect.bottom, fl - 3, fl - 1, Black), 3);
  // Tick 11 falls one pixel to the left of the plot rectangle, because the tick spacing divides a
  // span one pixel longer than right minus left.
  EXPECT_EQ(CountInColumn(bitmap, s.plotRect.left - 1, ft - 3, ft - 1, Black), 3) << "tick 11";
  // Nothing inside the plot area without grid.
  for (int y = s.plotRect.top; y <= s.plotRect.bottom; ++y) {
    // ASSERT ends the test at the first bad row, which keeps one stray vertical line from
    // producing hundreds of messages.
    ASSERT_EQ(CountInRow(bitmap, y, s.plotRect.left, s.plotRect.right, Black), 0) << y;
  }
}

TEST_F(FrameTest, GridIsDottedAtInnerTicksAndNeedsTicksOnItsAxis) {
  plot::PlotState& s = State();
  // Horizontal grid lines would cross the column counted below and add gray pixels to it.
  s.yGrid = 0;
  plot::DrawFrameTicksGrid(1);
  const int x2 = plot::XTickPosition(s, 2);
  const int rows = s.plotRect.bottom - s.plotRect.top + 1;
  const int gray = CountInColumn(bitmap, x2, s.plotRect.top, s.plotRect.bottom, GridGray);
  // The bounds are loose on purpose: a solid line would fill all rows and a missing one none,
  // while the exact dot pattern and its starting point stay free.
  EXPECT_GT(gray, rows / 3);
  EXPECT_LT(gray, rows * 2 / 3) << "dotted";
  EXPECT_EQ(
      CountInColumn(bitmap, plot::XTickPosition(s, 1), s.plotRect.top, s.plotRect.bottom, GridGray),
      0)
      << "no grid at the outer ticks";

  bitmap.Fill(White);
  // The x grid itself is still switched on; taking away the ticks on both sides is enough to
  // suppress it.
  s.ticksTop = false;
  s.ticksBottom = false;
  plot::DrawFrameTicksGrid(1);
  EXPECT_EQ(CountColour(bitmap, GridGray), 0);
}

TEST_F(FrameTest, ZeroAxesFollowTheInterpolationOfTheWindow) {
  const plot::PlotState& s = State();
  const int T = s.plotRect.top, B = s.plotRect.bottom, L = s.plotRect.left, R = s.plotRect.right;
  struct Case {
    bool horizontal;  // the y window's axis (a row) or the x window's (a column)
    double low, high;
    int line;  // row or column, or -1 for none
  };
  // Tiny windows on one side of 0, whose bounds multiply to an underflowing 0, get no axis.
  const double tiny = 1e-170, tinyToo = 1.00000001e-170;
  // A y window starting at 0 has its axis on row B + 1 and one ending at 0 on row T - 1, so the
  // bounds map one pixel outside the plot rectangle. A symmetric window gives the middle: with T
  // 19 and B 299 that is 150 + 9 = 159. A window wholly on one side of 0 expects no line.
  const std::vector<Case> cases = {
      {true, -2, 2, (B + 1) / 2 + (T - 1) / 2},
      {true, 1, 3, -1},
      {true, 0, 3, B + 1},
      {true, -3, -1, -1},
      {true, -4, 0, T - 1},
      {true, tiny, tinyToo, -1},
      {true, -tinyToo, -tiny, -1},
      {true, -tiny, tiny, (B + 1) / 2 + (T - 1) / 2},
      {false, -2, 2, (R + 1) / 2 + (L - 1) / 2},
      {false, 1, 2, -1},
      {false, tiny, tinyToo, -1},
      {false, -tinyToo, -tiny, -1},
      {false, -tiny, tiny, (R + 1) / 2 + (L - 1) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.horizontal ? "y " : "x ") << c.low << " " << c.high);
    bitmap.Fill(White);
    // The other window lies away from 0, so only this case's axis can be drawn.
    if (c.horizontal) {
      plot::SetXWindow(1, 1.0, 2.0);
      plot::SetYWindow(1, c.low, c.high);
    } else {
      plot::SetXWindow(1, c.low, c.high);
      plot::SetYWindow(1, 1.0, 3.0);
    }
    plot::DrawZeroAxes(1);
    // Collects every row, or column for the x window, that holds black pixels, so a second or
    // misplaced line shows up as an extra entry.
    std::vector<int> lines;
    const int count = c.horizontal ? bitmap.Height() : bitmap.Width();
    for (int i = 0; i < count; ++i) {
      const int black = c.horizontal ? CountInRow(bitmap, i, 0, bitmap.Width() - 1, Black)
                                     : CountInColumn(bitmap, i, 0, bitmap.Height() - 1, Black);
      if (black == 0) continue;
      lines.push_back(i);
      // Across the whole plot area and nowhere else.
      EXPECT_EQ(black, c.horizontal ? R - L + 1 : B - T + 1);
      // The count within the plot area equals the count across the whole bitmap, so nothing sticks
      // out at either end.
      EXPECT_EQ(
          c.horizontal ? CountInRow(bitmap, i, L, R, Black) : CountInColumn(bitmap, i, T, B, Black),
          black);
    }
    EXPECT_EQ(lines, c.line < 0 ? std::vector<int>{} : std::vector<int>{c.line});
  }
}

TEST_F(FrameTest, TitleIsRightAlignedOrStartsAtTheLeftCornerWhenTooWide) {
  plot::PlotState& s = State();
  const int cell = s.charWidth[1];
  struct Case {
    std::string text;
    int x;
  };
  const std::string longText(70, 'x');
  // The six characters of "sin(x)" end 10 pixels before the right edge. Seventy characters do not
  // fit that way, and the title then starts at x 5.
  const std::vector<Case> cases = {{"sin(x)", bitmap.Width() - 10 - 6 * cell}, {longText, 5}};
  for (const Case& c : cases) {
    bitmap.Fill(White);
    SetOneSegmentTitle(c.text);
    plot::DrawTitle(1);
    EXPECT_TRUE(bitmap == Expected(14, {255, 0, 0}, {{c.x, 1, c.text}})) << c.text;
  }
  bitmap.Fill(White);
  s.titleSegmentCount = 0;
  plot::DrawTitle(1);
  // With no segments the title text set by the loop above must not be drawn: every pixel stays
  // white.
  EXPECT_EQ(CountColour(bitmap, White), bitmap.Width() * bitmap.Height());
}

TEST_F(FrameTest, TitleSegmentsAreSeparatedByOneCellInTheirOwnColours) {
  plot::PlotState& s = State();
  const int cell = s.charWidth[1];
  s.titleText = "abcde";
  s.titleSegmentCount = 2;
  // Segments are numbered from 1, and their lengths cut up the one title text: 2 gives "ab" and
  // the next 3 give "cde". Colours 14 and 17 are expected as red and blue.
  s.titleSegmentLength[1] = 2;
  s.titleSegmentLength[2] = 3;
  s.titleSegmentColour[1] = 14;
  s.titleSegmentColour[2] = 17;
  plot::DrawTitle(1);
  // The title takes six cells, five letters and one gap. The second segment therefore starts three
  // cells in, after "ab" and the gap.
  const int x = bitmap.Width() - 10 - 6 * cell;
  platform::Surface expected = Expected(14, {255, 0, 0}, {{x, 1, "ab"}});
  platform::DeviceContext dc(expected);
  dc.SelectFont(platform::Font{14});
  dc.SetTextColour({0, 0, 255});
  dc.TextOut(x + 3 * cell, 1, "cde");
  EXPECT_TRUE(bitmap == expected);
}

TEST_F(FrameTest, BackgroundPanelIsWhiteWithAGrayRoundedOutline) {
  // Starting from black makes untouched pixels visible, so the checks can tell the white panel
  // from the area it leaves alone at the corners and the outer edges.
  bitmap.Fill(Black);
  plot::DrawBackgroundPanel(1);
  const Colour gray{128, 128, 128};
  EXPECT_EQ(bitmap.PixelAt(200, 0), gray);
  EXPECT_EQ(bitmap.PixelAt(0, 200), gray);
  const int right = bitmap.Width() - 1, bottom = bitmap.Height() - 1;
  EXPECT_EQ(bitmap.PixelAt(right - 1, 200), gray);
  EXPECT_EQ(bitmap.PixelAt(200, bottom - 1), gray);
  EXPECT_EQ(bitmap.PixelAt(right, 200), Black) << "the right edge of the box is outside";
  EXPECT_EQ(bitmap.PixelAt(200, bottom), Black) << "so is the bottom edge";
  EXPECT_EQ(bitmap.PixelAt(0, 0), Black) << "rounded corner";
  EXPECT_EQ(bitmap.PixelAt(200, 200), White);
}

}  // namespace
