// Framing the picture anew in the analysis dialogs: the wheel, the rubber band, a middle drag,
// the keys with the focus on a button (and kept by an edit field), Back and Home from the keys
// and the menu, refusals by the stage rules, a method group that stops it, and the family's
// step and all-in-one pictures; after each, the fields, the limits and the picture drawn.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "dialogs/dialog_stage.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph/listing_marks.h"
#include "graph/picture_framing.h"
#include "journey_fixture.h"
#include "platform/window/layer_state.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"
#include "resources/control_numbers.h"
#include "tests/support/pixel_diff.h"
#include "toolkit_windows.h"

namespace {

using dialog_driver::Click;
using dialog_driver::PressKey;
using platform::Surface;

class PictureFramingTest : public JourneyTest {
 protected:
  static QWidget* GraphWidget() {
    return platform::detail::Find(graph::CurrentGraphWindow()->Handle())->widget;
  }
  // A client pixel of the graph window in its widget's coordinates.
  static QPointF InWidget(platform::Point client) {
    return QPointF(QPoint(client.x, client.y) + platform::detail::ClientOrigin(GraphWidget()));
  }
  static const plot::PlotState& State() { return plot::PlotStateOf(1); }
  static double WorldX(std::int32_t column) {
    return plot::DeviceToWorld(column, State().plotRect.top + 10, 1).x;
  }
  static platform::Point Middle() {
    const plot::PixelRect& area = State().plotRect;
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
  }

  static void Wheel(platform::Point at, int notches) {
    const QPointF local = InWidget(at);
    QWheelEvent wheel(local, GraphWidget()->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(GraphWidget(), &wheel);
    DeliverEvents();
  }
  static void SendMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                        platform::Point at) {
    const QPointF local = InWidget(at);
    QMouseEvent event(type, local, GraphWidget()->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(GraphWidget(), &event);
  }
  // Pressed at `from`, moved through the middle of the way to `to`, released there.
  static void Drag(Qt::MouseButton button, platform::Point from, platform::Point to) {
    SendMouse(QEvent::MouseButtonPress, button, button, from);
    SendMouse(QEvent::MouseMove, Qt::NoButton, button, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    SendMouse(QEvent::MouseMove, Qt::NoButton, button, to);
    SendMouse(QEvent::MouseButtonRelease, button, Qt::NoButton, to);
    DeliverEvents();
  }

  static double Field(platform::Dialog dialog, std::int32_t control) {
    return std::strtod(Text(dialog, control).c_str(), nullptr);
  }
  // The fields, the inputs and the picture's x window all hold [left, right].
  static void ExpectInterval(platform::Dialog dialog, double left, double right) {
    EXPECT_EQ(Field(dialog, controls::LeftField), left);
    EXPECT_EQ(Field(dialog, controls::RightField), right);
    EXPECT_EQ(plot::AnalysisInputs.x_left, left);
    EXPECT_EQ(plot::AnalysisInputs.x_right, right);
    EXPECT_EQ(State().xLeft, left);
    EXPECT_EQ(State().xRight, right);
  }
  // A finished single picture of the framing, with its readouts, in the drawn stage.
  static void ExpectPictureDrawn() {
    EXPECT_TRUE(graph::GraphState.pictureReady);
    EXPECT_TRUE(graph::GraphState.readoutsEnabled);
    EXPECT_TRUE(WindowShowsBitmap());
    EXPECT_EQ(dialogs::InputStage, dialogs::DialogStage::Drawn);
  }
  // The focus on an enabled push button, which would take the arrows to move the focus.
  static void FocusButton(platform::Dialog dialog) {
    const platform::Window draw = dialog.Control(controls::Draw);
    (draw.IsEnabled() ? draw : dialog.Control(controls::NewFunction)).SetFocus();
    DeliverEvents();
  }
  static void Key(platform::Dialog dialog, Qt::Key key) {
    PressKey(dialog, key);
    DeliverEvents();
  }
  static void ChooseFromMenu(const char* entry) {
    testsupport::OnNextToolkitWindow(
        "popupMenu", [entry](QWidget* menu) { testsupport::ChooseMenuEntry(menu, entry); });
    const QPoint at = InWidget(Middle()).toPoint();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, GraphWidget()->mapToGlobal(at));
    QApplication::sendEvent(GraphWidget(), &request);
    DeliverEvents();
  }
};

// Each wheel notch halves or doubles the interval around the abscissa under the pointer; the
// ordinates stay found automatically.
TEST_F(PictureFramingTest, TheWheelZoomsAroundTheAbscissaUnderThePointer) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "sin(x)", "-4", "4");
    Draw(dialog);
    const platform::Point at{Middle().x + 57, Middle().y};
    double anchor = WorldX(at.x);
    Wheel(at, 1);
    ExpectInterval(dialog, anchor - (anchor + 4) / 2, anchor + (4 - anchor) / 2);
    ExpectPictureDrawn();
    EXPECT_FALSE(plot::AnalysisInputs.manualYScale);
    EXPECT_TRUE(dialog_driver::Visible(dialog, controls::AbscissaLine));
    EXPECT_EQ(Text(dialog, controls::AbscissaLine), "OK. Your input values are accepted...");

