// The method groups of the single-function dialog with real typing: every refusal with its code,
// field and lines, runs against known values and library failures, the live point marks in the
// window's pixels, and the singular-point group.
#include <QTimer>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/method_parameters.h"
#include "dialog_driver.h"
#include "dialogs/log_trouble.h"
#include "dialogs/method_state.h"
#include "german_locale.h"
#include "graph/graph_window.h"
#include "journey_fixture.h"
#include "plot/palette.h"
#include "plot/plot_state.h"
#include "resources/control_numbers.h"
#include "tests/support/pixel_diff.h"
#include "toolkit_windows.h"

namespace {

using dialog_driver::Click;
using dialog_driver::TypeText;
using dialog_driver::Visible;

// Drives the zero and integral method groups through typed fields and Start presses, and checks
// the status code, the result lines, the stored results and the window's pixels. OpenGroup brings
// the dialog from an empty formula to an open method group, and each test then types its
// parameters inside a Journey. Marks are measured as the difference between the window and its
// backing bitmap, which holds the picture without them. The status and the result and parameter
// records are globals shared with the dialog, so they are read while the journey is still in the
// state being tested.
class MethodGroupTest : public JourneyTest {
 protected:
  // Draws `formula` over [left, right] with the limits -2 and 2 and opens the group of method
  // 1 or 2 of the kind Zero or Integral.
  static void OpenGroup(platform::Dialog dialog, const char* formula, const char* left,
                        const char* right, std::int32_t kind, int method) {
    AcceptFormulaAndInterval(dialog, formula, left, right);
    Click(dialog, kind);
    Draw(dialog, "-2", "2");
    // The same button has two roles: the Draw helper has just pressed it to paint the curve, and
    // this second press goes on to the choice of method.
    Click(dialog, controls::Draw);  // "Select method"
    // List entries count from 0, so entry 1 is method 2. Method 1 is not selected here and relies
    // on the list's initial selection.
    if (method == 2) dialog_driver::SelectListEntry(dialog, controls::MethodList, 1);
    Click(dialog, controls::MethodReady);
  }

