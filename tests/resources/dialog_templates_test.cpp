// Tests of the dialog templates: every template is there, well formed, and keeps the facts the
// dialog procedures rely on (numbers, kinds, first visibility, default buttons, styles).
#include "resources/dialog_templates.h"

#include "platform/window/template_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::ControlFlag;
using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogStyle;
using platform::DialogTemplate;

// These fourteen names are the complete list: the lookup test compares them as a set with what
// AllDialogTemplates returns, so adding or dropping a template means changing this array too.
// Their order here carries no meaning.
const char* const kNames[] = {"MOXABOUT",  "APROGRAM", "FUNSIMP",   "FUNPAR",   "SUPPFUNS",
                              "SETYSCALE", "LIMITS",   "PLIMITS",   "SETDELAY", "DETDZBREN",
                              "DETDZREAL", "DETDQDAG", "DETDQDAGP", "BECARE"};

const DialogTemplate& Template(std::string_view name) {
  const DialogTemplate* dialog = resources::FindDialogTemplate(name);
  if (dialog == nullptr) {
    ADD_FAILURE() << "no template " << name;
    static const DialogTemplate empty{};
    return empty;
  }
  return *dialog;
}

const ControlTemplate* Control(const DialogTemplate& dialog, int id) {
  const auto found = std::find_if(dialog.controls.begin(), dialog.controls.end(),
                                  [id](const ControlTemplate& c) { return c.id == id; });
  return found == dialog.controls.end() ? nullptr : &*found;
}

bool Hidden(const ControlTemplate& control) {
  return HasFlag(control.flags, ControlFlag::Hidden);
}

// Checks both directions: the listed names equal kNames, and looking up each name gives a template
// carrying that same name.
TEST(DialogTemplates, LookupFindsEveryTemplateByItsExactName) {
  std::set<std::string> listed;
  for (const DialogTemplate* dialog : resources::AllDialogTemplates()) listed.insert(dialog->name);
  EXPECT_EQ(listed, std::set<std::string>(std::begin(kNames), std::end(kNames)));
  for (const char* name : kNames) {
    const DialogTemplate* dialog = resources::FindDialogTemplate(name);
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(dialog, nullptr) << name;
    EXPECT_STREQ(dialog->name, name);
  }
  // Near misses that must not match: an empty name, wrong case, a trailing blank, the tail of
  // MOXABOUT and the shared start of FUNSIMP and FUNPAR. A lookup that ignored case or accepted
  // part of a name would fail here.
  for (const char* unknown : {"", "funsimp", "FUNSIMP ", "ABOUT", "FUN"}) {
    // The quotes make an empty name or a trailing blank visible in the failure message.
    EXPECT_EQ(resources::FindDialogTemplate(unknown), nullptr) << '"' << unknown << '"';
  }
}

TEST(DialogTemplates, EveryTemplateIsWellFormed) {
  for (const DialogTemplate* dialog : resources::AllDialogTemplates()) {
    SCOPED_TRACE(dialog->name);
    EXPECT_STREQ(dialog->font.face, "MS Sans Serif");
    EXPECT_EQ(dialog->font.pointSize, 8);
    EXPECT_FALSE(dialog->controls.empty());
    std::set<int> numbers;
    for (const ControlTemplate& control : dialog->controls) {
      // Nested inside the dialog's trace, so a failure below reports both the template and the
      // control number.
      SCOPED_TRACE(control.id);
      // -1 marks controls that are never addressed; every other number names one control.
      if (control.id != -1) {
        // insert().second is false when the number is already in the set, which is how a repeat
        // within one dialog is caught. The set is new for each dialog, so different dialogs may
        // share numbers.
        EXPECT_TRUE(numbers.insert(control.id).second) << "number repeated";
      }
      // An empty text is allowed for kinds other than Bitmap, but null is not: other tests here
      // build a std::string from this pointer.
      EXPECT_NE(control.text, nullptr);
      EXPECT_GT(control.width, 0);
      EXPECT_GT(control.height, 0);
      EXPECT_GE(control.x, 0);
      EXPECT_GE(control.y, 0);
      // The right edge may touch the dialog's edge: in a dialog 187 wide, x = 137 with width 50
      // gives 187 and passes, while width 51 fails.
      EXPECT_LE(control.x + control.width, dialog->width);
      // The f'(x) readout lies wholly in the row the dialog grows by while it is shown.
      const bool slopeRow = control.id == 1170 || control.id == 1171;
      if (slopeRow) {
        // In a dialog 278 high, these two controls must start at 278 or lower, outside the area
        // the template opens with. That is also why they must start hidden.
        EXPECT_GE(control.y, dialog->height);
        EXPECT_TRUE(HasFlag(control.flags, ControlFlag::Hidden));
      }
      // Only the slope row gets the extra kSlopeRowHeight; any other control has to end within the
      // template's own height.
      EXPECT_LE(control.y + control.height,
                dialog->height + (slopeRow ? resources::kSlopeRowHeight : 0));
      if (control.kind == ControlKind::Bitmap) {
        // For a bitmap control the text is the image's resource name, so an empty one would leave
        // nothing to load.
        EXPECT_STRNE(control.text, "");
      }
    }
  }
}

