// The single-function dialog's stages driven with real clicks and typing: refusals with their
// texts, markers and "???????" fields, the Integral/Zero pair, the buttons of each stage, and
// journeys to a finished picture, the method list and back.
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <string>
#include <vector>

#include "analysis/result_texts.h"
#include "dialogs/analysis_controls.h"
#include "dialogs/dialog_stage.h"
#include "dialogs/marker_images.h"
#include "dialogs/method_state.h"
#include "dialogs/run_outcome_display.h"
#include "dialogs/static_text_colours.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "journey_fixture.h"
#include "plot/palette.h"
#include "plot/plot_state.h"
#include "resources/control_numbers.h"

namespace {

using dialog_driver::BitmapShows;
using dialog_driver::Click;
using dialog_driver::TypeText;
using dialog_driver::Visible;
using dialogs::MarkerImage;

// Returns the surface by reference, so the assertions below compare a control's bitmap with the
// stored picture itself rather than with a copy held by the test.
const platform::Surface& Marker(std::int32_t marker, MarkerImage image) {
  return dialogs::MarkerPicture(marker, image);
}

// Runs one journey for each refused formula and checks two moments: while the warning is up, when
// the message line covers the details, and after it, when the stage is open for another try.
TEST_F(JourneyTest, RefusedFormulasSayWhyAndLeaveTheFieldEditable) {
  struct Case {
    std::string typed;
    const char* line;
  };
  // The empty case depends on the typing replacing what the field held: a journey opens with a
  // usable formula, so leftover text would be accepted instead of refused.
  const Case cases[] = {
      {"", "What about expression?..."},
      {"p*x", "Undeclared variable - p"},
      {"sin(x", "Mismatched parentheses..."},
      {"x+", "Check your expression, please..."},
      {"\xC3\xA9", "Check your expression, please..."},  // non-ASCII text
  };
  // Formulas at the field's limit: 259 characters, and 300 typed, of which the field takes 259.
  std::string full;
  // 129 pairs make 258 characters and the closing x makes 259. The formula is well formed, so the
  // refusal comes from its length and not from its syntax.
  for (int i = 0; i < 129; ++i) full += "x+";
  full += "x";
  std::string longer;
  // 150 pairs make 300 characters. Cut at 259 they end on an x, which is the same text as the
  // formula above, hence the same message.
  for (int i = 0; i < 150; ++i) longer += "x+";
  const Case limits[] = {{full, "Output string is full..."}, {longer, "Output string is full..."}};
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.insert(all.end(), std::begin(limits), std::end(limits));
  for (const Case& c : all) {
    // Twenty characters keep the trace of the long formulas readable. The empty formula is fine
    // here too, as substr at position 0 of an empty string yields an empty string.
    SCOPED_TRACE(c.typed.substr(0, 20));
    Journey([&](platform::Dialog dialog) {
      TypeText(dialog, controls::ExpressionField, c.typed.c_str());
      EXPECT_LE(Text(dialog, controls::ExpressionField).size(), 259u);
      // The callback's expectations on the line and the details are the reverse of those after the
      // call, so they hold just for the time the warning is up. Moving them past the call would
      // fail the test.
      PressExpectingWarning(dialog, controls::ExpressionReady, [&] {
        EXPECT_EQ(Text(dialog, controls::ExpressionLine), c.line);
        EXPECT_TRUE(Visible(dialog, controls::ExpressionLine));
        EXPECT_FALSE(Visible(dialog, controls::ExpressionDetails));
        EXPECT_FALSE(dialog.Control(controls::ExpressionField).IsReadOnly());
      });
      EXPECT_TRUE(BitmapShows(dialog, controls::ExpressionMarker,
                              Marker(controls::ExpressionMarker, MarkerImage::Rejected)));
      EXPECT_TRUE(Visible(dialog, controls::ExpressionDetails));
      EXPECT_FALSE(Visible(dialog, controls::ExpressionLine));
      // The next stage must not open behind a refused one.
      EXPECT_FALSE(Visible(dialog, controls::AbscissaGroup));
      EXPECT_TRUE(dialog.Control(controls::ExpressionReady).IsEnabled());
      // Once the warning is gone the stage is back at work, not left as rejected, which goes with
      // the button being enabled again.
      EXPECT_EQ(dialogs::stageLines.expression, dialogs::LineState::Working);
    });
  }
}

// Checks that a refusal overwrites the field at fault and leaves the other as typed, and that the
// stage before it is not disturbed.
TEST_F(JourneyTest, RefusedIntervalsMarkExactlyTheirFields) {
  struct Case {
    const char* left;
    const char* right;
    // 1 refuses the left end, 2 the right end, and 3 the pair, when both ends read well but do not
    // form a usable interval.
    std::int32_t status;
  };
  // The letter d is an exponent mark, so 1d400 is beyond the range of a double. In the pair -1d308
  // and 1d308 both ends fit, but their distance of 2d308 exceeds the largest double, about
  // 1.8d308.
  const Case cases[] = {
      {"abc", "2", 1},    {"", "2", 1},   {"1d400", "2", 1},      {"1", "abc", 2}, {"1", "", 2},
      {"1", "1", 3},      {"2", "-2", 3}, {"-1d308", "1d308", 3},  // the width is no finite double
      {"0", "1d-320", 3},  // too narrow to map onto a picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " .. " + c.right);
    Journey([&](platform::Dialog dialog) {
      // No formula is typed: the one the dialog opens with is accepted as it stands, and its text
      // is checked at the end of the case.
      Click(dialog, controls::ExpressionReady);
      TypeText(dialog, controls::LeftField, c.left);
      TypeText(dialog, controls::RightField, c.right);
      PressExpectingWarning(dialog, controls::AbscissaReady, [&] {
        EXPECT_EQ(Text(dialog, controls::AbscissaLine), "Correct, please...");
        // The status and the rejected state are read inside the callback because they describe the
        // refusal while it is being reported.
        EXPECT_EQ(interpreter::ProgramStatus, c.status);
        EXPECT_EQ(dialogs::stageLines.abscissa, dialogs::LineState::Rejected);
      });
      // For "abc" and "2" the status is 1, so the left field turns to question marks and the right
      // keeps its 2. For "2" and "-2" it is 3 and both fields are marked.
      const bool leftRefused = c.status == 1 || c.status == 3;
      const bool rightRefused = c.status == 2 || c.status == 3;
      EXPECT_EQ(Text(dialog, controls::LeftField), leftRefused ? "???????" : c.left);
      EXPECT_EQ(Text(dialog, controls::RightField), rightRefused ? "???????" : c.right);
      EXPECT_TRUE(BitmapShows(dialog, controls::AbscissaMarker,
                              Marker(controls::AbscissaMarker, MarkerImage::Rejected)));
      // The two markers are told apart by their accessible names as well, so the outcome of a
      // stage does not rest on its picture alone.
      EXPECT_EQ(dialog.Control(controls::AbscissaMarker).AccessibleName(), "stage refused");
      EXPECT_EQ(dialog.Control(controls::ExpressionMarker).AccessibleName(), "stage accepted");
      EXPECT_FALSE(dialog.Control(controls::LeftField).IsReadOnly());
      EXPECT_TRUE(Visible(dialog, controls::AbscissaDetails));
      EXPECT_FALSE(Visible(dialog, controls::AbscissaLine));
      EXPECT_FALSE(Visible(dialog, controls::OrdinateGroup));
      // The accepted expression stage stays as it was: frozen, its text unchanged.
      EXPECT_TRUE(dialog.Control(controls::ExpressionField).IsReadOnly());
      EXPECT_EQ(Text(dialog, controls::ExpressionField), "sin(3.14*x)");
      EXPECT_FALSE(dialog.Control(controls::ExpressionReady).IsEnabled());
    });
  }
}

// A refused field is typed over: the click that gives it the focus selects its "???????".
TEST_F(JourneyTest, ARefusedFieldIsTypedOverWhenClicked) {
  Journey([&](platform::Dialog dialog) {
    Click(dialog, controls::ExpressionReady);
    TypeText(dialog, controls::LeftField, "abc");
    // The callback is empty because this test cares about the field after the warning, not about
    // the warning itself.
    PressExpectingWarning(dialog, controls::AbscissaReady, [] {});
    ASSERT_EQ(Text(dialog, controls::LeftField), "???????");
    // Focus changes are told only in the active window.
    QWidget* window = QApplication::activeModalWidget();
    // A failed ASSERT leaves just this lambda, which is enough to keep the null pointer from being
    // used on the next line.
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Click(dialog, controls::LeftField);
    // Lets events queued by the click run before the key arrives, so that the key meets the final
    // selection.
    QCoreApplication::processEvents();
    dialog_driver::PressKey(dialog, Qt::Key_1);
    // One key replaces all seven marks. Without the selection the digit would land among them and
    // the text would be longer than one character.
    EXPECT_EQ(Text(dialog, controls::LeftField), "1");
    // A field with a number of the user's keeps the cursor where the click put it.
    TypeText(dialog, controls::RightField, "25");
    Click(dialog, controls::RightField);
    QCoreApplication::processEvents();
    dialog_driver::PressKey(dialog, Qt::Key_0);
    // The click may put the cursor at any place in "25", so 025, 205 and 250 are all acceptable. A
    // bare 0 would mean that the number had been selected and lost.
    EXPECT_NE(Text(dialog, controls::RightField), "0");
  });
}

// Here the refusal comes from the Draw button. The controls of the ordinate stage must be usable
// again afterwards, no graph window may exist, and the accepted interval must be kept.
TEST_F(JourneyTest, RefusedManualLimitsThawTheOrdinateStage) {
  struct Case {
    const char* ymin;
    const char* ymax;
    // 2 refuses the lower limit, 3 the upper limit, and 4 the pair, when the limits are equal,
    // reversed, or too far apart or too close together.
    std::int32_t status;
  };
  const Case cases[] = {
      {"abc", "2", 2},
      {"1", "", 3},
      {"2.0", "2.0", 4},
      {"3", "1", 4},
      {"-1.7d308", "1.7d308", 4},  // the span overflows
      {"0", "1d-320", 4},          // no finite mapping onto the picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ymin) + " .. " + c.ymax);
    Journey([&](platform::Dialog dialog) {
      AcceptFormulaAndInterval(dialog, "sin(3.14*x)", "-2", "2");
      // The limits can be typed without pressing Manual first, because manual scaling is what the
      // dialog starts with.
      TypeText(dialog, controls::YminField, c.ymin);
      TypeText(dialog, controls::YmaxField, c.ymax);
      PressExpectingWarning(dialog, controls::Draw, [&] {
        EXPECT_EQ(Text(dialog, controls::OrdinateLine), "Correct...");
        EXPECT_EQ(interpreter::ProgramStatus, c.status);
      });
      // The tests are written the other way round from the interval's: the lower field is marked
      // for 2 and 4, the upper for 3 and 4. With "1" and an empty upper limit the status is 3, so
      // the 1 stays.
      EXPECT_EQ(Text(dialog, controls::YminField), c.status != 3 ? "???????" : c.ymin);
      EXPECT_EQ(Text(dialog, controls::YmaxField), c.status != 2 ? "???????" : c.ymax);
      EXPECT_TRUE(BitmapShows(dialog, controls::OrdinateMarker,
                              Marker(controls::OrdinateMarker, MarkerImage::Rejected)));
      // Unlike the lines of the two earlier stages, this one is still shown after the warning has
      // closed.
      EXPECT_TRUE(Visible(dialog, controls::OrdinateLine));  // red on black while the code stands
      EXPECT_EQ(dialog_driver::ColoursOf(dialog, controls::OrdinateLine).text,
                (platform::Colour{255, 0, 0}));
      // The loop streams the control number on failure, since the expression alone would not tell
      // which control stayed disabled.
      for (std::int32_t thawed :
           {controls::Integral, controls::Zero, controls::Manual, controls::AutoDetection,
            controls::OrdinateDetails, controls::Draw}) {
        EXPECT_TRUE(dialog.Control(thawed).IsEnabled()) << thawed;
      }
      EXPECT_FALSE(dialog.Control(controls::YminField).IsReadOnly());
      EXPECT_EQ(dialogs::InputStage, dialogs::DialogStage::Entering);
      // A refused Draw must leave nothing behind, as a window here would belong to a picture with
      // no valid scale.
      EXPECT_EQ(graph::CurrentGraphWindow(), nullptr);
      EXPECT_EQ(Text(dialog, controls::LeftField), "-2");
    });
  }
}

// Presses the two boxes in several orders and compares both the check marks and the stored inputs,
// which have to agree for the later analysis to do what the dialog shows.
TEST_F(JourneyTest, IntegralAndZeroAreAPairOfWhichAtMostOneIsChecked) {
  struct Case {
    std::vector<std::int32_t> presses;
    bool integral, zero;
  };
  // A press on a checked box clears it, and a press on the other box moves the mark. Zero pressed
  // three times goes on, off and on again, so it ends checked.
  const Case cases[] = {
      {{controls::Integral}, true, false},
      {{controls::Integral, controls::Integral}, false, false},
      {{controls::Zero, controls::Integral}, true, false},
      {{controls::Integral, controls::Zero}, false, true},
      {{controls::Zero, controls::Zero, controls::Zero}, false, true},
  };
  for (const Case& c : cases) {
    Journey([&](platform::Dialog dialog) {
      AcceptFormulaAndInterval(dialog, "x", "0", "1");
      for (std::int32_t press : c.presses) Click(dialog, press);
      EXPECT_EQ(dialog.Control(controls::Integral).IsChecked(), c.integral);
      EXPECT_EQ(dialog.Control(controls::Zero).IsChecked(), c.zero);
      // The stored inputs hold 1 or 0 rather than a bool, hence the conversion.
      EXPECT_EQ(plot::AnalysisInputs.integralChecked, c.integral ? 1 : 0);
      EXPECT_EQ(plot::AnalysisInputs.zeroChecked, c.zero ? 1 : 0);
    });
  }
}

// Presses each scaling button once when it is already chosen, to show that the repeat changes
// nothing, and checks that the limit fields come and go with the choice.
TEST_F(JourneyTest, ScalingButtonsActOnlyOnAChange) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "x", "0", "1");
    Click(dialog, controls::Manual);  // already manual
    EXPECT_TRUE(dialog.Control(controls::Manual).IsChecked());
    EXPECT_TRUE(Visible(dialog, controls::YminField));
    Click(dialog, controls::AutoDetection);
    Click(dialog, controls::AutoDetection);  // already selected
    // The second press separates selecting from toggling: a button that merely flipped the flag
    // would have returned it to manual by now.
    EXPECT_FALSE(plot::AnalysisInputs.manualYScale);
    EXPECT_TRUE(dialog.Control(controls::AutoDetection).IsChecked());
    EXPECT_FALSE(dialog.Control(controls::Manual).IsChecked());
    for (std::int32_t limit :
         {controls::YminLabel, controls::YminField, controls::YmaxLabel, controls::YmaxField}) {
      EXPECT_FALSE(Visible(dialog, limit)) << limit;
    }
    // A real change back to manual must bring back all four limit controls that the automatic
    // choice hid.
    Click(dialog, controls::Manual);
    for (std::int32_t limit :
         {controls::YminLabel, controls::YminField, controls::YmaxLabel, controls::YmaxField}) {
      EXPECT_TRUE(Visible(dialog, limit)) << limit;
    }
  });
}

