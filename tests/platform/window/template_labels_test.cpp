// The label that names a field in its template: beside it, above it, by template order where
// groups overlap, the group's caption as the last resort; and the label's text as a name.
#include "platform/window/template_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ControlKind;
using platform::ControlTemplate;

// A label for the cases: RightText with id -1. The trailing arguments are position and size, so a
// label's right edge is x + width, the number the cases play against the field's left edge.
ControlTemplate Text(const char* text, int x, int y, int width, int height) {
  return {-1, ControlKind::RightText, text, x, y, width, height};
}
ControlTemplate Edit(int x, int y, int width, int height) {
  return {10, ControlKind::Edit, "", x, y, width, height};
}
ControlTemplate List(int x, int y, int width, int height) {
  return {11, ControlKind::ListBox, "", x, y, width, height};
}
ControlTemplate Group(const char* caption, int x, int y, int width, int height) {
  return {-1, ControlKind::GroupBox, caption, x, y, width, height};
}

// Each case is one small dialog of hand-placed controls. An empty expected name means that no
// label qualifies, not that the lookup fails.
TEST(TemplateLabels, FieldsAreNamedByTheLabelThatStandsForThem) {
  struct Case {
    const char* what;
    std::vector<ControlTemplate> controls;
    const char* name;  // of the one field or list among them
  };
  // The sizes sit on both sides of a limit. A field at x 30 accepts a label ending at 10 + 22 = 32
  // but not one ending at 10 + 25 = 35. For a field on rows 10 to 22, a label starting at 16
  // shares 6 of its 12 units and counts, while one starting at 17 shares 5 and does not. Above a
  // list at y 105, a label ending at 101 counts and one ending at 95 does not.
  const Case cases[] = {
      {"beside, on the row", {Text("y = ", 10, 10, 20, 12), Edit(30, 10, 50, 12)}, "y"},
      {"beside with a unit of overlap", {Text("x = ", 10, 10, 22, 12), Edit(30, 10, 50, 12)}, "x"},
      {"reaching too far into the field", {Text("x = ", 10, 10, 25, 12), Edit(30, 10, 50, 12)}, ""},
      {"half the row is enough", {Text("a", 10, 16, 20, 12), Edit(30, 10, 50, 12)}, "a"},
      {"less than half is another row", {Text("a", 10, 17, 20, 12), Edit(30, 10, 50, 12)}, ""},
      // Two groups share the rows: the label written before the field is its own, even where
      // the other group's reaches nearer.
      {"before it in the template",
       {Text("Maximum iterations =", 49, 114, 70, 12), Text("IRULE = ", 80, 114, 38, 12),
        Edit(125, 114, 40, 12), Text("Later =", 90, 114, 34, 12)},
       "IRULE"},
      {"after it, when none is before",
       {Edit(135, 22, 25, 12), Text("New delay value  =  ", 60, 22, 70, 12)},
       "New delay value"},
      {"the nearest after it",
       {Edit(135, 22, 25, 12), Text("First", 60, 22, 70, 12), Text("Second", 20, 22, 30, 12)},
       "First"},
      {"above, when none is beside",
       {Text("Program", 17, 86, 48, 15), List(17, 105, 48, 55)},
       "Program"},
      {"too far above", {Text("Program", 17, 80, 48, 15), List(17, 105, 48, 55)}, ""},
      {"above but off to the side", {Text("Program", 50, 86, 48, 15), List(17, 105, 48, 55)}, ""},
      {"beside comes before above",
       {Text("Above", 30, 0, 50, 10), Text("Beside", 0, 12, 30, 12), Edit(30, 12, 50, 12)},
       "Beside"},
      {"a blank text labels nothing", {Text("  ", 10, 10, 20, 12), Edit(30, 10, 50, 12)}, ""},
      {"the smallest captioned group around it",
       {Group("Outer", 0, 0, 200, 200), Group("Inner", 10, 10, 100, 100), Group("", 15, 15, 90, 90),
        List(20, 20, 40, 40)},
       "Inner"},
      {"a group it sticks out of", {Group("Formula", 0, 0, 50, 50), List(20, 20, 40, 40)}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Finds the field by its kind, so a case may list labels and groups before or after it. The
    // search has no bound: a new case must contain a control for which NamedByLabel is true.
    std::size_t field = 0;
    while (!platform::NamedByLabel(c.controls[field].kind)) ++field;
    EXPECT_EQ(platform::NameFromLabel(c.controls, field), c.name);
  }
}

// The label here ends at x 30, exactly where the control begins, and shares its rows. LabelOf
// therefore finds it for these kinds too, and it is NameFromLabel that turns it down because of
// the kind.
TEST(TemplateLabels, ControlsWithATextOfTheirOwnTakeNoLabel) {
  for (const ControlKind kind : {ControlKind::PushButton, ControlKind::RadioButton,
                                 ControlKind::LeftText, ControlKind::GroupBox}) {
    const std::vector<ControlTemplate> controls = {Text("Label", 0, 10, 30, 12),
                                                   {10, kind, "Own", 30, 10, 50, 12}};
    EXPECT_NE(platform::LabelOf(controls, 1), nullptr);
    EXPECT_EQ(platform::NameFromLabel(controls, 1), "") << static_cast<int>(kind);
  }
  // An index beyond the end of the list, here 0 in an empty one, gives a null label.
  EXPECT_EQ(platform::LabelOf(std::vector<ControlTemplate>{}, 0), nullptr);
}

TEST(TemplateLabels, LabelTextsBecomeNames) {
  // A closing "=" or ":" goes together with the spaces around it, but a full stop stays, as in
  // "1.". A line break becomes a space, and a text that is nothing but "=" and spaces leaves an
  // empty name.
  const std::pair<const char*, const char*> cases[] = {
      {"x_left = ", "x_left"},
      {"p_step =", "p_step"},
      {"Absolute error  =", "Absolute error"},
      {"   Enter the number of singular points :", "Enter the number of singular points"},
      {"1.", "1."},
      {"Two\nlines", "Two lines"},
      {" = ", ""},
      {"", ""},
  };
  for (const auto& [text, name] : cases) EXPECT_EQ(platform::NameOfLabel(text), name) << text;
}

}  // namespace
