// What a screen reader reads of the graph window after each run: its name after the formula, and
// a description of the picture (interval, ordinate range and its rule, the gray bands and their
// causes, the family's parameter), or that nothing could be drawn.
#include <string>

#include "graph_fixture.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"

namespace graph_test {
namespace {

class PictureDescriptionTest : public GraphWindowTest {};

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST_F(PictureDescriptionTest, SingleFunctionPicturesSayWhatTheyShow) {
  struct Case {
    const char* formula;
    double xLeft, xRight;
    bool manual;
    double ymin, ymax;
    const char* description;
  };
  const Case cases[] = {
      // The range found, and the band of the logarithm's domain error left of 0, where the
      // proof put its end.
      {"ln(x)", -2, 2, false, 0, 0,
       "y = ln(x), x from -2.000D+00 to 2.000D+00, y from -1.617D+00 to 7.046D-01 as found. "
       "Gray band: Math Exception - argument domain error... undefined left of x = 0 proven in "
       "[0, 3e-19]."},
      // A break between valid samples.
      {"atan(1/x)", -1, 1, false, 0, 0,
       "y = atan(1/x), x from -1.000D+00 to 1.000D+00, y from -1.586D+00 to 1.586D+00 as found. "
       "Break: jump at x = 0 proven in [-1.41e-19, 1.41e-19]."},
      {"sin(x)", 0, 6.28, true, -1.5, 1.5,
       "y = sin(x), x from 0.000D+00 to 6.280D+00, y from -1.500D+00 to 1.500D+00 as set."},
      {"ln(-1-x*x)", -1, 1, false, 0, 0,
       "y = ln(-1-x*x), x from -1.000D+00 to 1.000D+00: no point of it can be drawn."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    UseFormula(c.formula, "x");
    InDialog(1, [&](platform::Dialog) {
      plot::AnalysisInputs.x_left = c.xLeft;
      plot::AnalysisInputs.x_right = c.xRight;
      plot::AnalysisInputs.manualYScale = c.manual;
      plot::AnalysisInputs.ymin = c.ymin;
      plot::AnalysisInputs.ymax = c.ymax;
      const platform::Window window = CreateGraphWindow();
      ASSERT_TRUE(window);
      ProcessEvents();
      EXPECT_EQ(window.AccessibleName(), std::string("Graph of y = ") + c.formula);
      EXPECT_EQ(window.AccessibleDescription(), c.description);
    });
  }
}

// A curve with many bands or breaks lists the first five of each and counts the rest.
TEST_F(PictureDescriptionTest, ManyBandsAndBreaksAreCountedNotListed) {
  struct Case {
    const char* formula;
    const char* item;
    const char* rest;
    std::size_t (*count)(const plot::PlotState&);
  };
  const Case cases[] = {
      {"sqrt(sin(x))", "Gray band: ", " more gray bands.",
       [](const plot::PlotState& s) { return s.faultBands.size(); }},
      {"tan(x)", "Break: pole near x = ", " more breaks.",
       [](const plot::PlotState& s) { return s.curveBreaks.size(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    UseFormula(c.formula, "x");
    InDialog(1, [&](platform::Dialog) {
      plot::AnalysisInputs.x_left = -60;
      plot::AnalysisInputs.x_right = 60;
      plot::AnalysisInputs.manualYScale = false;
      const platform::Window window = CreateGraphWindow();
      ProcessEvents();
      const std::size_t items = c.count(plot::PlotStateOf(1));
      ASSERT_GT(items, 6u);
      const std::string description = window.AccessibleDescription();
      EXPECT_EQ(Occurrences(description, c.item), 5);
      EXPECT_NE(description.find("And " + std::to_string(items - 5) + c.rest), std::string::npos)
          << description;
    });
  }
}

TEST_F(PictureDescriptionTest, FamilyPicturesNameTheParameter) {
  // One member: y = 2x over -1 .. 1, its range widened by half a percent each way.
  UseFormula("p*x", "xp");
  InDialog(2, [&](platform::Dialog) {
    SetFamilyInputs(2, 2, 1);
    const platform::Window window = CreateGraphWindow();
    ProcessEvents();
    EXPECT_EQ(window.AccessibleName(), "Graph of y = p*x");
    EXPECT_EQ(window.AccessibleDescription(),
              "y = p*x with p = 2.000D+00, x from -1.000D+00 to 1.000D+00, y from -2.020D+00 to "
              "2.020D+00 as found.");
  });
  // The whole family in one picture takes the range it searched, whatever the manual limits:
  // here that of its steepest member, y = 2x.
  UseFormula("p*x", "xp");
  InDialog(2, [&](platform::Dialog) {
    SetFamilyInputs(1, 2, 1);
    plot::AnalysisInputs.manualYScale = true;
    plot::AnalysisInputs.ymin = -1;
    plot::AnalysisInputs.ymax = 1;
    const platform::Window window = CreateGraphWindow();
    ProcessEvents();
    DrawWholeFamily();
    EXPECT_EQ(window.AccessibleDescription(),
              "y = p*x for p from 1.000D+00 to 2.000D+00 in steps of 1.000D+00, x from "
              "-1.000D+00 to 1.000D+00, y from -2.020D+00 to 2.020D+00 as found.");
  });
}

}  // namespace
}  // namespace graph_test