// Exactly one way out of the notices: button 1, the default where Enter should press it.
TEST(DialogTemplates, NoticesAreCentredOnTopAndClosedByButtonOne) {
  struct Notice {
    const char* name;
    const char* caption;
    int width, height;
    const char* okText;
    bool okIsDefault;
    int okX, okY;
  };
  // One row for each template except MOXABOUT, FUNSIMP and FUNPAR. In SUPPFUNS, LIMITS and PLIMITS
  // button 1 is a plain push button, so okIsDefault is false there.
  const Notice notices[] = {
      {"SUPPFUNS", "About formula interpreter", 449, 158, "OK", false, 220, 130},
      {"SETYSCALE", "About viewport limits...", 235, 228, "OK", true, 80, 210},
      {"LIMITS", "Details", 195, 58, "OK", false, 40, 36},
      {"PLIMITS", "Details", 197, 54, "OK", false, 40, 34},
      {"SETDELAY", "Set delay value ( in seconds )", 189, 56, "Set", true, 115, 38},
      {"DETDZBREN", "DZBREN Details...", 187, 194, "OK", true, 68, 178},
      {"DETDZREAL", "DZREAL Details...", 187, 160, "OK", true, 68, 142},
      {"DETDQDAG", "DQDAG Details...", 187, 248, "OK", true, 68, 230},
      {"DETDQDAGP", "DQDAGP Details...", 185, 158, "OK", true, 67, 140},
      {"BECARE", "Warning", 175, 50, "OK", true, 75, 34},
      {"APROGRAM", "About program....", 215, 228, "OK ?", true, 80, 206},
  };
  for (const Notice& notice : notices) {
    SCOPED_TRACE(notice.name);
    const DialogTemplate& dialog = Template(notice.name);
    EXPECT_STREQ(dialog.caption, notice.caption);
    EXPECT_EQ(dialog.width, notice.width);
    EXPECT_EQ(dialog.height, notice.height);
    for (const DialogStyle style : {DialogStyle::Caption, DialogStyle::CloseBox,
                                    DialogStyle::Centred, DialogStyle::KeptOnTop}) {
      // Each style is tested separately, so a notice may carry further styles; only AtScreenOrigin
      // is ruled out below.
      EXPECT_TRUE(HasStyle(dialog.style, style));
    }
    EXPECT_FALSE(HasStyle(dialog.style, DialogStyle::AtScreenOrigin));
    const ControlTemplate* ok = Control(dialog, 1);
    ASSERT_NE(ok, nullptr);
    EXPECT_STREQ(ok->text, notice.okText);
    EXPECT_EQ(ok->x, notice.okX);
    EXPECT_EQ(ok->y, notice.okY);
    // Being the default is expressed by the control's kind, not by a flag;
    // FlagsSuitTheirControlKinds rejects ControlFlag::DefaultButton on any control.
    EXPECT_EQ(ok->kind,
              notice.okIsDefault ? ControlKind::DefaultPushButton : ControlKind::PushButton);
    // Only SETDELAY has a second button (Cancel, the Escape command).
    const int buttons = std::count_if(dialog.controls.begin(), dialog.controls.end(), [](auto& c) {
      return c.kind == ControlKind::PushButton || c.kind == ControlKind::DefaultPushButton;
    });
    // Wrapping the name in a string_view makes == compare characters; two const char* would be
    // compared as addresses.
    EXPECT_EQ(buttons, std::string_view(notice.name) == "SETDELAY" ? 2 : 1);
  }
  EXPECT_STREQ(Control(Template("SETDELAY"), 2)->text, "Cancel");
}

