// The frame of a picture: fonts, background panel, frame lines, ticks and dotted grid, tick
// labels, zero axes and the title line, drawn into a viewport's drawDc.
#pragma once

namespace plot {

// Creates fonts 1 to 4 at their cell heights and measures their character widths; font 4
// stays selected. Must precede LayoutPlotArea.
void CreateFrameFonts(int vp);
// The rounded panel over the whole window: background fill, border outline.
void DrawBackgroundPanel(int vp);
// Frame lines two pixels outside the plot area, ticks on the four sides and the grid at the
// inner ticks of every axis that has ticks.
void DrawFrameTicksGrid(int vp);
// Tick labels of the x axis above and below the plot, reading from xRight down to xLeft.
void DrawXLabels(int vp);
// Tick labels of the y axis left and right of the plot; needs the y window.
void DrawYLabels(int vp);
// The lines y = 0 and x = 0 where the window contains or touches zero.
void DrawZeroAxes(int vp);
// The title segments in their colours, right-aligned against the top-right corner.
void DrawTitle(int vp);

}  // namespace plot
