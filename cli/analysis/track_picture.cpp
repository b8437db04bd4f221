// curvimo-cli track: the table, and the result against p drawn by the plot engine into a PNG
// file (or onto standard output).
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/picture.h"
#include "analysis/picture_input.h"
#include "analysis/result_texts.h"
#include "analysis/track.h"
#include "command_registry.h"
#include "output.h"
#include "platform/draw/device_context.h"
#include "platform/draw/drawing_objects.h"
#include "platform/draw/surface.h"
#include "plot/plot_state.h"
#include "plot/sample_picture.h"
#include "resources/dialog_templates.h"

namespace {

// Supplies the drawing half of the track command. cli::RunTrack computes and prints every row
// first, then hands the finished table to DrawTrackPicture, and only when -o was given.
// MemberPicture turns the rows into samples, the plot engine draws them on a surface, and
// WritePicture sends that to the output. A failure here therefore comes after the table has been
// printed.
int Failure(const std::string& why) {
  return cli::PrintFailure("track", why);
}

// The rows as samples in ascending p (a family walked downwards is drawn left to right too); a
// failed member is a failed sample.
plot::SamplePicture MemberPicture(const cli::TrackTable& table) {
  plot::SamplePicture picture{table.title, analysis::kCurveColour, 0, 1, {}};
  plot::CurveSamples& samples = picture.samples;
  for (const cli::TrackRow& row : table.rows) {
    samples.x.push_back(row.p);
    samples.y.push_back(row.result);
    samples.status.push_back(row.status);
  }
  // Comparing the two ends is enough only because the rows run in one direction. All three arrays
  // are reversed together so that one index still describes one member: p = 3, 2, 1 becomes 1, 2,
  // 3.
  if (samples.x.front() > samples.x.back()) {
    std::reverse(samples.x.begin(), samples.x.end());
    std::reverse(samples.y.begin(), samples.y.end());
    std::reverse(samples.status.begin(), samples.status.end());
  }
  picture.xLeft = samples.x.front();
  picture.xRight = samples.x.back();
  return picture;
}

int DrawTrackPicture(const cli::TrackTable& table, const std::string& output, std::int32_t width,
                     std::int32_t height) {
  // Must come before MemberPicture, whose front() and back() are undefined on an empty table; a
  // single row would give a span of zero width.
  if (table.rows.size() < 2) return Failure("a picture needs two members or more");
  const plot::SamplePicture picture = MemberPicture(table);
  if (!plot::SpanIsMappable(picture.xLeft, picture.xRight)) {
    return Failure("the parameter range is too narrow to draw");
  }
  if (const std::string why = platform::LoadTextFace(); !why.empty()) {
    return Failure("cannot draw the picture's text: " + why);
  }
  // Zero width means no --size was given, so both dimensions come from the window.
  if (width == 0) {
    const platform::Rect client =
        analysis::GraphWindowClient(resources::PictureFrameClient("FUNSIMP"));
    width = client.right;
    height = client.bottom;
  }
  platform::Surface bitmap(width, height, platform::colours::White);
  platform::DeviceContext drawDc(bitmap);
  const plot::SamplePictureOutcome outcome = plot::DrawSamplePicture(
      analysis::kViewport, drawDc, plot::PixelRect{0, 0, width, height}, picture);
  if (!outcome.roomForPlot)
    return Failure(analysis::TextString(analysis::ProductText::NoRoomForPlot));
  if (std::string failure; !cli::WritePicture(bitmap, output, failure)) {
    return failure.empty() ? 1 : Failure(failure);
  }
  // Tested after the write, so a picture without a curve is still delivered before the failure is
  // reported.
  if (!outcome.drawn) return Failure("no member has a " + table.resultName + " to draw");
  return 0;
}

int RunTrack(const cli::CommandLine& line) {
  return cli::RunTrack(line, DrawTrackPicture);
}

cli::Registration registration{"track", {cli::kTrackUsage, cli::kTrackOptions, RunTrack}};

}  // namespace