// Draw / "Select method" and "New function/data" at every stage of one journey.
TEST_F(JourneyTest, ButtonsFollowTheStages) {
  // The enabled flag and the caption count only if the button is shown. For a hidden button they
  // are not compared, so the rows below give false and an empty caption.
  struct Expected {
    bool drawShown, drawEnabled;
    const char* drawCaption;
    bool newShown, newEnabled;
  };
  const auto check = [](platform::Dialog dialog, const Expected& e, const char* stage) {
    SCOPED_TRACE(stage);
    EXPECT_EQ(Visible(dialog, controls::Draw), e.drawShown);
    if (e.drawShown) {
      EXPECT_EQ(dialog.Control(controls::Draw).IsEnabled(), e.drawEnabled);
      EXPECT_EQ(Text(dialog, controls::Draw), e.drawCaption);
    }
    EXPECT_EQ(Visible(dialog, controls::NewFunction), e.newShown);
    if (e.newShown) {
      EXPECT_EQ(dialog.Control(controls::NewFunction).IsEnabled(), e.newEnabled);
    }
    // Exit must be within reach at every stage the journey checks, including the moments when the
    // other two buttons are disabled.
    EXPECT_TRUE(Visible(dialog, controls::Exit));
    EXPECT_TRUE(dialog.Control(controls::Exit).IsEnabled());
  };
  Journey([&](platform::Dialog dialog) {
    check(dialog, {false, false, "", false, false}, "opened");
    Click(dialog, controls::ExpressionReady);
    check(dialog, {false, false, "", false, false}, "expression accepted");
    Click(dialog, controls::AbscissaReady);
    check(dialog, {true, true, "Draw", false, false}, "interval accepted");
    // Without a mark on Integral or Zero there is no method to select, and the Draw button would
    // stay disabled once the picture is finished.
    Click(dialog, controls::Zero);
    // Presses the button directly and delivers events separately, so the state between the press
    // and the finished picture can be seen.
    Click(dialog, controls::Draw);
    // The picture paints on the next delivery of events: until then the stage is Drawing.
    EXPECT_EQ(dialogs::InputStage, dialogs::DialogStage::Drawing);
    check(dialog, {true, false, "Select method", true, false}, "drawing");
    DeliverEvents();
    EXPECT_EQ(dialogs::InputStage, dialogs::DialogStage::Drawn);
    check(dialog, {true, true, "Select method", true, true}, "drawn");
    Click(dialog, controls::Draw);
    EXPECT_EQ(dialogs::InputStage, dialogs::DialogStage::MethodChoice);
    check(dialog, {true, false, "Select method", true, false}, "method choice");
    Click(dialog, controls::MethodAbort);
    check(dialog, {true, true, "Select method", true, true}, "back to the picture");
    Click(dialog, controls::NewFunction);
    check(dialog, {false, false, "", false, false}, "new function");
    // The stage check skips the caption and the enabled state of a hidden button, so they are
    // tested here: both must already be reset from "Select method" when the button next appears.
    EXPECT_EQ(Text(dialog, controls::Draw), "Draw");
    EXPECT_TRUE(dialog.Control(controls::Draw).IsEnabled());
  });
}