// The analysis dialogs open compact: only the expression group, its marker and Exit are shown.
TEST(DialogTemplates, AnalysisDialogsOpenWithOnlyTheExpressionGroupAndExit) {
  struct Analysis {
    const char* name;
    const char* caption;
    int width, height;
  };
  const Analysis dialogs[] = {
      {"FUNSIMP", "Graphical analysis for  y=f(x)", 519, 278},
      {"FUNPAR", "Graphical analysis for function  y=f(x,p), where p - parameter", 523, 306},
  };
  // Numbers of the controls visible at opening, the same for both dialogs: 2 is Exit, 1012 the
  // marker and 1050 the field that forces lower case.
  const std::set<int> compact = {1024, 1049, 1050, 1004, 1033, 1012, 2};
  for (const Analysis& analysis : dialogs) {
    SCOPED_TRACE(analysis.name);
    const DialogTemplate& dialog = Template(analysis.name);
    EXPECT_STREQ(dialog.caption, analysis.caption);
    EXPECT_EQ(dialog.width, analysis.width);
    EXPECT_EQ(dialog.height, analysis.height);
    // Compares the whole style, unlike the notices' test, so an added CloseBox or KeptOnTop would
    // fail.
    EXPECT_EQ(dialog.style, DialogStyle::Caption | DialogStyle::AtScreenOrigin);
    std::set<int> shown;
    for (const ControlTemplate& control : dialog.controls) {
      if (!Hidden(control)) shown.insert(control.id);
    }
    // Set equality catches a control left visible by mistake as well as one wrongly hidden. Draw
    // (1) and New function/data (3) are not in the set, so they must start hidden.
    EXPECT_EQ(shown, compact);
    // Draw, Exit and New function/data carry the shared numbers and are default buttons.
    for (const auto& [id, text] : {std::pair{1, "Draw"}, {2, "Exit"}, {3, "New function/data"}}) {
      const ControlTemplate* button = Control(dialog, id);
      ASSERT_NE(button, nullptr);
      EXPECT_STREQ(button->text, text);
      EXPECT_EQ(button->kind, ControlKind::DefaultPushButton);
    }
    EXPECT_EQ(dialog.controls.front().id, 1024);
    EXPECT_EQ(Control(dialog, 1052)->kind, ControlKind::Frame);
  }
}

// A flag only where the control's kind gives it a meaning, so a flag slipped onto the wrong row
// shows up.
TEST(DialogTemplates, FlagsSuitTheirControlKinds) {
  // Captures nothing, which lets it convert to the plain function pointer that Rule stores.
  const auto isStatic = [](ControlKind kind) {
    return kind == ControlKind::LeftText || kind == ControlKind::RightText ||
           kind == ControlKind::CentredText || kind == ControlKind::Frame;
  };
  struct Rule {
    ControlFlag flag;
    bool (*allowed)(ControlKind);
  };
  // Flags without a row, such as Hidden and Disabled, are not restricted to particular kinds.
  const Rule rules[] = {
      {ControlFlag::LowerCase, [](ControlKind k) { return k == ControlKind::Edit; }},
      {ControlFlag::ReadOnly, [](ControlKind k) { return k == ControlKind::Edit; }},
      {ControlFlag::VerticalScroll, [](ControlKind k) { return k == ControlKind::ListBox; }},
      {ControlFlag::TitleCentred, [](ControlKind k) { return k == ControlKind::GroupBox; }},
      {ControlFlag::Border, isStatic},
      {ControlFlag::Sunken, isStatic},
      // Default buttons are told by their kind; the flag would make a second, silent one.
      {ControlFlag::DefaultButton, [](ControlKind) { return false; }},
  };
  for (const DialogTemplate* dialog : resources::AllDialogTemplates()) {
    for (const ControlTemplate& control : dialog->controls) {
      for (const Rule& rule : rules) {
        // Reads as "flag set implies kind allowed": LowerCase on an Edit passes, LowerCase on a
        // GroupBox fails, and a control without the flag passes whatever its kind.
        EXPECT_TRUE(!HasFlag(control.flags, rule.flag) || rule.allowed(control.kind))
            << dialog->name << " " << control.id << " flag "
            << static_cast<std::uint32_t>(rule.flag);
      }
    }
  }
}

