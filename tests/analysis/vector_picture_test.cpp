// The picture saved as vectors: its drawing record drawn again gives its pixels; the SVG parses
// and holds the title as text, one polyline per piece of the curve and one rectangle per gray
// column band; the PDF, rendered at the picture's size, puts the curve where the pixels have it.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/picture.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "platform/draw/device_context.h"
#include "platform/draw/png_file.h"
#include "platform/draw/surface.h"
#include "platform/image/image_files.h"
#include "platform/vector/vector_files.h"
#include "plot/analysis_inputs.h"
#include "plot/curve_breaks.h"
#include "plot/palette.h"
#include "plot/plot_state.h"
#include "resources/dialog_templates.h"
#include "tests/support/curve_columns.h"
#include "tests/support/pixel_diff.h"

namespace {

struct Drawn {
  platform::Surface bitmap;
  plot::PlotState state;
  analysis::PictureOutcome outcome;
};

// Drawn at the graph window's size unless given one; into a surface that keeps only its record
// with `recordOnly`.
Drawn DrawRecorded(const std::string& formula, double a, double b, std::int32_t width = 0,
                   std::int32_t height = 0, bool recordOnly = false) {
  plot::ResetPlotStates();
  plot::ResetAnalysisInputs();
  plot::AnalysisInputs.x_left = a;
  plot::AnalysisInputs.x_right = b;
  plot::AnalysisInputs.manualYScale = false;  // the ordinates searched, as the user leaves them
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(formula, "x");
  EXPECT_EQ(interpreter::ProgramStatus, 0) << formula;
  const platform::Rect client =
      analysis::GraphWindowClient(resources::PictureFrameClient("FUNSIMP"));
  if (width == 0) {
    width = client.right;
    height = client.bottom;
  }
  Drawn drawn{recordOnly ? platform::Surface::RecordingOnly(width, height, platform::colours::White)
                         : platform::Surface(width, height, platform::colours::White),
              {},
              {}};
  if (!recordOnly) drawn.bitmap.StartRecording();
  platform::DeviceContext dc(drawn.bitmap);
  drawn.outcome = analysis::DrawSingleFunctionPicture(dc, width, height);
  EXPECT_TRUE(drawn.outcome.drawn) << formula;
  drawn.state = plot::PlotStateOf(analysis::kViewport);
  drawn.state.drawDc = nullptr;
  return drawn;
}

QString Hex(platform::Colour c) {
  return QString::asprintf("#%02x%02x%02x", c.red, c.green, c.blue);
}

// What the SVG holds: its view box, its texts, and the polylines and rectangles by the stroke
// and fill colours of the groups around them.
struct SvgContent {
  QString viewBox;
  std::vector<QString> texts;
  std::vector<QString> polylineStrokes;
  std::vector<QString> rectangleFills;
  bool parsed = false;
};

SvgContent ReadSvg(const std::string& path) {
  SvgContent content;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return content;
  QXmlStreamReader xml(&file);
  std::vector<std::pair<QString, QString>> groups;  // stroke and fill, inherited
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto attributes = xml.attributes();
      const QString name = xml.name().toString();
      const auto inherited = groups.empty() ? std::pair<QString, QString>{} : groups.back();
      const auto own = [&](const char* key, const QString& outer) {
        return attributes.hasAttribute(key) ? attributes.value(key).toString() : outer;
      };
      if (name == "svg") content.viewBox = attributes.value("viewBox").toString();
      if (name == "g")
        groups.emplace_back(own("stroke", inherited.first), own("fill", inherited.second));
      if (name == "polyline") content.polylineStrokes.push_back(own("stroke", inherited.first));
      if (name == "rect") content.rectangleFills.push_back(own("fill", inherited.second));
      if (name == "text")
        content.texts.push_back(
            xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    } else if (xml.isEndElement() && xml.name() == QStringLiteral("g")) {
      groups.pop_back();
    }
  }
  content.parsed = !xml.hasError();
  return content;
}

int CountOf(const std::vector<QString>& values, const QString& value) {
  return int(std::count(values.begin(), values.end(), value));
}

// Curve pixels of `a` with no curve pixel of `b` within one pixel, inside the plot area.
int CurvePixelsWithoutPartner(const platform::Surface& a, const platform::Surface& b,
                              const plot::PixelRect& area) {
  int lone = 0;
  for (std::int32_t y = area.top + 1; y < area.bottom; ++y) {
    for (std::int32_t x = area.left + 1; x < area.right; ++x) {
      if (!testsupport::CurveColoured(a.PixelAt(x, y))) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          near = testsupport::CurveColoured(b.PixelAt(x + dx, y + dy));
        }
      }
      lone += near ? 0 : 1;
    }
  }
  return lone;
}

class VectorPictureTest : public ::testing::Test {
 protected:
  void TearDown() override { plot::ResetAnalysisInputs(); }
  static std::string Output(const std::string& name) { return CURVIMO_TEST_OUTPUT + name; }
};