// Draws a function that is undefined on the left half of its interval and reads the picture's
// pixels, then checks that the detected range reaches the readouts.
TEST_F(JourneyTest, LogarithmWithAutoDetectionShowsItsGrayBandAndTheRange) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "ln(x)", "-2", "2");
    Draw(dialog);
    ASSERT_NE(graph::CurrentGraphWindow(), nullptr);
    const platform::Surface& pixels = WindowPixels();
    const plot::PixelRect area = plot::PlotStateOf(1).plotRect;
    const std::int32_t middleRow = (area.top + area.bottom) / 2;
    // On the interval from -2 to 2 the middle column stands for 0 and this one for -1, well inside
    // the part where the logarithm has no value.
    const std::int32_t quarter = area.left + (area.right - area.left) / 4;
    // Left of 0 every column is a gray fault line; right of it the red curve runs.
    EXPECT_EQ(pixels.PixelAt(quarter, middleRow), plot::PaletteColour(12));
    int red = 0;
    // Starts two pixels past the middle, so the columns next to the border at 0 do not count.
    for (std::int32_t x = (area.left + area.right) / 2 + 2; x < area.right; ++x) {
      for (std::int32_t y = area.top; y <= area.bottom; ++y) {
        // The comparison yields 0 or 1, so the sum is the number of curve-coloured pixels.
        red += pixels.PixelAt(x, y) == plot::PaletteColour(14);
      }
    }
    // Just half of the width is scanned, yet the count must exceed the whole. In an area 400 wide
    // that is over 400 pixels from 198 columns, or about two per column, so a few stray red pixels
    // cannot pass.
    EXPECT_GT(red, area.right - area.left);
    // The expected texts are built from the stored limits, because the detected values are not
    // known in advance. The order of the two limits is checked separately below.
    EXPECT_EQ(Text(dialog, controls::RangeLow),
              analysis::RangeReadoutText(false, plot::AnalysisInputs.ymin));
    EXPECT_EQ(Text(dialog, controls::RangeHigh),
              analysis::RangeReadoutText(true, plot::AnalysisInputs.ymax));
    EXPECT_LT(plot::AnalysisInputs.ymin, plot::AnalysisInputs.ymax);
    // Neither Integral nor Zero: the picture can only be explored.
    EXPECT_FALSE(dialog.Control(controls::Draw).IsEnabled());
    EXPECT_TRUE(dialog.Control(controls::NewFunction).IsEnabled());
    EXPECT_EQ(Text(dialog, controls::MessageLine1),
              "Drawing is complete. Select the method you want,");
  });
}

