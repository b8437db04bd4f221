// Curve tracing with fault marking and the ordinate-limit search: the formula is sampled ten
// times per pixel column, failed samples become gray lines and break the curve, and the
// automatic ordinate range grows from the flattest piece until nine tenths of the curve fits.
#pragma once

#include <cstdint>
#include <vector>

namespace plot {

// Samples per pixel column of the plot area.
inline constexpr std::int32_t samplesPerPixel = 10;

// Frame, ordinate search, y window, y labels, mapping and zero axes of one picture, in that
// order; stops after the search when it sets noValidPoint. The caller clears drawDc first.
void DrawFrameWithLimits(int vp);
// The ordinate limits for the current formula over the x window: the manual limits as they
// stand, or the searched range, widened. Shows the singularity notice when samples fail. When
// no sample is valid it sets noValidPoint (which the caller cleared) and leaves low and high.
void FindOrdinateLimits(int vp, double& low, double& high);
// The same search without the manual branch and without the notice (one family member).
void FindOrdinateLimitsQuiet(int vp, double& low, double& high);
// Draws the curve in titleSegmentColour[1] with a gray line at every failed sample, then moves
// the open dialog from its drawing stage to its drawn stage.
void TraceCurve(int vp);
// Draws one family member: no fault lines, the dialog's stage untouched.
void TraceFamilyCurve(int vp);
// How many samples a curve over the current x window takes and how many of them fail, sampled
// as the tracers sample (for reports such as curvimo-cli's).
struct SampleTally {
  std::int64_t samples = 0;
  std::int64_t failed = 0;
};
SampleTally TallySamples(int vp);
// The samples themselves: x, y and the status each evaluation left (0 for a valid sample).
// With `count` 0 those the tracers take; otherwise `count` samples spread the same way from
// xLeft to xRight (none for fewer than two).
struct CurveSamples {
  std::vector<double> x;
  std::vector<double> y;
  std::vector<std::int32_t> status;
};
CurveSamples SampleCurve(int vp, std::int64_t count = 0);

// top <= py <= bottom of the plot area.
bool RowVisible(int vp, std::int32_t py);

}  // namespace plot