    const double left = plot::AnalysisInputs.x_left, right = plot::AnalysisInputs.x_right;
    anchor = WorldX(at.x);
    Wheel(at, -1);
    ExpectInterval(dialog, anchor - (anchor - left) * 2, anchor + (right - anchor) * 2);
    ExpectPictureDrawn();
  });
}

// The keys with the focus on a push button: arrows pan by a tenth, up and down fixing the
// ordinates shown as manual limits; + and - zoom around the middle; each then Backspace goes
// back to the framing before.
TEST_F(PictureFramingTest, TheKeysPanAndZoomAndBackspaceGoesBack) {
  struct Case {
    Qt::Key key;
    double left, right;  // of the typed -4 .. 4
    bool verticalMove;   // +1 up, -1 down a tenth of the ordinate range
    double yShare;
  };
  const Case cases[] = {
      {Qt::Key_Right, -3.2, 4.8, false, 0}, {Qt::Key_Left, -4.8, 3.2, false, 0},
      {Qt::Key_Plus, -2, 2, false, 0},      {Qt::Key_Minus, -8, 8, false, 0},
      {Qt::Key_Up, -4, 4, true, 0.1},       {Qt::Key_Down, -4, 4, true, -0.1},
  };
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "sin(x)", "-4", "4");
    Draw(dialog);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      FocusButton(dialog);
      const double bottom = State().yBottom, top = State().yTop;
      Key(dialog, c.key);
      EXPECT_NEAR(plot::AnalysisInputs.x_left, c.left, 1e-12);
      EXPECT_NEAR(plot::AnalysisInputs.x_right, c.right, 1e-12);
      ExpectInterval(dialog, plot::AnalysisInputs.x_left, plot::AnalysisInputs.x_right);
      ExpectPictureDrawn();
      EXPECT_EQ(plot::AnalysisInputs.manualYScale, c.verticalMove);
      if (c.verticalMove) {
        const double shift = c.yShare * (top - bottom);
        EXPECT_EQ(plot::AnalysisInputs.ymin, bottom + shift);
        EXPECT_EQ(Field(dialog, controls::YminField), bottom + shift);
        EXPECT_EQ(Field(dialog, controls::YmaxField), top + shift);
        EXPECT_EQ(State().yBottom, bottom + shift);
        EXPECT_TRUE(dialog.Control(controls::Manual).IsChecked());
        EXPECT_TRUE(dialog_driver::Visible(dialog, controls::YminField));
      }
      FocusButton(dialog);
      Key(dialog, Qt::Key_Backspace);
      ExpectInterval(dialog, -4, 4);
      EXPECT_FALSE(plot::AnalysisInputs.manualYScale);
      EXPECT_TRUE(dialog.Control(controls::AutoDetection).IsChecked());
      EXPECT_FALSE(dialog_driver::Visible(dialog, controls::YminField));
      ExpectPictureDrawn();
    }
  });
}