// Compares sizes with the frame's client area but positions with the frame's own rectangle, which
// may include a border. That is why the corner is tested with a lower bound and not for equality.
TEST_F(JourneyTest, GraphWindowFillsThePictureFrame) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "sin(3.14*x)", "-2", "2");
    Draw(dialog, "-2", "2");
    ASSERT_NE(graph::CurrentGraphWindow(), nullptr);
    const platform::Window window = graph::CurrentGraphWindow()->Handle();
    const platform::Rect frame = dialog.Control(controls::PictureFrame).ClientRect();
    const platform::Rect client = window.ClientRect();
    const platform::Rect place = window.WindowRect();
    const platform::Rect frameScreen = dialog.Control(controls::PictureFrame).WindowRect();
    // Its outer size is the frame's client area plus one each way, at the frame's corner.
    EXPECT_EQ(place.Width(), frame.Width() + 1);
    EXPECT_EQ(place.Height(), frame.Height() + 1);
    EXPECT_GE(place.left, frameScreen.left);
    EXPECT_GE(place.top, frameScreen.top);
    EXPECT_LT(client.Width(), place.Width());  // bordered
    EXPECT_TRUE(Visible(dialog, controls::PictureFrame));
    EXPECT_EQ(Text(dialog, controls::OrdinateLine), "OK...");
  });
}