// A control that starts inside a group box ends inside one too: a mistyped position or size
// makes it stick out of its group. (Groups of the analysis dialogs overlap where only one set is
// shown at a time, so any enclosing box will do.)
TEST(DialogTemplates, ControlsStayInsideTheGroupTheyStartIn) {
  // Half-open ranges: a box at x = 10 with width 20 holds 10 to 29, and 30 is already outside.
  const auto contains = [](const ControlTemplate& box, int x, int y) {
    return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
  };
  for (const DialogTemplate* dialog : resources::AllDialogTemplates()) {
    // Boxes are gathered in a pass of their own, so a control is matched even with a box that
    // comes after it in template order.
    std::vector<const ControlTemplate*> boxes;
    for (const ControlTemplate& control : dialog->controls) {
      if (control.kind == ControlKind::GroupBox) boxes.push_back(&control);
    }
    for (const ControlTemplate& control : dialog->controls) {
      if (control.kind == ControlKind::GroupBox) continue;
      bool startsInside = false;
      bool endsInside = false;
      for (const ControlTemplate* box : boxes) {
        if (!contains(*box, control.x, control.y)) continue;
        startsInside = true;
        // The -1 picks the last unit the control covers. At x = 12 with width 18 it ends at 29,
        // inside a box spanning 10 to 29; without the -1, a control flush with the box's edge
        // would be rejected.
        endsInside |= contains(*box, control.x + control.width - 1, control.y + control.height - 1);
      }
      // A control outside the boxes leaves both values false and passes.
      EXPECT_EQ(endsInside, startsInside)
          << dialog->name << " " << control.id << " \"" << control.text << '"';
    }
  }
}

// Typed letters become lower case in the stage fields, never in the method parameter fields.
TEST(DialogTemplates, OnlyTheStageFieldsForceLowerCase) {
  const std::set<int> funsimpLower = {1050, 1005, 1006, 1025, 1026};
  // FUNSIMP's five fields plus 6, 7 and 1037, the last being the p_step field.
  const std::set<int> funparLower = {1050, 1005, 1006, 6, 7, 1037, 1025, 1026};
  for (const auto& [name, expected] :
       {std::pair{"FUNSIMP", funsimpLower}, {"FUNPAR", funparLower}}) {
    SCOPED_TRACE(name);
    std::set<int> lower;
    for (const ControlTemplate& control : Template(name).controls) {
      if (HasFlag(control.flags, ControlFlag::LowerCase)) {
        EXPECT_EQ(control.kind, ControlKind::Edit) << control.id;
        lower.insert(control.id);
      }
    }
    // Equality also fails when a field outside the expected set has the flag, which is what keeps
    // it off the method parameter fields.
    EXPECT_EQ(lower, expected);
  }
}

TEST(DialogTemplates, StageMarkersShowTheirPendingImages) {
  struct Marker {
    const char* dialog;
    int id;
    const char* image;
  };
  const Marker markers[] = {{"FUNSIMP", 1012, "PIN"}, {"FUNSIMP", 1019, "PIN"},
                            {"FUNSIMP", 1027, "PIN"}, {"FUNSIMP", 1047, "PINKY"},
                            {"FUNPAR", 1012, "PIN"},  {"FUNPAR", 1019, "PIN"},
                            {"FUNPAR", 8, "PIN"},     {"FUNPAR", 1027, "PIN"}};
  for (const Marker& marker : markers) {
    const ControlTemplate* control = Control(Template(marker.dialog), marker.id);
    ASSERT_NE(control, nullptr) << marker.dialog << " " << marker.id;
    EXPECT_EQ(control->kind, ControlKind::Bitmap);
    EXPECT_STREQ(control->text, marker.image);
    // The artwork tests require the same 32 by 32 of the PIN and PINKY images.
    EXPECT_EQ(control->width, 32);
    EXPECT_EQ(control->height, 32);
  }
}