  // Pixels and columns of the window that differ from the backing bitmap: what the marks put
  // there.
  static int MarkedPixels() {
    // A result of 0 means the window equals the bitmap, so every mark has been erased without a
    // trace.
    return testsupport::PixelsThatDiffer(WindowPixels(),
                                         graph::CurrentGraphWindow()->BackingBitmap());
  }
  static std::vector<std::int32_t> MarkedColumns() {
    return testsupport::ColumnsThatDiffer(WindowPixels(),
                                          graph::CurrentGraphWindow()->BackingBitmap());
  }
};

// Each row keeps the parameters checked earlier valid and spoils a later one, so its code can be
// reached only if the checks run in this order. For code 4 the error 0.0001 and the limit 500
// pass, and the left point "abc" is the first to be refused. Codes 6 and 7 need readable points at
// which F itself faults, such as ln(-1). For code 8 a zero counts as positive: x gives 0 and 1 on
// [0, 1], which is taken as the same sign.
TEST_F(MethodGroupTest, ZeroParametersAreCheckedInOrder) {
  struct Case {
    const char* formula;
    int method;
    const char *errAbs, *limit, *left, *right;
    std::int32_t code;
    std::int32_t refusedField;  // 0: none
    const char* line1;
  };
  const char* correct = "Correct,please...";
  const Case cases[] = {
      {"x-0.3", 1, "1", "500", "0", "1", 1, controls::ZeroErrAbs, correct},
      {"x-0.3", 1, "0", "500", "0", "1", 1, controls::ZeroErrAbs, correct},
      {"x-0.3", 1, "1,5", "500", "0", "1", 1, controls::ZeroErrAbs, correct},  // reads as 1
      {"x-0.3", 1, "0.0001", "0", "0", "1", 3, controls::ZeroLimit, correct},
      {"x-0.3", 1, "0.0001", "500", "abc", "1", 4, controls::ZeroLeft, correct},
      {"x-0.3", 1, "0.0001", "500", "0", "", 5, controls::ZeroRight, correct},
      {"ln(x)", 1, "0.0001", "500", "-1", "1", 6, controls::ZeroLeftValue,
       "Problem with function evaluation..."},
      {"ln(x)", 1, "0.0001", "500", "1", "-1", 7, controls::ZeroRightValue,
       "Problem with function evaluation..."},
      {"x", 1, "0.0001", "500", "0", "1", 8, 0,
       "The sign(F(left point))==sign(F(right point)) !!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " code " + std::to_string(c.code));
    Journey([&](platform::Dialog dialog) {
      OpenGroup(dialog, c.formula, "-2", "2", controls::Zero, c.method);
      TypeText(dialog, controls::ZeroErrAbs, c.errAbs);
      TypeText(dialog, controls::ZeroLimit, c.limit);
      TypeText(dialog, controls::ZeroLeft, c.left);
      TypeText(dialog, controls::ZeroRight, c.right);
      // The code and lines are checked while the warning is still open; the refused field is read
      // after OK has closed it.
      PressExpectingWarning(dialog, controls::ZeroStart, [&] {
        EXPECT_EQ(interpreter::ProgramStatus, c.code);
        EXPECT_EQ(Text(dialog, controls::ZeroLine1), c.line1);
        EXPECT_EQ(Text(dialog, controls::ZeroLine2), "   ");
      });
      // Code 8 concerns both points together, so no single field is overwritten with question
      // marks.
      if (c.refusedField != 0) {
        EXPECT_EQ(Text(dialog, c.refusedField), "???????");
      }
      // The result lines are red on black while the code stands.
      EXPECT_EQ(dialog_driver::ColoursOf(dialog, controls::ZeroLine1).text,
                (platform::Colour{255, 0, 0}));
    });
  }
}

// The expected zero of sin(3.14*x) is pi/3.14, about 1.000507. That is 0.0005 away from 1, more
// than the tolerance of 0.0001, so a run that merely returned 1 would fail. The last row is the
// counterpart of the sign refusal: F(1) = 0 and F(0) = -1 count as different signs, so the run
// starts.
TEST_F(MethodGroupTest, ZerosAreFoundAndMarked) {
  struct Case {
    const char* formula;
    int method;
    const char *limit, *left, *right;
    double zero;
    const char* countLine;
  };
  const Case cases[] = {
      {"sin(3.14*x)", 1, "500", "0.5", "1.5", 3.14159265358979 / 3.14, "Number of iterations"},
      {"sin(3.14*x)", 2, "500", "0.9", "abc", 3.14159265358979 / 3.14, "Number of iterations"},
      {"sin(3.14*x)", 1, "1", "0.5", "1.5", 1.5, nullptr},       // a limit of 1 is accepted
      {"x-1", 1, "500", "1", "0", 1.0, "Number of iterations"},  // F(A) = 0, F(B) < 0 runs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " " + c.left);
    Journey([&](platform::Dialog dialog) {
      OpenGroup(dialog, c.formula, "-2", "2", controls::Zero, c.method);
      TypeText(dialog, controls::ZeroLimit, c.limit);
      TypeText(dialog, controls::ZeroLeft, c.left);
      // Method 2 takes only one initial point, so the "abc" in its row is never typed.
      if (c.method == 1) TypeText(dialog, controls::ZeroRight, c.right);
      // Counted after the typing, because the typed points already have live marks of their own;
      // whatever is added later comes from the run.
      const int marksBefore = MarkedPixels();
      Click(dialog, controls::ZeroStart);
      // A null countLine selects the row that must fail; its expected zero of 1.5 is not compared
      // with anything.
      if (c.countLine == nullptr) {
        // One evaluation is too few: the run is the library's failure, with its lines.
        EXPECT_EQ(interpreter::ProgramStatus, 23);
        EXPECT_EQ(Text(dialog, controls::ZeroLine1), "Problem in function evaluation");
        EXPECT_EQ(Text(dialog, controls::ZeroLine2), "Failure to converge within ITMAX iterations");
        // Leaves the journey's lambda only: Journey still presses Exit and the loop goes on to the
        // next row.
        return;
      }
      ASSERT_EQ(interpreter::ProgramStatus, 0) << Text(dialog, controls::ZeroLine1);
      EXPECT_NEAR(analysis::MethodResults.zero, c.zero, 1e-4);
      EXPECT_EQ(Text(dialog, controls::ZeroLine1).rfind(c.countLine, 0), 0u);
      EXPECT_EQ(Text(dialog, controls::ZeroLine2).rfind("Xzero = ", 0), 0u);
      EXPECT_NE(Text(dialog, controls::ZeroLine2).find(" Y(Xzero) = "), std::string::npos);
      // The labels take 8 and 12 characters, which leaves 30 for the two numbers, so the line
      // keeps its length whatever the values are.
      EXPECT_EQ(Text(dialog, controls::ZeroLine2).size(), 50u);
      // The zero's mark: the blue circle at the zero on the window.
      EXPECT_GT(MarkedPixels(), marksBefore);
      // The mark is looked for at the zero the run stored, on the height y = 0, and not at the
      // table's rounded expectation.
      const plot::DevicePoint at = plot::WorldToDevice(analysis::MethodResults.zero, 0, 1);
      int blue = 0;
      for (std::int32_t y = at.y - 4; y <= at.y + 4; ++y) {
        for (std::int32_t x = at.x - 4; x <= at.x + 4; ++x) {
          blue += WindowPixels().PixelAt(x, y) == plot::PaletteColour(17);
        }
      }
      // The square searched is 9 by 9 pixels, 81 in all. Asking for more than 8 blue ones shows
      // that a circle is there without fixing its exact outline.
      EXPECT_GT(blue, 8);
    });
  }
}

// A point the proof shows to be a pole or a jump is no zero: the run failed, in the failure's
// colour, with the point on line 2 and no zero's mark.
TEST_F(MethodGroupTest, APoleOrAJumpFoundIsAFailedRunAndLeftUnmarked) {
  struct Case {
    const char* formula;
    const char *left, *right;
    const char* line1;
    const char* verdict;
  };
  // Both functions pass the sign check although they have no zero in the interval. tan(1) is about
  // 1.56 and tan(2) about -2.19, with the pole at pi/2 between them; the second function is -1 at
  // 0 and +1 at 1, with its jump at 0.3.
  const Case cases[] = {
      {"tan(x)", "1", "2", "The point found is a pole of F, not a zero", "pole, not a zero"},
      {"abs(x-0.3)/(x-0.3)", "0", "1", "The point found is a jump of F, not a zero",
       "jump, not a zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Journey([&](platform::Dialog dialog) {
      OpenGroup(dialog, c.formula, "-2", "2", controls::Zero, 1);
      TypeText(dialog, controls::ZeroLeft, c.left);
      TypeText(dialog, controls::ZeroRight, c.right);
      const int marksBefore = MarkedPixels();
      Click(dialog, controls::ZeroStart);
      // The code is the same 23 as for a run that does not converge, so only the lines and the
      // receipt tell the two apart.
      EXPECT_EQ(interpreter::ProgramStatus, 23);
      EXPECT_EQ(Text(dialog, controls::ZeroLine1), c.line1);
      EXPECT_EQ(dialog_driver::ColoursOf(dialog, controls::ZeroLine1).text,
                (platform::Colour{255, 0, 0}));
      EXPECT_EQ(Text(dialog, controls::ZeroLine2).rfind("X = ", 0), 0u);
      EXPECT_NE(Text(dialog, controls::ZeroLine2).find(" Y(X) = "), std::string::npos);
      // The marks of the two typed points stay, so the count must be unchanged and not zero.
      EXPECT_EQ(MarkedPixels(), marksBefore);
      const std::string receipt = dialog_driver::RestPointerOver(dialog, controls::ZeroLine1);
      EXPECT_EQ(receipt.rfind(std::string("Verdict: ") + c.verdict + "\nproof: ", 0), 0u)
          << receipt;
    });
  }
}

// sqrt(0) is defined, so the initial point is accepted and Start raises no warning; the domain
// error can come only from a negative x tried during the run. Such a fault leaves a status below
// 0, unlike the positive codes of refusals and library failures.
TEST_F(MethodGroupTest, AFaultNearTheZeroSaysSo) {
  Journey([&](platform::Dialog dialog) {
    OpenGroup(dialog, "sqrt(x)", "-1", "1", controls::Zero, 2);
    TypeText(dialog, controls::ZeroLeft, "0");
    Click(dialog, controls::ZeroStart);
    EXPECT_LT(interpreter::ProgramStatus, 0);
    EXPECT_EQ(Text(dialog, controls::ZeroLine1), "Math Exception - argument domain error...");
    EXPECT_EQ(Text(dialog, controls::ZeroLine2), "Select other initial point(s), please... ");
  });
}

// A run that could go on for hours ends when the user presses Escape, as one that did not
// converge; the dialog stays open.
// A log file that cannot take the run's messages is told after the run, once per program run.
TEST_F(MethodGroupTest, ALogFileThatFailsIsToldAfterTheRunOnce) {
  int asked = 0;
  // Stands in for the log during this test. It reports trouble at the first asking and nothing
  // afterwards, while `asked` counts how often the dialog inquires.
  dialogs::SetLogTroubleSource([&]() -> std::optional<std::string> {
    ++asked;
    if (asked > 1) return std::nullopt;
    return "cannot write the log file (No space left on device)";
  });
  Journey([&](platform::Dialog dialog) {
    OpenGroup(dialog, "cos(x)-x", "-2", "2", controls::Zero, 1);
    TypeText(dialog, controls::ZeroLeft, "0");
    TypeText(dialog, controls::ZeroRight, "1");
    QString notice;
    // Armed before Start is pressed, because the box opens during that press and has to be closed
    // for Click to return.
    testsupport::OnNextToolkitWindow(
        "warningBox", [&](QWidget* box) { notice = testsupport::CloseMessageBox(box); });
    Click(dialog, controls::ZeroStart);
    EXPECT_TRUE(notice.contains("No space left on device")) << notice.toStdString();
    // The trouble with the log does not replace the run's own result lines.
    EXPECT_EQ(Text(dialog, controls::ZeroLine1).rfind("Number of iterations used =", 0), 0u);
    Click(dialog, controls::ZeroStart);  // told once: no second notice to close
    // One inquiry for each of the two runs; the second finds nothing to tell.
    EXPECT_EQ(asked, 2);
  });
  // The source holds a reference to the local `asked`, so it has to be removed before this test
  // returns.
  dialogs::SetLogTroubleSource({});
}

TEST_F(MethodGroupTest, EscapeEndsALongRun) {
  Journey([&](platform::Dialog dialog) {
    // abs(x)+1 is never below 1, so there is no zero to converge to. With the largest 32-bit
    // integer as the limit, the iterations will not run out in any reasonable time either.
    OpenGroup(dialog, "abs(x)+1", "-2", "2", controls::Zero, 2);
    TypeText(dialog, controls::ZeroLimit, "2147483647");
    TypeText(dialog, controls::ZeroLeft, "1");
    // The timer is started before the press because Click does not return until the run ends. The
    // key arrives only if the run lets events through while it iterates.
    QTimer::singleShot(100, [dialog] { dialog_driver::PressKey(dialog, Qt::Key_Escape); });
    Click(dialog, controls::ZeroStart);
    EXPECT_EQ(interpreter::ProgramStatus, 23);
    // Not a failure of the method: the lines and the receipt say who stopped it, and when.
    const std::string line1 = Text(dialog, controls::ZeroLine1);
    EXPECT_EQ(line1, "Stopped at your request after " +
                         std::to_string(analysis::MethodResults.countUsed) + " iterations");
    EXPECT_GT(analysis::MethodResults.countUsed, 0);
    EXPECT_EQ(Text(dialog, controls::ZeroLine2), "   ");
    EXPECT_NE(
        dialog_driver::RestPointerOver(dialog, controls::ZeroLine1).find("stopped at your request"),
        std::string::npos);
    // Escape is used up by the run: it ends the iterations and leaves the method group open.
    EXPECT_TRUE(Visible(dialog, controls::ZeroGroup));
  });
}

TEST_F(MethodGroupTest, IntegralParametersAreCheckedInOrder) {
  struct Case {
    const char *errRel, *irule, *left, *right;
    std::int32_t code;
    // A list, because equal limits are refused as a pair: with 1 and 1 both fields are
    // overwritten, while the other rows mark one field.
    std::vector<std::int32_t> refused;
  };
  // As with the zero parameters, each row is valid up to the check it aims at. Rule 7 is the first
  // value above the accepted range; rule 6 runs in the next test.
  const Case cases[] = {
      {"1", "2", "0", "1", 2, {controls::IntegralErrRel}},
      {"0.0001", "7", "0", "1", 3, {controls::Irule}},
      {"0.0001", "2", "", "1", 4, {controls::IntegralLeft}},
      {"0.0001", "2", "0", "x", 5, {controls::IntegralRight}},
      {"0.0001", "2", "1", "1", 6, {controls::IntegralLeft, controls::IntegralRight}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Journey([&](platform::Dialog dialog) {
      OpenGroup(dialog, "exp(x)", "-2", "2", controls::Integral, 1);
      TypeText(dialog, controls::IntegralErrRel, c.errRel);
      TypeText(dialog, controls::Irule, c.irule);
      TypeText(dialog, controls::IntegralLeft, c.left);
      TypeText(dialog, controls::IntegralRight, c.right);
      PressExpectingWarning(dialog, controls::IntegralStart, [&] {
        EXPECT_EQ(interpreter::ProgramStatus, c.code);
        EXPECT_EQ(Text(dialog, controls::IntegralLine2), "Correct,please...");
      });
      for (std::int32_t field : c.refused) EXPECT_EQ(Text(dialog, field), "???????") << field;
    });
  }
}

// The values can be checked by hand. The integral of exp(x) over [0, 1] is e - 1 = 1.71828183, and
// that of ln(abs(x-1)) over [0, 3] is 2*ln(2) - 3 = -1.61370564. The last two integrands diverge
// at 0, and each method reports this with its own failure lines.
TEST_F(MethodGroupTest, IntegralsAgainstKnownValuesAndLibraryFailures) {
  struct Case {
    const char* formula;
    int method;
    const char *irule, *left, *right, *point;
    const char* line1;
    const char* line2;  // nullptr: "Error estimation = ..."
  };
  const Case cases[] = {
      {"exp(x)", 1, "1", "0", "1", nullptr, "Integral =  1.71828183D+00", nullptr},
      {"exp(x)", 1, "6", "0", "1", nullptr, "Integral =  1.71828183D+00", nullptr},
      {"ln(abs(x-1))", 2, nullptr, "0", "3", "1", "Integral = -1.61370564D+00", nullptr},
      {"1/x", 1, "2", "0", "1", nullptr, "The maximum number of subintervals allowed",
       "has been reached"},
      {"x^(-1.5)", 2, nullptr, "0", "1", "0.5", "Critical error...",
       "Integral is probably divergent or slowly convergent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Journey([&](platform::Dialog dialog) {
      OpenGroup(dialog, c.formula, "-2", "4", controls::Integral, c.method);
      // Method 2 has no rule field on show, so its rows carry no rule.
      if (c.irule != nullptr) TypeText(dialog, controls::Irule, c.irule);
      // Method 2 refuses to start without a declared point. The points are entered before the
      // limits because the integral group is hidden while the singular-point group is open.
      if (c.point != nullptr) {
        Click(dialog, controls::SingularityProperties);
        TypeText(dialog, controls::SingularCount, "1");
        TypeText(dialog, controls::FirstSingularField, c.point);
        Click(dialog, controls::SingularityOk);
        ASSERT_TRUE(Visible(dialog, controls::IntegralGroup));
      }
      TypeText(dialog, controls::IntegralLeft, c.left);
      TypeText(dialog, controls::IntegralRight, c.right);
      Click(dialog, controls::IntegralStart);
      EXPECT_EQ(Text(dialog, controls::IntegralLine1), c.line1);
      if (c.line2 != nullptr) {
        EXPECT_EQ(Text(dialog, controls::IntegralLine2), c.line2);
      } else {
        EXPECT_EQ(Text(dialog, controls::IntegralLine2).rfind("Error estimation = ", 0), 0u);
        EXPECT_EQ(Text(dialog, controls::IntegralLine2).size(), 34u);
      }
      // "Start" again re-reads everything and gives the same lines.
      const std::string first = Text(dialog, controls::IntegralLine1);
      Click(dialog, controls::IntegralStart);
      EXPECT_EQ(Text(dialog, controls::IntegralLine1), first);
    });
  }
}

// The result lines offer the run's receipt as their tooltip: made at the first rest, the same
// over both lines, leaving the run's records alone, and gone once the next Start is refused.
TEST_F(MethodGroupTest, ResultLinesShowTheReceiptWhenThePointerRests) {
  Journey([&](platform::Dialog dialog) {
    OpenGroup(dialog, "tan(x)", "0.5", "2.5", controls::Zero, 1);
    TypeText(dialog, controls::ZeroLeft, "1");
    TypeText(dialog, controls::ZeroRight, "2");
    Click(dialog, controls::ZeroStart);
    ASSERT_EQ(interpreter::ProgramStatus, 23);  // Brent "converges" on the pole, the proof fails it
    EXPECT_EQ(dialog.Control(controls::ZeroLine1).ToolTip(), "");  // nothing made before a rest
    // A copy of the record taken before the first rest, to show that making the receipt does not
    // alter the zero, the evaluation count or the status.
    const analysis::MethodResultsRecord results = analysis::MethodResults;
    const std::string receipt = dialog_driver::RestPointerOver(dialog, controls::ZeroLine2);
    EXPECT_EQ(receipt.rfind("Verdict: pole, not a zero\nproof: F has no zero on ", 0), 0u)
        << receipt;
    EXPECT_NE(receipt.find("\nevaluations: 19\n"), std::string::npos) << receipt;
    // The second rest is over the other line and must give the identical text, the evaluation
    // count included.
    EXPECT_EQ(dialog_driver::RestPointerOver(dialog, controls::ZeroLine1), receipt);
    EXPECT_EQ(analysis::MethodResults.zero, results.zero);
    EXPECT_EQ(analysis::MethodResults.evaluations, results.evaluations);
    EXPECT_EQ(interpreter::ProgramStatus, 23);

    // An absolute error of 1 is refused with code 1. The refused Start has no result, so the
    // receipt of the earlier run must not remain on the lines.
    TypeText(dialog, controls::ZeroErrAbs, "1");
    PressExpectingWarning(dialog, controls::ZeroStart, [] {});
    EXPECT_EQ(dialog_driver::RestPointerOver(dialog, controls::ZeroLine2), "");
  });
  Journey([&](platform::Dialog dialog) {
    OpenGroup(dialog, "exp(x)", "-2", "4", controls::Integral, 1);
    TypeText(dialog, controls::IntegralLeft, "0");
    TypeText(dialog, controls::IntegralRight, "1");
    Click(dialog, controls::IntegralStart);
    // The rule was not typed, so this run and its count of 21 evaluations depend on the rule the
    // group offers when it opens.
    const std::string receipt = dialog_driver::RestPointerOver(dialog, controls::IntegralLine1);
    // The proof first, then the run's own figures.
    EXPECT_EQ(receipt.rfind("Verdict: agrees, proven\nproof: the integral lies in [1.7182", 0), 0u)
        << receipt;
    EXPECT_NE(receipt.find("\nevaluations: 21\n"), std::string::npos) << receipt;
  });
}

// In a German locale, as the toolkit sets the C library from a German environment, the result
// lines and the receipts show the same numbers as in "C".
TEST_F(MethodGroupTest, ResultLinesAndReceiptsReadTheSameInAGermanLocale) {
  ASSERT_TRUE(testsupport::MakeGermanLocale(CURVIMO_TEST_OUTPUT));
  struct Run {
    const char* formula;
    std::int32_t kind, left, right, start, line1, line2;
    const char *leftText, *rightText;
  };
  const Run runs[] = {
      {"cos(x)-x", controls::Zero, controls::ZeroLeft, controls::ZeroRight, controls::ZeroStart,
       controls::ZeroLine1, controls::ZeroLine2, "0", "1"},
      {"exp(x)", controls::Integral, controls::IntegralLeft, controls::IntegralRight,
       controls::IntegralStart, controls::IntegralLine1, controls::IntegralLine2, "0.5", "1.5"},
  };
  const auto shown = [&] {
    std::vector<std::string> texts;
    for (const Run& run : runs) {
      Journey([&](platform::Dialog dialog) {
        // The limits are typed with a point in both locales. If "0.5" and "1.5" were cut at the
        // point, the integral would run from 0 to 1 and give 1.718 instead of about 2.833, and the
        // comparison would show it.
        OpenGroup(dialog, run.formula, "-2", "4", run.kind, 1);
        TypeText(dialog, run.left, run.leftText);
        TypeText(dialog, run.right, run.rightText);
        Click(dialog, run.start);
        texts.push_back(Text(dialog, run.line1));
        texts.push_back(Text(dialog, run.line2));
        texts.push_back(dialog_driver::RestPointerOver(dialog, run.line1));
      });
    }
    return texts;
  };
  const std::vector<std::string> inC = shown();
  ASSERT_EQ(inC.size(), 6u);
  // Makes sure that the receipt being compared does contain a fraction written with a point;
  // otherwise equal texts would prove little.
  EXPECT_NE(inC[2].find("last bracket: [0."), std::string::npos) << inC[2];
  // Switched on only after the "C" texts are collected, and in force until the end of the test.
  testsupport::GermanLocaleScope german;
  EXPECT_EQ(shown(), inC);
}

TEST_F(MethodGroupTest, SingularPointGroup) {
  Journey([&](platform::Dialog dialog) {
    OpenGroup(dialog, "ln(abs(x-1))", "0", "3", controls::Integral, 2);
    // No singular point declared: the run does not start.
    PressExpectingWarning(dialog, controls::IntegralStart, [&] {
      EXPECT_EQ(Text(dialog, controls::IntegralLine1), "Singular properties are not defined...");
      EXPECT_EQ(Text(dialog, controls::IntegralLine2), "Correct,please...");
    });
    // This refusal, unlike those for the limits, has no code of its own: the status stays 0
    // although the warning came.
    EXPECT_EQ(interpreter::ProgramStatus, 0);

    Click(dialog, controls::SingularityProperties);
    EXPECT_TRUE(Visible(dialog, controls::SingularityGroup));
    EXPECT_FALSE(Visible(dialog, controls::IntegralGroup)) << "its caption would cover the group's";
    EXPECT_TRUE(dialog.Control(controls::SingularCount).HasFocus());
    EXPECT_FALSE(dialog.Control(controls::SingularityOk).IsEnabled());
    // The point fields are two control numbers apart, so the third is at +4 and the fourth at +6.
    // A count of 3 must open the third and leave the fourth closed.
    const std::int32_t third = controls::FirstSingularField + 4;
    TypeText(dialog, controls::SingularCount, "3");
    EXPECT_TRUE(Visible(dialog, controls::InsertValues));
    EXPECT_TRUE(dialog.Control(controls::SingularityOk).IsEnabled());
    EXPECT_TRUE(dialog.Control(third).IsEnabled());
    EXPECT_FALSE(dialog.Control(third + 2).IsEnabled());
    // Filled so that the next step can show that closing the field also empties it.
    TypeText(dialog, third, "2");
    // 11 behaves as none: everything closed and cleared.
    TypeText(dialog, controls::SingularCount, "11");
    EXPECT_FALSE(Visible(dialog, controls::InsertValues));
    EXPECT_FALSE(dialog.Control(controls::SingularityOk).IsEnabled());
    EXPECT_FALSE(dialog.Control(controls::FirstSingularField).IsEnabled());
    EXPECT_EQ(Text(dialog, third), "");
    EXPECT_EQ(analysis::MethodParameters.singularCount, 0);

    // Every unreadable point is marked before one warning; the group stays.
    TypeText(dialog, controls::SingularCount, "2");
    TypeText(dialog, controls::FirstSingularField, "abc");
    TypeText(dialog, controls::FirstSingularField + 2, "");
    PressExpectingWarning(dialog, controls::SingularityOk);
    // The singular-point fields are marked with eight question marks, the other fields with seven.
    EXPECT_EQ(Text(dialog, controls::FirstSingularField), "????????");
    EXPECT_EQ(Text(dialog, controls::FirstSingularField + 2), "????????");
    EXPECT_TRUE(Visible(dialog, controls::SingularityGroup));

    TypeText(dialog, controls::FirstSingularField, "1");
    TypeText(dialog, controls::FirstSingularField + 2, "2");
    Click(dialog, controls::SingularityOk);
    EXPECT_FALSE(Visible(dialog, controls::SingularityGroup));
    EXPECT_TRUE(Visible(dialog, controls::IntegralGroup));
    // The caption and the missing rule field show that the group returned to is still the one of
    // method 2.
    EXPECT_EQ(Text(dialog, controls::IntegralGroup), "DQDAGP");
    EXPECT_FALSE(Visible(dialog, controls::Irule));
    EXPECT_EQ(Text(dialog, controls::IntegralLeft), "");
    EXPECT_EQ(analysis::MethodParameters.singularCount, 2);
    // The points are stored from index 0, so index 1 holds the second field's value.
    EXPECT_EQ(analysis::MethodParameters.singularPoints[1], 2.0);
    EXPECT_TRUE(WindowShowsBitmap());

    // Cancel drops the points.
    Click(dialog, controls::SingularityProperties);
    Click(dialog, controls::SingularityCancel);
    // Cancel does not go back to the two points accepted before; it leaves none, so a later Start
    // would be refused again.
    EXPECT_EQ(analysis::MethodParameters.singularCount, 0);
    EXPECT_TRUE(Visible(dialog, controls::IntegralGroup));
  });
}

// Typed character by character, deleted and typed again: one mark per point, where it belongs,
// and none left once the group is left.
TEST_F(MethodGroupTest, LiveMarksFollowTheTyping) {
  Journey([&](platform::Dialog dialog) {
    OpenGroup(dialog, "sin(3.14*x)", "-2", "2", controls::Zero, 1);
    EXPECT_EQ(MarkedPixels(), 0);
    TypeText(dialog, controls::ZeroLeft, "0.5");
    // The cross belongs on the curve and not on the axis: at 0.5 its height is sin(1.57), almost
    // 1.
    const plot::DevicePoint at = plot::WorldToDevice(0.5, std::sin(3.14 * 0.5), 1);
    EXPECT_EQ(dialogs::pointMarks.crosses[0], (platform::Point{at.x, at.y}));
    // One cross of 15 x 29 pixels (its centre counted once), nowhere else.
    std::vector<std::int32_t> columns = MarkedColumns();
    ASSERT_FALSE(columns.empty());
    // Seven columns on either side of the centre make the 15 of the cross. Checking both ends also
    // shows that nothing else on the window was touched.
    EXPECT_EQ(columns.front(), at.x - 7);
    EXPECT_EQ(columns.back(), at.x + 7);
    EXPECT_EQ(Text(dialog, controls::ZeroLeftValue).rfind("f= ", 0), 0u);
    EXPECT_EQ(Text(dialog, controls::ZeroLine1), "    ");

    TypeText(dialog, controls::ZeroRight, "1.5");
    const int twoCrosses = MarkedPixels();
    TypeText(dialog, controls::ZeroRight, "");  // unreadable: its mark goes
    EXPECT_LT(MarkedPixels(), twoCrosses);
    // The position (-1, -1) stands for a point that has no mark; index 1 belongs to the right
    // point.
    EXPECT_EQ(dialogs::pointMarks.crosses[1], (platform::Point{-1, -1}));
    TypeText(dialog, controls::ZeroLeft, "");
    EXPECT_EQ(MarkedPixels(), 0);
    TypeText(dialog, controls::ZeroLeft, "0.5");
    TypeText(dialog, controls::ZeroRight, "1.5");
    // The same count as before the deletions: the crosses drawn and erased on the way left no
    // pixels behind.
    EXPECT_EQ(MarkedPixels(), twoCrosses);

    Click(dialog, controls::ZeroCancel);
    EXPECT_TRUE(WindowShowsBitmap());

    // The integration group's limit lines, and a limit where F faults.
    Click(dialog, controls::Draw);
    dialog_driver::SelectListEntry(dialog, controls::MethodList, 0);
    Click(dialog, controls::MethodReady);
    EXPECT_EQ(MarkedPixels(), 0);
  });
  Journey([&](platform::Dialog dialog) {
    OpenGroup(dialog, "ln(x)", "-2", "2", controls::Integral, 1);
    TypeText(dialog, controls::IntegralLeft, "1");
    // Only the column is used, so the height passed here does not matter.
    const std::int32_t column = plot::WorldToDevice(1, 0, 1).x;
    // A line two pixels wide, ending on the limit's column.
    EXPECT_EQ(MarkedColumns(), (std::vector<std::int32_t>{column - 1, column}));
    EXPECT_EQ(Text(dialog, controls::IntegralLine1), "    ");
    TypeText(dialog, controls::IntegralRight, "-1");  // drawn, but F faults there
    // Two limit lines of two columns each. A limit's line needs only its x, so it is drawn even at
    // -1, where ln(x) has no value.
    EXPECT_EQ(MarkedColumns().size(), 4u);
    EXPECT_EQ(Text(dialog, controls::IntegralLine1), "Math Exception - argument domain error...");
    Click(dialog, controls::IntegralCancel);
    EXPECT_TRUE(WindowShowsBitmap());
  });
}

}  // namespace