// Follows one journey through the picture, the method list, a method's group, and back to a new
// function, checking at each return what is kept and what starts afresh.
TEST_F(JourneyTest, ZeroJourneyToTheMethodGroupAndBackKeepsEverything) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "sin(3.14*x)", "0", "2");
    Click(dialog, controls::Zero);
    Draw(dialog, "-1.2", "1.2");
    // Exact comparison is meant here: the typed text must read as the same double as the literal.
    EXPECT_EQ(plot::AnalysisInputs.ymin, -1.2);
    EXPECT_EQ(Text(dialog, controls::RangeLow), analysis::RangeReadoutText(false, -1.2));
    ASSERT_TRUE(dialog.Control(controls::Draw).IsEnabled());

    Click(dialog, controls::Draw);  // "Select method"
    // The handle is kept for the whole journey and must stay usable while the list is hidden,
    // shown again and emptied.
    const platform::Window list = dialog.Control(controls::MethodList);
    ASSERT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(list.ItemText(0), "DZBREN");
    EXPECT_EQ(list.ItemText(1), "DZREAL");
    EXPECT_EQ(list.CurrentSelection(), 0);
    EXPECT_TRUE(list.HasFocus());
    EXPECT_EQ(Text(dialog, controls::MethodDescription), dialogs::MethodDescription(true, 1));
    EXPECT_FALSE(Visible(dialog, controls::AbscissaGroup));
    dialog_driver::SelectListEntry(dialog, controls::MethodList, 1);
    // List entries count from 0 and methods from 1, so entry 1 is method 2.
    EXPECT_EQ(plot::AnalysisInputs.method, 2);
    EXPECT_EQ(Text(dialog, controls::MethodDescription), dialogs::MethodDescription(true, 2));

    // Abort and "Select method" again: the list is not filled twice, the first entry selected.
    Click(dialog, controls::MethodAbort);
    EXPECT_TRUE(Visible(dialog, controls::AbscissaGroup));
    EXPECT_FALSE(Visible(dialog, controls::AbscissaMarker));  // markers stay away
    EXPECT_FALSE(Visible(dialog, controls::AbscissaDetails));
    Click(dialog, controls::Draw);
    EXPECT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(list.CurrentSelection(), 0);
    // Reopening the list forgets the earlier choice of method 2. The stored method has to follow
    // the selection, or the dialog would show the first entry and open the second.
    EXPECT_EQ(plot::AnalysisInputs.method, 1);

    Click(dialog, controls::MethodReady);
    EXPECT_TRUE(Visible(dialog, controls::ZeroGroup));
    EXPECT_EQ(Text(dialog, controls::ZeroGroup), "DZBREN");
    EXPECT_EQ(Text(dialog, controls::ZeroLeftLabel), "Left point =");
    // The first method takes an interval, so its right end is shown. The second takes a single
    // starting point and hides it, as the next test checks.
    EXPECT_TRUE(Visible(dialog, controls::ZeroRight));

    // Cancel brings the bare picture back.
    Click(dialog, controls::ZeroCancel);
    EXPECT_TRUE(WindowShowsBitmap());
    EXPECT_FALSE(Visible(dialog, controls::ZeroGroup));
    // Cancelling is not an error, so it leaves no status behind for the next action to find.
    EXPECT_EQ(interpreter::ProgramStatus, 0);
    EXPECT_EQ(dialogs::InputStage, dialogs::DialogStage::Drawn);

    // New function/data keeps every text, check mark and the scaling choice.
    Click(dialog, controls::NewFunction);
    EXPECT_EQ(graph::CurrentGraphWindow(), nullptr);
    EXPECT_EQ(list.ItemCount(), 0);
    // The flag has to fall together with the list. Left set over an empty list, it would claim
    // entries that are gone.
    EXPECT_FALSE(dialogs::methodListFilled);
    EXPECT_EQ(Text(dialog, controls::ExpressionField), "sin(3.14*x)");
    EXPECT_EQ(Text(dialog, controls::LeftField), "0");
    EXPECT_EQ(Text(dialog, controls::YminField), "-1.2");
    EXPECT_TRUE(dialog.Control(controls::Zero).IsChecked());
    EXPECT_TRUE(dialog.Control(controls::Manual).IsChecked());
    EXPECT_FALSE(dialog.Control(controls::ExpressionField).IsReadOnly());
    // The texts are kept but their acceptance is not: the later stages are hidden again and the
    // markers are pending.
    EXPECT_FALSE(Visible(dialog, controls::AbscissaGroup));
    EXPECT_TRUE(BitmapShows(dialog, controls::ExpressionMarker,
                            Marker(controls::ExpressionMarker, MarkerImage::Pending)));
    EXPECT_TRUE(BitmapShows(dialog, controls::AbscissaMarker,
                            Marker(controls::AbscissaMarker, MarkerImage::Pending)));
    // The stages run again from the kept texts.
    Click(dialog, controls::ExpressionReady);
    Click(dialog, controls::AbscissaReady);
    Click(dialog, controls::Draw);
    DeliverEvents();
    EXPECT_EQ(dialogs::InputStage, dialogs::DialogStage::Drawn);
  });
}