// The ten singular points: label 1145 + 2(k-1) and field 1146 + 2(k-1) on row 74 + 14(k-1),
// all hidden and disabled until a count is given.
TEST(DialogTemplates, SingularPointRowsFollowTheirNumbering) {
  const DialogTemplate& dialog = Template("FUNSIMP");
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    // For k = 1 this gives label 1145 and field 1146; for k = 10, label 1163 and field 1164, both
    // at y = 74 + 126 = 200.
    const ControlTemplate* label = Control(dialog, 1145 + 2 * (k - 1));
    const ControlTemplate* field = Control(dialog, 1146 + 2 * (k - 1));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(std::string(label->text), std::to_string(k) + ".");
    EXPECT_EQ(label->kind, ControlKind::CentredText);
    EXPECT_EQ(field->kind, ControlKind::Edit);
    EXPECT_EQ(label->y, 74 + 14 * (k - 1));
    EXPECT_EQ(field->y, label->y);
    for (const ControlTemplate* control : {label, field}) {
      // The flags must be exactly these two, so a LowerCase on one of these fields would fail here
      // as well.
      EXPECT_EQ(control->flags, ControlFlag::Hidden | ControlFlag::Disabled);
    }
  }
}

// A screen reader names each field and list by its label: every one has a label, and where
// hidden groups overlap (zero finding, integration, singular points) the field's own.
TEST(DialogTemplates, EveryFieldAndListHasTheLabelItStandsBeside) {
  for (const DialogTemplate* dialog : resources::AllDialogTemplates()) {
    // Runs by index because NameFromLabel takes the whole control list and a position in it.
    for (std::size_t i = 0; i < dialog->controls.size(); ++i) {
      if (!platform::NamedByLabel(dialog->controls[i].kind)) continue;
      EXPECT_NE(platform::NameFromLabel(dialog->controls, i), "")
          << dialog->name << " " << dialog->controls[i].id;
    }
  }
  struct Named {
    const char* dialog;
    int id;
    const char* name;
  };
  // 1146 and 1164 are the first and last singular point fields, so both ends of that column are
  // checked against their own row labels.
  const Named fields[] = {
      {"FUNSIMP", 1005, "x_left"},
      {"FUNSIMP", 1006, "x_right"},
      {"FUNSIMP", 1108, "Maximum iterations"},
      {"FUNSIMP", 1133, "IRULE"},
      {"FUNSIMP", 1134, "Left point"},
      {"FUNSIMP", 1146, "1."},
      {"FUNSIMP", 1164, "10."},
      {"FUNSIMP", 1167, "N"},
      {"FUNSIMP", 1084, "Program"},
      {"FUNPAR", 1037, "p_step"},
      {"SUPPFUNS", 1054, "Supported functions"},
      {"SETDELAY", 1064, "New delay value"},
  };
  for (const Named& field : fields) {
    const DialogTemplate& dialog = Template(field.dialog);
    const ControlTemplate* control = Control(dialog, field.id);
    ASSERT_NE(control, nullptr) << field.dialog << " " << field.id;
    // Turns the pointer back into an index. This holds only because Control points into this same
    // dialog.controls and null has been ruled out above.
    const auto index = static_cast<std::size_t>(control - dialog.controls.data());
    EXPECT_EQ(platform::NameFromLabel(dialog.controls, index), field.name)
        << field.dialog << " " << field.id;
  }
}

TEST(DialogTemplates, StartDialogHasNoCaptionAndHidesItsAboutPanel) {
  const DialogTemplate& start = Template("MOXABOUT");
  EXPECT_EQ(start.width, 245);
  // The full height, About panel included: the collapsed dialog ends at 218, 50 units higher.
  EXPECT_EQ(start.height, 268);
  EXPECT_EQ(start.style, DialogStyle::AtScreenOrigin);
  for (const int id : {1065, 1066}) EXPECT_TRUE(Hidden(*Control(start, id))) << id;
  // Numbers 1 and 2 mean something else here than in the analysis dialogs: 1 is Exit and 2 opens
  // the About panel, where FUNSIMP and FUNPAR use 1 for Draw and 2 for Exit.
  for (const int id : {1072, 1073, 1000, 1001, 1002, 1, 2})
    EXPECT_FALSE(Hidden(*Control(start, id)));
  EXPECT_STREQ(Control(start, 1072)->text, "Curvimo");
  EXPECT_STREQ(Control(start, 1)->text, "Exit");
  EXPECT_STREQ(Control(start, 2)->text, "About >>");
  // The group's top edge is where the collapsed dialog ends.
  EXPECT_EQ(Control(start, 1065)->y, 218);
  for (const int id : {1000, 1065})
    EXPECT_TRUE(HasFlag(Control(start, id)->flags, ControlFlag::TitleCentred)) << id;
}

