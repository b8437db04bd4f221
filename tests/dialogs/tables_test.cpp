// The analysis dialogs' group tables and static text colours held against the dialog
// templates, and the help texts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/stage_rules.h"
#include "dialogs/colour_request.h"
#include "dialogs/control_groups.h"
#include "dialogs/help_tables.h"
#include "dialogs/static_text_colours.h"
#include "interpreter/compiled_formula.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"
#include "resources/dialog_templates.h"

namespace {

using dialogs::AnalysisDialog;
using dialogs::ControlGroup;
using dialogs::GroupMember;
using dialogs::LineState;
using dialogs::MemberRole;
using dialogs::StageLines;
using dialogs::StaticColours;
using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

constexpr AnalysisDialog kDialogs[] = {AnalysisDialog::Funsimp, AnalysisDialog::Funpar};

constexpr ControlGroup kAllGroups[] = {ControlGroup::Abscissa,        ControlGroup::Parameters,
                                       ControlGroup::Ordinate,        ControlGroup::Check,
                                       ControlGroup::Results,         ControlGroup::PictureArea,
                                       ControlGroup::MethodSelection, ControlGroup::ZeroFinding,
                                       ControlGroup::Integration,     ControlGroup::Singularity};

const DialogTemplate& TemplateOf(AnalysisDialog dialog) {
  const char* name = dialog == AnalysisDialog::Funpar ? "FUNPAR" : "FUNSIMP";
  const DialogTemplate* found = resources::FindDialogTemplate(name);
  if (found == nullptr) {
    ADD_FAILURE() << "no template " << name;
    static const DialogTemplate empty{};
    return empty;
  }
  return *found;
}

// A control's place in dialog units, right and bottom excluded.
struct Place {
  int left, top, right, bottom;
};

Place PlaceOf(const ControlTemplate& control) {
  return {control.x, control.y, control.x + control.width, control.y + control.height};
}

bool Inside(const Place& inner, const Place& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Overlap(const Place& a, const Place& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool IsStaticText(ControlKind kind) {
  return kind == ControlKind::LeftText || kind == ControlKind::RightText ||
         kind == ControlKind::CentredText;
}

// The group's members with their template rows; a member the template lacks is left out (the
// first test names it).
struct PlacedMember {
  GroupMember member;
  const ControlTemplate* control;
};

std::vector<PlacedMember> Placed(AnalysisDialog dialog, ControlGroup group) {
  std::vector<PlacedMember> placed;
  for (const GroupMember& member : dialogs::GroupMembers(dialog, group)) {
    const ControlTemplate* control = resources::FindControl(TemplateOf(dialog), member.control);
    if (control != nullptr) placed.push_back({member, control});
  }
  return placed;
}

// A group names controls of its own dialog, each once; the stage marker of a group is its
// bitmap, the image that suppressed markers leave alone, and nothing else is a marker.
TEST(ControlGroups, NameControlsOfTheirOwnDialogOnce) {
  for (const AnalysisDialog dialog : kDialogs) {
    const DialogTemplate& dialogTemplate = TemplateOf(dialog);
    for (const ControlGroup group : kAllGroups) {
      SCOPED_TRACE(testing::Message() << dialogTemplate.name << " group " << int(group));
      std::set<int> seen;
      for (const GroupMember& member : dialogs::GroupMembers(dialog, group)) {
        EXPECT_TRUE(seen.insert(member.control).second) << member.control << " named twice";
        const ControlTemplate* control = resources::FindControl(dialogTemplate, member.control);
        if (control == nullptr) {
          ADD_FAILURE() << member.control << " is no control of " << dialogTemplate.name;
          continue;
        }
        EXPECT_EQ(member.role == MemberRole::Marker, control->kind == ControlKind::Bitmap)
            << member.control;
      }
    }
  }
}

// Every control of a template is shown and hidden either by the groups or by the handlers on
// their own, never by both: a control in neither would never appear. The expression group
// (its box, what lies in it, its marker) is in no group: it is there from the start.
TEST(ControlGroups, EveryControlIsShownByTheGroupsOrOnItsOwn) {
  // Status lines when their stage has something to say, the pointer readouts with the picture,
  // Draw and Exit with each layout, Prev and Next in step mode, Set Delay in automatic mode,
  // "Insert values" once there is a count of singular points, the f'(x) readout while Show
  // derivative is checked.
  const std::set<int> onTheirOwn = {
      controls::AbscissaLine, controls::OrdinateLine, controls::ParameterLine, controls::CursorX,
      controls::CursorY,      controls::Draw,         controls::Exit,          controls::Prev,
      controls::Next,         controls::SetDelay,     controls::InsertValues,  controls::SlopeLabel,
      controls::SlopeReadout};
  for (const AnalysisDialog dialog : kDialogs) {
    const DialogTemplate& dialogTemplate = TemplateOf(dialog);
    SCOPED_TRACE(dialogTemplate.name);
    std::set<int> grouped;
    for (const ControlGroup group : kAllGroups) {
      for (const GroupMember& member : dialogs::GroupMembers(dialog, group)) {
        grouped.insert(member.control);
      }
    }
    const ControlTemplate* expression =
        resources::FindControl(dialogTemplate, controls::ExpressionGroup);
    ASSERT_NE(expression, nullptr);
    for (const ControlTemplate& control : dialogTemplate.controls) {
      const bool alone = onTheirOwn.contains(control.id) ||
                         control.id == controls::ExpressionMarker ||
                         Inside(PlaceOf(control), PlaceOf(*expression));
      const bool inGroup = grouped.contains(control.id);
      EXPECT_NE(inGroup, alone) << control.id << " \"" << control.text << "\" is "
                                << (inGroup ? "in a group and shown on its own" : "in no group");
    }
  }
}

// What a group shows lies in its frame: inside its group box, its stage marker beside the box
// at the box's height; the picture area, which has no box, in the picture frame's column.
TEST(ControlGroups, MembersLieInTheirGroupsFrame) {
  for (const AnalysisDialog dialog : kDialogs) {
    for (const ControlGroup group : kAllGroups) {
      const std::vector<PlacedMember> members = Placed(dialog, group);
      if (members.empty()) continue;
      SCOPED_TRACE(testing::Message() << TemplateOf(dialog).name << " group " << int(group));
      std::vector<Place> boxes;
      for (const PlacedMember& m : members) {
        if (m.control->kind == ControlKind::GroupBox) boxes.push_back(PlaceOf(*m.control));
      }
      if (boxes.empty()) {
        const auto frame = std::find_if(members.begin(), members.end(), [](const auto& m) {
          return m.member.control == controls::PictureFrame;
        });
        ASSERT_NE(frame, members.end()) << "neither a group box nor the picture frame";
        const Place column = PlaceOf(*frame->control);
        for (const PlacedMember& m : members) {
          const Place place = PlaceOf(*m.control);
          EXPECT_TRUE(place.left >= column.left && place.right <= column.right)
              << m.member.control << " outside the picture frame's column";
        }
        continue;
      }
      for (const PlacedMember& m : members) {
        const Place place = PlaceOf(*m.control);
        if (m.member.role != MemberRole::Marker) {
          EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                  [&](const Place& box) { return Inside(place, box); }))
              << m.member.control << " outside the group's box";
          continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << "a marker beside which box?";
        const Place& box = boxes.front();
        EXPECT_GE(place.left, box.right) << "marker " << m.member.control;
        EXPECT_TRUE(place.top >= box.top && place.bottom <= box.bottom)
            << "marker " << m.member.control << " not at its box's height";
      }
    }
  }
}

// Groups on the screen at the same time share no control and no place. Markers are left out:
// the full layout hides them and groups shown again beside a picture leave them alone, so
// they may lie where the picture frame is.
TEST(ControlGroups, GroupsShownTogetherKeepApart) {
  const std::vector<std::vector<ControlGroup>> layouts = {
      // The full layout once a picture is drawn.
      {ControlGroup::Abscissa, ControlGroup::Parameters, ControlGroup::Ordinate,
       ControlGroup::Check, ControlGroup::Results, ControlGroup::PictureArea},
      // A method group in place of the stages, beside the results and the picture.
      {ControlGroup::MethodSelection, ControlGroup::Results, ControlGroup::PictureArea},
      {ControlGroup::ZeroFinding, ControlGroup::Results, ControlGroup::PictureArea},
      {ControlGroup::Integration, ControlGroup::Results, ControlGroup::PictureArea},
      {ControlGroup::Singularity, ControlGroup::Results, ControlGroup::PictureArea},
  };
  for (const AnalysisDialog dialog : kDialogs) {
    for (const auto& layout : layouts) {
      for (std::size_t i = 0; i < layout.size(); ++i) {
        for (std::size_t j = i + 1; j < layout.size(); ++j) {
          for (const PlacedMember& a : Placed(dialog, layout[i])) {
            for (const PlacedMember& b : Placed(dialog, layout[j])) {
              if (a.member.role == MemberRole::Marker || b.member.role == MemberRole::Marker) {
                continue;
              }
              EXPECT_FALSE(a.member.control == b.member.control ||
                           Overlap(PlaceOf(*a.control), PlaceOf(*b.control)))
                  << TemplateOf(dialog).name << ": " << a.member.control << " of group "
                  << int(layout[i]) << " meets " << b.member.control << " of group "
                  << int(layout[j]);
            }
          }
        }
      }
    }
  }
}

// The limits, shown only with manual scaling, are the ordinate group's fields, each with the
// label just left of it on its row; no other group has limits.
TEST(ControlGroups, LimitsAreTheOrdinateFieldsWithTheirLabels) {
  for (const AnalysisDialog dialog : kDialogs) {
    for (const ControlGroup group : kAllGroups) {
      SCOPED_TRACE(testing::Message() << TemplateOf(dialog).name << " group " << int(group));
      const std::vector<PlacedMember> members = Placed(dialog, group);
      std::vector<const ControlTemplate*> fields, labels;
      for (const PlacedMember& m : members) {
        const bool limit = m.member.role == MemberRole::Limit;
        if (group != ControlGroup::Ordinate) {
          EXPECT_FALSE(limit) << m.member.control;
        } else if (m.control->kind == ControlKind::Edit) {
          EXPECT_TRUE(limit) << "field " << m.member.control << " shown with auto-detection";
          fields.push_back(m.control);
        } else if (limit) {
          EXPECT_TRUE(IsStaticText(m.control->kind)) << m.member.control;
          labels.push_back(m.control);
        }
      }
      if (group != ControlGroup::Ordinate) continue;
      EXPECT_EQ(fields.size(), 2u);
      EXPECT_EQ(labels.size(), fields.size());
      for (const ControlTemplate* label : labels) {
        EXPECT_TRUE(std::any_of(fields.begin(), fields.end(),
                                [label](const auto* field) {
                                  return field->x == label->x + label->width &&
                                         field->y == label->y && field->height == label->height;
                                }))
            << "label " << label->id << " labels no limit field";
      }
    }
  }
}

// The colour requests tried: every line state (the three lines alike) and these statuses.
constexpr LineState kStates[] = {LineState::Idle, LineState::Working, LineState::Accepted,
                                 LineState::Rejected};
constexpr std::int32_t kStatuses[] = {
    std::numeric_limits<std::int32_t>::min(), -3, -1, 0, 1, 2, 3, 5, 23,
    std::numeric_limits<std::int32_t>::max()};

StageLines AllLines(LineState state) {
  return {state, state, state};
}

// Two empty results are equal, and an empty one never equals a filled one. Only when both hold a
// value are they dereferenced and compared field by field, which needs no equality operator on
// StaticColours.
bool Same(const std::optional<StaticColours>& a, const std::optional<StaticColours>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->text == b->text && a->background == b->background;
}

// Every control number below 10000 that gets colours of its own for some request.
std::set<int> ColouredControls() {
  std::set<int> coloured;
  for (int control = -1; control < 10000; ++control) {
    for (const LineState state : kStates) {
      for (const std::int32_t status : kStatuses) {
        if (dialogs::StatusColours(control, AllLines(state), status)) coloured.insert(control);
      }
    }
  }
  return coloured;
}

// Colours go to static texts of the analysis dialogs only: a number that names none is a
// typing error whose text keeps the defaults. A text the family dialog lacks belongs to a
// method group, which that dialog does not have, so it never asks.
TEST(StatusColours, GoToStaticTextsOfTheAnalysisDialogs) {
  std::set<int> methodTexts;
  for (const ControlGroup group : {ControlGroup::MethodSelection, ControlGroup::ZeroFinding,
                                   ControlGroup::Integration, ControlGroup::Singularity}) {
    for (const GroupMember& member : dialogs::GroupMembers(AnalysisDialog::Funsimp, group)) {
      methodTexts.insert(member.control);
    }
  }
  const std::set<int> coloured = ColouredControls();
  for (const int stageLine : {controls::ExpressionLine, controls::AbscissaLine,
                              controls::ParameterLine, controls::OrdinateLine}) {
    EXPECT_TRUE(coloured.contains(stageLine)) << "status line " << stageLine;
  }
  for (const int control : coloured) {
    SCOPED_TRACE(control);
    const ControlTemplate* single = resources::FindControl(TemplateOf(kDialogs[0]), control);
    const ControlTemplate* family = resources::FindControl(TemplateOf(kDialogs[1]), control);
    EXPECT_TRUE(single != nullptr || family != nullptr) << "no such control";
    for (const ControlTemplate* found : {single, family}) {
      if (found != nullptr) {
        EXPECT_TRUE(IsStaticText(found->kind)) << "not a static text";
      }
    }
    if (family == nullptr) {
      EXPECT_TRUE(methodTexts.contains(control)) << "FUNPAR would ask";
    }
  }
}

// The relative luminance of a colour, from its sRGB channels.
double Luminance(platform::Colour colour) {
  const auto linear = [](std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

// Every coloured text is readable: drawn without a background of its own over a solid brush
// from which it stands out at least 4.5 : 1 in luminance, as small text needs.
TEST(StatusColours, TextStandsOutFromItsBackground) {
  for (const int control : ColouredControls()) {
    for (const LineState state : kStates) {
      for (const std::int32_t status : kStatuses) {
        const auto colours = dialogs::StatusColours(control, AllLines(state), status);
        if (!colours) continue;
        const platform::StaticTextColours shown = dialogs::ToPlatformColours(*colours);
        EXPECT_TRUE(shown.transparentText);
        EXPECT_EQ(shown.background.kind, platform::BrushKind::Solid);
        const double text = Luminance(shown.text), back = Luminance(shown.background.colour);
        EXPECT_GE((std::max(text, back) + 0.05) / (std::min(text, back) + 0.05), 4.5)
            << "control " << control << " state " << int(state) << " status " << status;
      }
    }
  }
}

// The stage lines' looks, one per state and the same for every stage: each line follows its own
// state alone, and working, accepted and rejected look different. The ordinate line follows
// ProgramStatus instead: accepted at 0, rejected for a refusal.
TEST(StatusColours, StageLinesShowTheirOwnStateAlike) {
  struct Line {
    int control;
    LineState StageLines::*state;
    bool mayReject;  // the expression line keeps its working look while it says why
  };
  const Line lines[] = {{controls::ExpressionLine, &StageLines::expression, false},
                        {controls::AbscissaLine, &StageLines::abscissa, true},
                        {controls::ParameterLine, &StageLines::parameter, true}};
  const auto working =
      dialogs::StatusColours(controls::AbscissaLine, AllLines(LineState::Working), 0);
  const auto accepted =
      dialogs::StatusColours(controls::AbscissaLine, AllLines(LineState::Accepted), 0);
  const auto rejected =
      dialogs::StatusColours(controls::AbscissaLine, AllLines(LineState::Rejected), 0);
  ASSERT_TRUE(working && accepted && rejected);
  EXPECT_FALSE(Same(working, accepted));
  EXPECT_FALSE(Same(working, rejected));
  EXPECT_FALSE(Same(accepted, rejected));
  for (const Line& line : lines) {
    SCOPED_TRACE(line.control);
    for (const LineState own : kStates) {
      StageLines alone;
      alone.*line.state = own;
      const auto expected = dialogs::StatusColours(line.control, alone, 0);
      const auto& look = own == LineState::Working    ? working
                         : own == LineState::Accepted ? accepted
                                                      : rejected;
      if (own != LineState::Idle && (own != LineState::Rejected || line.mayReject)) {
        EXPECT_TRUE(Same(expected, look)) << "state " << int(own);
      }
      // Whatever the other lines' states and the status.
      for (const LineState expression : kStates) {
        for (const LineState abscissa : kStates) {
          for (const LineState parameter : kStates) {
            const StageLines states{expression, abscissa, parameter};
            if (states.*line.state != own) continue;
            for (const std::int32_t status : kStatuses) {
              EXPECT_TRUE(Same(dialogs::StatusColours(line.control, states, status), expected))
                  << "lines " << int(expression) << int(abscissa) << int(parameter) << ", status "
                  << status;
            }
          }
        }
      }
    }
  }
  // The ordinate stage's own answers, from its rule: manual limits read or not, in order or not.
  struct Limits {
    analysis::FieldValue low, high;
  };
  const Limits limits[] = {{-2.0, 2.0},          {std::nullopt, 2.0},
                           {-2.0, std::nullopt}, {std::nullopt, std::nullopt},
                           {2.0, -2.0},          {1.0, 1.0}};
  for (const Limits& range : limits) {
    const std::int32_t code = analysis::AcceptOrdinateLimits(range.low, range.high);
    EXPECT_TRUE(Same(dialogs::StatusColours(controls::OrdinateLine, {}, code),
                     code == 0 ? accepted : rejected))
        << "ordinate code " << code;
  }
  plot::ResetAnalysisInputs();
}

// Texts other than the stage lines ignore the stage lines' states; those that follow
// ProgramStatus show a failure as a rejected stage line looks and never at status 0. A failed
// run says so on the zero's first line and on both of the integral's.
TEST(StatusColours, AFailureLooksLikeARejectedStage) {
  const auto rejected =
      dialogs::StatusColours(controls::AbscissaLine, AllLines(LineState::Rejected), 0);
  ASSERT_TRUE(rejected);
  for (const int line : {controls::ZeroLine1, controls::IntegralLine1, controls::IntegralLine2}) {
    for (const std::int32_t failure :
         {interpreter::status::kLibraryFailure, interpreter::status::kMathDomain}) {
      EXPECT_TRUE(Same(dialogs::StatusColours(line, {}, failure), rejected))
          << "line " << line << " status " << failure;
    }
  }
  for (const int control : ColouredControls()) {
    if (control == controls::ExpressionLine || control == controls::AbscissaLine ||
        control == controls::ParameterLine) {
      continue;
    }
    SCOPED_TRACE(control);
    const auto success = dialogs::StatusColours(control, {}, 0);
    EXPECT_FALSE(Same(success, rejected)) << "status 0 shown as a failure";
    for (const std::int32_t status : kStatuses) {
      const auto shown = dialogs::StatusColours(control, {}, status);
      EXPECT_TRUE(Same(shown, success) || Same(shown, rejected)) << "status " << status;
      for (const LineState state : kStates) {
        EXPECT_TRUE(Same(dialogs::StatusColours(control, AllLines(state), status), shown))
            << "follows the line state " << int(state) << " at status " << status;
      }
    }
  }
}

TEST(HelpTables, FilledAtStartUp) {
  // The tables are global, so they are emptied first; otherwise texts filled in earlier could hide
  // a fill function that does nothing.
  dialogs::ResetHelpTables();
  EXPECT_TRUE(dialogs::functionHelp[0].listText.empty());
  dialogs::FillFunctionHelp();
  dialogs::FillMethodDescriptions();
  EXPECT_EQ(dialogs::functionHelp[2].listText, "ln");
  EXPECT_EQ(dialogs::functionHelp[2].routineName, "dlog(x)");
  // The trailing blank belongs to the text, here and in row 9, so trimming the descriptions breaks
  // this test.
  EXPECT_EQ(dialogs::functionHelp[3].description.back(), ' ');
  EXPECT_EQ(dialogs::functionHelp[9].description.back(), ' ');
  // The sign before pi is the single byte 0xB1. The hex escape ends there because p is not a
  // hexadecimal digit.
  EXPECT_NE(dialogs::functionHelp[11].description.find("\xB1pi/2"), std::string::npos);
  for (const auto& entry : dialogs::functionHelp) {
    EXPECT_LE(entry.description.size(), 260u);
    EXPECT_LE(entry.routineName.size(), 20u);
    // The routine name is built from the list text, for example "sin" would give "dsin(x)". The
    // row "ln" is the exception, since its routine is "dlog(x)".
    const std::string name = entry.listText == "ln" ? "log" : entry.listText;
    EXPECT_EQ(entry.routineName, "d" + name + "(x)");
  }
  // One row per function of the interpreter, in the order of its numbers.
  interpreter::InitInterpreter();
  // Ties the row index to the interpreter's numbering: compiling the name in row k must yield
  // function number k. Reordering either side alone fails here.
  for (int k = 0; k < interpreter::kFunctionCount; ++k) {
    const std::string& name = dialogs::functionHelp[k].listText;
    // Each call replaces the global compiled formula and status, so both are checked before the
    // next name is compiled.
    interpreter::PrepareFormulaText(name + "(x)", "x");
    EXPECT_EQ(interpreter::ProgramStatus, 0) << name;
    // The expected code is V, x, F and one byte holding k, so row 2, "ln(x)", must end in byte 2.
    // The string is built with an explicit length because function number 0 is a zero byte, at
    // which a plain C string would stop.
    EXPECT_EQ(
        std::string(interpreter::CompiledFormula.code, interpreter::CompiledFormula.codeLength),
        "VxF" + std::string(1, static_cast<char>(k)))
        << name;
  }
  // The flag picks the kind of method, true for a zero finder here and false for an integrator
  // below. The leading blank is part of both texts.
  EXPECT_EQ(dialogs::MethodDescription(true, 2),
            " Finds a zero of a real function using Muller's method");
  EXPECT_EQ(dialogs::MethodDescription(false, 1),
            " Integrates a function using globally adaptive scheme based on Gauss-Kronrod rules");
}

}  // namespace