// Opens the second entry of each method list and checks that the shared group shows the controls
// this method uses and hides those that belong to the first.
TEST_F(JourneyTest, SecondMethodsOpenTheirGroupsWithTheRightControls) {
  struct Case {
    std::int32_t kind;  // Zero or Integral
    std::int32_t group;
    const char* caption;
    // Both lists are spelled out, so a control left over from another method fails the test just
    // as a missing one does.
    std::vector<std::int32_t> hidden;
    std::vector<std::int32_t> shown;
  };
  const Case cases[] = {
      {controls::Zero,
       controls::ZeroGroup,
       "DZREAL",
       {controls::ZeroRightLabel, controls::ZeroRight, controls::ZeroRightValue},
       {controls::ZeroLeft}},
      {controls::Integral,
       controls::IntegralGroup,
       "DQDAGP",
       {controls::IruleLabel, controls::Irule},
       {controls::SingularityProperties, controls::IntegralLeft}},
  };
  for (const Case& c : cases) {
    Journey([&](platform::Dialog dialog) {
      AcceptFormulaAndInterval(dialog, "x", "-1", "1");
      Click(dialog, c.kind);
      Draw(dialog, "-1", "1");
      Click(dialog, controls::Draw);
      dialog_driver::SelectListEntry(dialog, controls::MethodList, 1);
      Click(dialog, controls::MethodReady);
      EXPECT_EQ(Text(dialog, c.group), c.caption);
      // The same label serves both zero methods with different texts, here for a starting point
      // instead of the left end of an interval.
      if (c.kind == controls::Zero) {
        EXPECT_EQ(Text(dialog, controls::ZeroLeftLabel), "Init point =");
      }
      for (std::int32_t control : c.hidden) EXPECT_FALSE(Visible(dialog, control)) << control;
      for (std::int32_t control : c.shown) EXPECT_TRUE(Visible(dialog, control)) << control;
      // Each group has its own cancel button, and leaving through it must make the method choice
      // available again.
      Click(dialog, c.kind == controls::Zero ? controls::ZeroCancel : controls::IntegralCancel);
      EXPECT_TRUE(dialog.Control(controls::Draw).IsEnabled());
    });
  }
}

}  // namespace

namespace {

// A field takes no more characters than its reading uses, so nothing typed is cut unseen.
TEST_F(JourneyTest, FieldsTakeNoMoreThanTheirReadingUses) {
  // Forty digits are longer than the largest limit tested, so every field has to cut the text.
  const std::string digits(40, '7');
  struct Case {
    std::int32_t field;
    std::size_t limit;
  };
  const Case cases[] = {
      {controls::LeftField, 24},         {controls::YmaxField, 24}, {controls::ZeroErrAbs, 24},
      {controls::ZeroLimit, 14},         {controls::Irule, 14},     {controls::SingularCount, 14},
      {controls::FirstSingularField, 24}};
  Journey([&](platform::Dialog dialog) {
    for (const Case& c : cases) {
      // Sets the text directly instead of typing it, since several of these fields belong to
      // stages this journey never opens.
      dialog.Control(c.field).SetText(digits);
      // A field with limit 14 must hold exactly fourteen sevens. The exact comparison also fails
      // if a field takes less than its limit.
      EXPECT_EQ(Text(dialog, c.field), digits.substr(0, c.limit)) << c.field;
    }
  });
}

}  // namespace