// An edit field that holds the focus keeps every one of those keys, read-only as it is.
TEST_F(PictureFramingTest, AnEditFieldKeepsTheKeys) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "sin(x)", "-4", "4");
    Draw(dialog);
    dialog.Control(controls::LeftField).SetFocus();
    DeliverEvents();
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Plus,
                              Qt::Key_Minus, Qt::Key_Backspace}) {
      Key(dialog, key);
    }
    ExpectInterval(dialog, -4, 4);
    EXPECT_EQ(Text(dialog, controls::LeftField), "-4");
  });
}

// The rubber band zooms to its x range and, as manual limits, its y range; a drag of a few
// pixels is a click and changes nothing.
TEST_F(PictureFramingTest, TheRubberBandZoomsToItsRectangle) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "sin(x)", "-4", "4");
    Draw(dialog);
    const platform::Point from{Middle().x - 60, Middle().y - 40};
    const platform::Point to{Middle().x + 90, Middle().y + 30};
    const plot::WorldPoint a = plot::DeviceToWorld(from.x, from.y, 1);
    const plot::WorldPoint b = plot::DeviceToWorld(to.x, to.y, 1);

    Drag(Qt::LeftButton, from, {from.x + graph::kLeastDrag - 1, from.y + 40});
    ExpectInterval(dialog, -4, 4);
    EXPECT_FALSE(plot::AnalysisInputs.manualYScale);
    EXPECT_TRUE(WindowShowsBitmap());  // the band is gone

    Drag(Qt::LeftButton, from, to);
    ExpectInterval(dialog, a.x, b.x);
    EXPECT_TRUE(plot::AnalysisInputs.manualYScale);
    EXPECT_EQ(Field(dialog, controls::YminField), b.y);
    EXPECT_EQ(Field(dialog, controls::YmaxField), a.y);
    EXPECT_EQ(State().yBottom, b.y);
    EXPECT_EQ(State().yTop, a.y);
    EXPECT_TRUE(dialog.Control(controls::Manual).IsChecked());
    EXPECT_FALSE(dialog.Control(controls::AutoDetection).IsChecked());
    ExpectPictureDrawn();
  });
}

// A middle drag moves the picture with the pointer: the world point grabbed ends under it. A
// sideways drag leaves the ordinates automatic.
TEST_F(PictureFramingTest, AMiddleDragPans) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "sin(x)", "-4", "4");
    Draw(dialog);
    const platform::Point from = Middle();
    const platform::Point to{from.x - 80, from.y + 2};
    const double shift = WorldX(from.x) - WorldX(to.x);
    Drag(Qt::MiddleButton, from, to);
    ExpectInterval(dialog, -4 + shift, 4 + shift);
    EXPECT_FALSE(plot::AnalysisInputs.manualYScale);
    ExpectPictureDrawn();
  });
}

