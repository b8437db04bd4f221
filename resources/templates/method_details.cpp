// The details of the four numerical methods: purpose, parameters and their conditions.
#include <algorithm>
#include <array>
#include <cstddef>

#include "resources/templates/templates.h"

namespace resources::templates {
namespace {

// Every parameter row lays out alike: the name on the left, its meaning beside it and, when the
// parameter has one, its condition under the meaning. Rows with a condition take 22 units,
// others 14. `width` is the meaning column's width, which follows the dialog's.
constexpr int kLineHeight = 10;

// The name column spans 10 to 55, which leaves 3 units before the meanings at 58. Longer names
// have to fit into those 45 units.
constexpr ControlTemplate Name(const char* text, int y) {
  return {-1, ControlKind::CentredText, text, 10, y, 45, kLineHeight};
}

// The width has to follow the dialog's, less 68: a dialog 187 wide takes 119, so the text ends at
// 58 + 119 = 177, 5 units inside the group box that Head ends at 182.
constexpr ControlTemplate Meaning(const char* text, int y, int width) {
  return {-1, ControlKind::LeftText, text, 58, y, width, kLineHeight};
}

// Takes the top of the whole row, the same y as Name and Meaning, and adds the offset itself. For
// y = 62 the condition covers 73 to 83, so the next row can start at 84.
constexpr ControlTemplate Condition(const char* text, int y, int width) {
  return {-1, ControlKind::CentredText, text, 58, y + 11, width, kLineHeight};
}

// The head of every details dialog: OK, the purpose group with its text, the parameter group.
constexpr std::array<ControlTemplate, 4> Head(int dialogWidth, int okX, int okY,
                                              const char* purpose, int parametersHeight) {
  // The purpose group ends at 46 and the parameter group starts at 50, whatever the dialog.
  // Callers pass the group's height and OK's position as plain numbers, so both must be raised by
  // hand when rows are added. okX centres the 50-unit button, rounded down: (187 - 50) / 2 gives
  // 68.
  return {{
      {1, ControlKind::DefaultPushButton, "OK", okX, okY, 50, 14},
      {-1, ControlKind::GroupBox, "Purpose", 5, 4, dialogWidth - 10, 42},
      {-1, ControlKind::CentredText, purpose, 10, 14, dialogWidth - 20, 28},
      {-1, ControlKind::GroupBox, "Parameters", 5, 50, dialogWidth - 10, parametersHeight},
  }};
}

// The two tolerance rows, first in every method.
constexpr std::array<ControlTemplate, 6> ToleranceRows(const char* absolute, const char* relative,
                                                       int width) {
  // These rows occupy 62 to 106, two times 22 units, so whatever a method adds after them starts
  // at 106.
  return {{
      Name("ERRABS -", 62),
      Meaning(absolute, 62, width),
      Condition("0 < ERRABS < 1", 62, width),
      Name("ERRREL -", 84),
      Meaning(relative, 84, width),
      Condition("0 < ERRREL < 1", 84, width),
  }};
}

// The limits of integration, which have no condition of their own.
constexpr std::array<ControlTemplate, 4> IntegrationLimitRows(int width) {
  // Without conditions the rows are 14 units apart, so the pair ends at 134, inside a parameter
  // group of height 86, which ends at 50 + 86 = 136.
  return {{
      Name("A -", 106),
      Meaning("  Lower limit of integration", 106, width),
      Name("B -", 120),
      Meaning("  Upper limit of integration", 120, width),
  }};
}

// Each array's length is deduced from its type, so parts of different sizes can be mixed and the
// result still has an exact length known at compile time.
template <std::size_t... N>
constexpr auto Join(const std::array<ControlTemplate, N>&... parts) {
  // The fold adds the lengths, for example 4 + 6 + 9 = 19 for the Brent dialog. It needs at least
  // one part, since a sum over an empty pack does not compile.
  std::array<ControlTemplate, (N + ...)> all{};
  // The comma fold below runs from left to right, and each copy returns the place where the next
  // part begins. The controls therefore keep the order of the arguments, and the last copy ends
  // exactly at the end of the array.
  auto at = all.begin();
  ((at = std::copy(parts.begin(), parts.end(), at)), ...);
  return all;
}

// The bounds have an empty condition, which keeps their rows at the full 22 units: 106, 128, 150.
// The array length of 9 must match the three rows of three controls: one more would not compile,
// while one fewer would leave a default entry at the end.
constexpr auto kBrentControls =
    Join(Head(187, 68, 178, "Finds a zero of a real function that changes sign in a given interval",
              124),
         ToleranceRows("  Absolute error", "  Relative error", 119),
         std::array<ControlTemplate, 9>{{
             Name("A -", 106),
             Meaning("  Left bound", 106, 119),
             Condition("", 106, 119),
             Name("B -", 128),
             Meaning(" Right bound", 128, 119),
             Condition("", 128, 119),
             Name("MAXFN -", 150),
             Meaning("  Maximum of function evaluations", 150, 119),
             Condition("MAXFN >1", 150, 119),
         }});

constexpr auto kMullerControls =
    Join(Head(187, 68, 142, "Finds a zero of a real function using Muller's method", 88),
         ToleranceRows("  Absolute error", "  Relative error", 119),
         std::array<ControlTemplate, 3>{{
             Name("ITMAX -", 106),
             Meaning("  Maximum of iterations", 106, 119),
             Condition("ITMAX >1", 106, 119),
         }});

// The rule choice gets its own group below the parameters, from 140 to 226, with OK at 230. Inside
// it the list fills the left column up to 68 and the advice starts at 72; both end at 222, so
// another rule line would mean enlarging the group and moving OK.
constexpr auto kQuadratureControls = Join(
    Head(187, 68, 230,
         "Integrates a function using globally adaptive scheme based on Gauss-Kronrod rules", 86),
    ToleranceRows("  Absolute accuracy", "  Relative accuracy", 119), IntegrationLimitRows(119),
    std::array<ControlTemplate, 9>{{
        {-1, ControlKind::GroupBox, "IRULE - choice of quadrature rule", 5, 140, 177, 86},
        {-1, ControlKind::LeftText, "IRULE - Points", 12, 152, 56, kLineHeight},
        {-1, ControlKind::LeftText, "1 - ( 7-15)", 12, 162, 56, kLineHeight},
        {-1, ControlKind::LeftText, "2 - (10-21)", 12, 172, 56, kLineHeight},
        {-1, ControlKind::LeftText, "3 - (15-31)", 12, 182, 56, kLineHeight},
        {-1, ControlKind::LeftText, "4 - (20-41)", 12, 192, 56, kLineHeight},
        {-1, ControlKind::LeftText, "5 - (25-51)", 12, 202, 56, kLineHeight},
        {-1, ControlKind::LeftText, "6 - (30-61)", 12, 212, 56, kLineHeight},
        {-1, ControlKind::LeftText,
         "IRULE=2 is recommended for most functions. If the function has a peak singularity, use "
         "IRULE=1. If the function is oscillating, use IRULE=6",
         72, 152, 104, 70},
    }});

// This dialog is 2 units narrower than the others, so the text width drops to 117 and okX to 67.
// It consists of shared rows only.
constexpr auto kBreakPointQuadratureControls = Join(
    Head(185, 67, 140, "Integrates a function with singularity points given", 86),
    ToleranceRows("  Absolute accuracy", "  Relative accuracy", 117), IntegrationLimitRows(117));

}  // namespace

// The width repeats the one given to Head, and the height must cover OK, which ends at 178 + 14 =
// 192. Changing either number in one place alone puts the frame and its contents out of step.
constexpr platform::DialogTemplate DETDZBREN{"DETDZBREN",  "DZBREN Details...", 187,           194,
                                             kNoticeStyle, kDialogFont,         kBrentControls};

constexpr platform::DialogTemplate DETDZREAL{
    "DETDZREAL", "DZREAL Details...", 187, 160, kNoticeStyle, kDialogFont, kMullerControls};

constexpr platform::DialogTemplate DETDQDAG{"DETDQDAG",  "DQDAG Details...", 187, 248, kNoticeStyle,
                                            kDialogFont, kQuadratureControls};

constexpr platform::DialogTemplate DETDQDAGP{
    "DETDQDAGP", "DQDAGP Details...",          185, 158, kNoticeStyle,
    kDialogFont, kBreakPointQuadratureControls};

}  // namespace resources::templates