// Pieces of the curve between its breaks, and gray column bands: the fault bands and the gray
// line in each pole's column.
struct Case {
  const char* formula;
  double a, b;
  int pieces;
  int grayBands;
};
const Case cases[] = {
    {"tan(x)", -5, 5, 5, 4},       // poles at -3pi/2, -pi/2, pi/2, 3pi/2
    {"sqrt(x*x-1)", -2, 2, 2, 1},  // undefined on (-1, 1)
    {"ln(x)", -2, 2, 1, 1},        // undefined up to 0
    {"sin(x)", 0, 6, 1, 0},
};

TEST_F(VectorPictureTest, TheRecordDrawnAgainGivesThePicturesPixels) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    const Drawn drawn = DrawRecorded(c.formula, c.a, c.b);
    ASSERT_NE(drawn.bitmap.Record(), nullptr);
    platform::Surface again(drawn.bitmap.Width(), drawn.bitmap.Height());
    platform::ReplayCalls(drawn.bitmap.Record()->Calls(), again);
    EXPECT_EQ(testsupport::PixelsThatDiffer(again, drawn.bitmap), 0);
  }
}

TEST_F(VectorPictureTest, ALargePictureKeptAsItsRecordEncodesToThePngOfItsPixels) {
  // 2500 pixels a row make bands of 104 rows: the file is drawn again in nine of them.
  const Case large[] = {cases[0], {"abs(x)", -2, 2, 1, 0}, {"x*sin(1/x)", -2, 2, 1, 0}};
  for (const Case& c : large) {
    SCOPED_TRACE(c.formula);
    const Drawn whole = DrawRecorded(c.formula, c.a, c.b, 2500, 900);
    const Drawn kept = DrawRecorded(c.formula, c.a, c.b, 2500, 900, true);
    EXPECT_FALSE(kept.bitmap.HoldsAllRows());
    const std::vector<std::uint8_t> expected = platform::EncodePng(whole.bitmap);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(platform::EncodePng(kept.bitmap) == expected);
  }
}

TEST_F(VectorPictureTest, TheSvgHoldsTheTitleAPolylinePerCurvePieceAndARectanglePerBand) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    const Drawn drawn = DrawRecorded(c.formula, c.a, c.b);
    const std::string file = Output("vector_" + std::to_string(&c - cases) + ".svg");
    ASSERT_EQ(platform::SaveVectorPicture(*drawn.bitmap.Record(), file, platform::VectorFormat::Svg,
                                          "test"),
              "");
    const SvgContent svg = ReadSvg(file);
    ASSERT_TRUE(svg.parsed);
    EXPECT_EQ(svg.viewBox,
              QString::asprintf("0 0 %d %d", drawn.bitmap.Width(), drawn.bitmap.Height()));
    EXPECT_EQ(CountOf(svg.texts, QString::fromLatin1(c.formula)), 1);
    EXPECT_EQ(CountOf(svg.polylineStrokes, Hex(plot::PaletteColour(analysis::kCurveColour))),
              c.pieces);
    EXPECT_EQ(CountOf(svg.rectangleFills, Hex(plot::PaletteColour(drawn.state.gridColour))),
              c.grayBands);
    // The bands the curve's trace reports, and for tan its poles, are those rectangles.
    int poles = 0;
    for (const plot::CurveBreak& at : drawn.outcome.curveBreaks)
      poles += at.cause == plot::BreakCause::Pole;
    EXPECT_EQ(int(drawn.outcome.faultBands.size()) + poles, c.grayBands);
  }
}

TEST_F(VectorPictureTest, ThePdfRendersTheCurveWhereThePixelsHaveIt) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    const Drawn drawn = DrawRecorded(c.formula, c.a, c.b);
    const std::string file = Output("vector_" + std::to_string(&c - cases));
    ASSERT_EQ(platform::SaveVectorPicture(*drawn.bitmap.Record(), file + ".pdf",
                                          platform::VectorFormat::Pdf, "test"),
              "");
    // One point a pixel, without smoothing: each pixel the PDF's figures cover.
    const std::string render =
        "pdftoppm -r 72 -aa no -aaVector no -png -singlefile " + file + ".pdf " + file + "_pdf";
    ASSERT_EQ(std::system(render.c_str()), 0) << render;
    const auto rendered = platform::LoadImageFile(file + "_pdf.png");
    ASSERT_TRUE(rendered.has_value());
    ASSERT_EQ(rendered->Width(), drawn.bitmap.Width());
    ASSERT_EQ(rendered->Height(), drawn.bitmap.Height());
    const plot::PixelRect& area = drawn.state.plotRect;
    const platform::Surface blank(drawn.bitmap.Width(), drawn.bitmap.Height(),
                                  platform::colours::White);
    EXPECT_GT(CurvePixelsWithoutPartner(drawn.bitmap, blank, area), 100);  // there is a curve
    EXPECT_EQ(CurvePixelsWithoutPartner(drawn.bitmap, *rendered, area), 0);
    EXPECT_EQ(CurvePixelsWithoutPartner(*rendered, drawn.bitmap, area), 0);
  }
}

}  // namespace