// A framing the abscissa rule refuses (too narrow to map, too wide) is not applied and the
// abscissa line says why; the next accepted one says OK again.
TEST_F(PictureFramingTest, AFramingTheRulesRefuseIsNotApplied) {
  struct Case {
    const char* left;
    const char* right;
    Qt::Key key;
    const char* line;
    Qt::Key undo;  // a framing the other way, which the rules accept
  };
  const Case cases[] = {
      {"1", "1.0000000000000002", Qt::Key_Plus, "Refused: X interval too narrow to map",
       Qt::Key_Minus},
      {"-4e307", "4e307", Qt::Key_Minus, "Refused: X interval too wide to map", Qt::Key_Plus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Journey([&](platform::Dialog dialog) {
      AcceptFormulaAndInterval(dialog, "x", c.left, c.right);
      Draw(dialog);
      // Zoomed until the rule refuses: no double between the ends, or a span that overflows.
      double left = 0, right = 0;
      for (int press = 0; press < 4; ++press) {
        left = plot::AnalysisInputs.x_left;
        right = plot::AnalysisInputs.x_right;
        FocusButton(dialog);
        Key(dialog, c.key);
        if (Text(dialog, controls::AbscissaLine) != "OK. Your input values are accepted...") break;
      }
      EXPECT_EQ(Text(dialog, controls::AbscissaLine), c.line);
      ExpectInterval(dialog, left, right);
      EXPECT_TRUE(graph::GraphState.pictureReady);
      EXPECT_EQ(dialogs::InputStage, dialogs::DialogStage::Drawn);
      FocusButton(dialog);
      Key(dialog, c.undo);
      EXPECT_EQ(Text(dialog, controls::AbscissaLine), "OK. Your input values are accepted...");
    });
  }
}

// Back walks the framings back one by one, from the key and the menu; Home gives the typed
// texts and the typed scaling back, and is itself a framing Back returns from.
TEST_F(PictureFramingTest, BackAndHomeReturnToEarlierFramings) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "sin(x)", "-4.0", "4.0");
    Draw(dialog);
    EXPECT_FALSE(graph::CanFrameBack());
    EXPECT_FALSE(graph::CanFrameHome());
    Wheel(Middle(), 1);
    const double left1 = plot::AnalysisInputs.x_left, right1 = plot::AnalysisInputs.x_right;
    Drag(Qt::LeftButton, {Middle().x - 50, Middle().y - 50}, {Middle().x + 50, Middle().y + 50});
    ASSERT_TRUE(plot::AnalysisInputs.manualYScale);
    const double left2 = plot::AnalysisInputs.x_left, right2 = plot::AnalysisInputs.x_right;
    Wheel(Middle(), 1);

    FocusButton(dialog);
    Key(dialog, Qt::Key_Backspace);
    ExpectInterval(dialog, left2, right2);
    EXPECT_TRUE(plot::AnalysisInputs.manualYScale);
    ChooseFromMenu("Back");
    ExpectInterval(dialog, left1, right1);
    EXPECT_FALSE(plot::AnalysisInputs.manualYScale);
    EXPECT_TRUE(dialog.Control(controls::AutoDetection).IsChecked());

    Drag(Qt::LeftButton, {Middle().x - 50, Middle().y - 50}, {Middle().x + 50, Middle().y + 50});
    ChooseFromMenu("Home");
    ExpectInterval(dialog, -4, 4);
    EXPECT_EQ(Text(dialog, controls::LeftField), "-4.0");
    EXPECT_EQ(Text(dialog, controls::RightField), "4.0");
    EXPECT_FALSE(plot::AnalysisInputs.manualYScale);
    EXPECT_TRUE(dialog.Control(controls::AutoDetection).IsChecked());
    EXPECT_FALSE(dialog_driver::Visible(dialog, controls::YminField));
    ExpectPictureDrawn();
    EXPECT_FALSE(graph::CanFrameHome());
    ChooseFromMenu("Back");
    EXPECT_TRUE(plot::AnalysisInputs.manualYScale);
  });
}