// The texts the notices show and that nothing else writes.
TEST(DialogTemplates, FixedTextsAreExact) {
  struct Text {
    const char* dialog;
    int index;  // position in template order, for controls numbered -1
    const char* text;
  };
  // Indexes count from 0, so inserting or moving a control ahead of one of these shifts the
  // position and the row must follow. Blanks count too, including the trailing ones.
  const Text texts[] = {
      {"BECARE", 2, "Be accurate, please..."},
      {"LIMITS", 3, "x_left < x_right"},
      {"PLIMITS", 3, "p_step is not equal to 0.0"},
      {"SETDELAY", 3, "Old delay value  =  "},
      {"SETYSCALE", 2, "Some advices for you..."},
      {"SUPPFUNS", 11, "(*)   (+)   (-)   (/)   (^) "},
  };
  for (const Text& text : texts) {
    const DialogTemplate& dialog = Template(text.dialog);
    // Fatal, so the indexing below cannot run past the end of the list.
    ASSERT_LT(text.index, static_cast<int>(dialog.controls.size()));
    EXPECT_STREQ(dialog.controls[text.index].text, text.text) << text.dialog;
  }
  const std::string remark = Template("SETYSCALE").controls[5].text;
  // rfind with start position 0 can match only at the very beginning, so a result of 0 means
  // "starts with".
  EXPECT_EQ(remark.rfind("Remark#1. The program always tests input functions on existence of "
                         "various problems within selected interval [x_left,x_right]",
                         0),
            0u);
  // 125 is the length of the opening checked above, so at least one more character has to follow
  // it.
  EXPECT_GT(remark.size(), 125u) << "the remark goes on after the interval";
  EXPECT_STRNE(Control(Template("SUPPFUNS"), 1083)->text, "");
  EXPECT_STRNE(Control(Template("FUNSIMP"), 1105)->text, "");
}

// Each method details dialog lists its parameters by name, in order.
TEST(DialogTemplates, MethodDetailsListTheirParameters) {
  struct Details {
    const char* name;
    std::vector<std::string> parameters;
  };
  const Details details[] = {
      {"DETDZBREN", {"ERRABS -", "ERRREL -", "A -", "B -", "MAXFN -"}},
      {"DETDZREAL", {"ERRABS -", "ERRREL -", "ITMAX -"}},
      {"DETDQDAG", {"ERRABS -", "ERRREL -", "A -", "B -"}},
      {"DETDQDAGP", {"ERRABS -", "ERRREL -", "A -", "B -"}},
  };
  for (const Details& detail : details) {
    SCOPED_TRACE(detail.name);
    std::vector<std::string> names;
    std::vector<std::string> groups;
    for (const ControlTemplate& control : Template(detail.name).controls) {
      const std::string text = control.text;
      // A parameter's label is recognised by its ending " -", as in "MAXFN -"; the size test
      // leaves out a text that is nothing but that ending.
      if (text.size() > 2 && text.ends_with(" -")) names.push_back(text);
      if (control.kind == ControlKind::GroupBox) groups.push_back(text);
      if (control.id != 1) {
        EXPECT_EQ(control.id, -1);
      }
    }
    // Vectors compare element by element, so a wrong order fails as much as a missing or extra
    // name.
    EXPECT_EQ(names, detail.parameters);
    // at() throws when a group box is missing, which googletest reports as a failure, whereas []
    // would read past the end.
    EXPECT_EQ(groups.at(0), "Purpose");
    EXPECT_EQ(groups.at(1), "Parameters");
  }
}

}  // namespace