// The marks of "Mark all zeros" and "Mark extrema" come back on the new framing where their
// points still fall inside it, drawn on the window over the new picture and named by their
// tooltips; those outside its x range or its y range are dropped, and stay dropped.
TEST_F(PictureFramingTest, ListingMarksInsideTheNewFramingAreDrawnAgain) {
  Journey([&](platform::Dialog dialog) {
    // Zeros at -sqrt(3), 0 and sqrt(3); the maximum 2 at -1, the minimum -2 at 1.
    AcceptFormulaAndInterval(dialog, "x^3-3*x", "-2.5", "2.5");
    Draw(dialog);
    ChooseFromMenu("Mark all zeros");
    ChooseFromMenu("Mark extrema");
    ASSERT_EQ(graph::ListingMarks().size(), 5u);
    const auto shownAt = [](double x) {
      for (const graph::ListingMark& mark : graph::ListingMarks()) {
        if (std::abs(mark.x - x) < 1e-6) return true;
      }
      return false;
    };
    // Each mark where its point lies on the picture now, on the window and not in the bitmap.
    const auto expectMarksOnTheNewPicture = [&](std::size_t count) {
      EXPECT_TRUE(graph::GraphState.pictureReady);
      EXPECT_EQ(dialogs::InputStage, dialogs::DialogStage::Drawn);
      ASSERT_EQ(graph::ListingMarks().size(), count);
      const Surface& bitmap = graph::CurrentGraphWindow()->BackingBitmap();
      const std::vector<std::int32_t> marked =
          testsupport::ColumnsThatDiffer(WindowPixels(), bitmap);
      for (const graph::ListingMark& mark : graph::ListingMarks()) {
        SCOPED_TRACE(mark.text);
        const plot::DevicePoint at = plot::WorldToDevice(mark.x, mark.y, 1);
        EXPECT_EQ(mark.px, at.x);
        EXPECT_EQ(mark.py, at.y);
        EXPECT_NE(std::count(marked.begin(), marked.end(), at.x), 0);
        graph::CurrentGraphWindow()->MouseMoved({mark.px + 1, mark.py - 1});
        EXPECT_EQ(graph::CurrentGraphWindow()->Handle().ToolTip(), mark.text);
      }
    };

    // A band over x from -2 to 1.5 and y from -1 to 5: sqrt(3) is right of it, the minimum below.
    const plot::DevicePoint from = plot::WorldToDevice(-2, 5, 1);
    const plot::DevicePoint to = plot::WorldToDevice(1.5, -1, 1);
    Drag(Qt::LeftButton, {from.x, from.y}, {to.x, to.y});
    ASSERT_TRUE(plot::AnalysisInputs.manualYScale);
    expectMarksOnTheNewPicture(3);
    EXPECT_TRUE(shownAt(-std::sqrt(3.0)));
    EXPECT_TRUE(shownAt(0));
    EXPECT_TRUE(shownAt(-1));
    EXPECT_EQ(graph::ListingMarks().back().text, "maximum at x = -1, f = 2, proven unique");

    // Panned right by a tenth: -sqrt(3) falls off the left edge.
    FocusButton(dialog);
    Key(dialog, Qt::Key_Right);
    ASSERT_GT(plot::AnalysisInputs.x_left, -std::sqrt(3.0));
    expectMarksOnTheNewPicture(2);
    EXPECT_TRUE(shownAt(0));
    EXPECT_TRUE(shownAt(-1));

    FocusButton(dialog);
    Key(dialog, Qt::Key_Backspace);
    ASSERT_LT(plot::AnalysisInputs.x_left, -std::sqrt(3.0));
    expectMarksOnTheNewPicture(2);
  });
}

// With a method group open the picture keeps its framing: the wheel, a drag and the keys do
// nothing, and the arrows are the buttons' again.
TEST_F(PictureFramingTest, AMethodGroupKeepsTheFraming) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "sin(x)", "-4", "4");
    Click(dialog, controls::Zero);
    Draw(dialog);
    Click(dialog, controls::Draw);  // "Select method"
    ASSERT_EQ(dialogs::InputStage, dialogs::DialogStage::MethodChoice);
    Wheel(Middle(), 1);
    Drag(Qt::LeftButton, {Middle().x - 50, Middle().y - 50}, {Middle().x + 50, Middle().y + 50});
    PressKey(dialog, Qt::Key_Plus);
    DeliverEvents();
    ExpectInterval(dialog, -4, 4);
  });
}

// The family's step picture and its all-in-one picture are framed like a single picture, each
// drawn again by its own run.
TEST_F(PictureFramingTest, TheFamilysPicturesAreFramedToo) {
  Journey(
      [&](platform::Dialog dialog) {
        AcceptFormulaAndInterval(dialog, "p*x^2", "-2", "2");
        dialog_driver::TypeText(dialog, controls::PInitField, "0");
        dialog_driver::TypeText(dialog, controls::PLastField, "3");
        dialog_driver::TypeText(dialog, controls::PStepField, "1");
        Click(dialog, controls::ParameterReady);
        Draw(dialog);
        Click(dialog, controls::Next);
        DeliverEvents();
        FocusButton(dialog);
        Key(dialog, Qt::Key_Plus);
        ExpectInterval(dialog, -1, 1);
        EXPECT_EQ(plot::AnalysisInputs.pCurrent, 1);
        EXPECT_TRUE(graph::GraphState.pictureReady);
        EXPECT_TRUE(WindowShowsBitmap());

        Click(dialog, controls::Draw);  // all in one
        DeliverEvents();
        ASSERT_TRUE(graph::GraphState.allInOneShown);
        FocusButton(dialog);
        Key(dialog, Qt::Key_Minus);
        ExpectInterval(dialog, -2, 2);
        EXPECT_TRUE(graph::GraphState.allInOneShown);
        EXPECT_TRUE(WindowShowsBitmap());
      },
      dialogs::AnalysisDialog::Funpar);
}

}  // namespace
