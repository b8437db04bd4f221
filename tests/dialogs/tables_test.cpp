// The analysis dialogs' group tables, the status colour table and the help texts.
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/control_groups.h"
#include "dialogs/help_tables.h"
#include "dialogs/static_text_colours.h"
#include "interpreter/compiled_formula.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"

namespace {

using dialogs::AnalysisDialog;
using dialogs::Background;
using dialogs::ControlGroup;
using dialogs::LineState;
using dialogs::MemberRole;
using dialogs::StaticColours;
using dialogs::TextColour;

std::vector<int> Controls(AnalysisDialog dialog, ControlGroup group) {
  std::vector<int> controls;
  for (const auto& member : dialogs::GroupMembers(dialog, group))
    controls.push_back(member.control);
  return controls;
}

TEST(ControlGroups, MembersInShowingOrder) {
  const auto S = AnalysisDialog::Funsimp;
  const auto F = AnalysisDialog::Funpar;
  EXPECT_EQ(Controls(F, ControlGroup::Parameters),
            (std::vector<int>{5, 1042, 6, 1043, 7, 1045, 1037, 1038, 1039, 8, 1041, 1044}));
  EXPECT_EQ(Controls(S, ControlGroup::Ordinate),
            (std::vector<int>{1101, 1020, 1010, 1059, 1035, 1025, 1036, 1026, 1027}));
  EXPECT_EQ(Controls(S, ControlGroup::PictureArea), (std::vector<int>{1013, 1014, 3, 1052}));
  EXPECT_EQ(Controls(F, ControlGroup::PictureArea), (std::vector<int>{1013, 1014, 3, 1052, 1048}));
  const auto singularity = Controls(S, ControlGroup::Singularity);
  ASSERT_EQ(singularity.size(), 28u);
  EXPECT_EQ(singularity.front(), 1126);
  EXPECT_EQ(singularity[6], 1145);
  EXPECT_EQ(singularity[15], 1163);
  EXPECT_EQ(singularity[16], 1146);
  EXPECT_EQ(singularity[25], 1164);
  EXPECT_EQ(singularity.back(), 1142);
}

TEST(ControlGroups, EachDialogHasOnlyItsOwnGroups) {
  for (auto group : {ControlGroup::Check, ControlGroup::MethodSelection, ControlGroup::ZeroFinding,
                     ControlGroup::Integration, ControlGroup::Singularity}) {
    EXPECT_TRUE(dialogs::GroupMembers(AnalysisDialog::Funpar, group).empty());
    EXPECT_FALSE(dialogs::GroupMembers(AnalysisDialog::Funsimp, group).empty());
  }
  EXPECT_TRUE(dialogs::GroupMembers(AnalysisDialog::Funsimp, ControlGroup::Parameters).empty());
}

TEST(ControlGroups, MarkersAndLimitsAreTagged) {
  struct Case {
    AnalysisDialog dialog;
    ControlGroup group;
    std::set<int> markers, limits;
  };
  const Case cases[] = {
      {AnalysisDialog::Funsimp, ControlGroup::Abscissa, {1019}, {}},
      {AnalysisDialog::Funpar, ControlGroup::Parameters, {8}, {}},
      {AnalysisDialog::Funsimp, ControlGroup::Ordinate, {1027}, {1035, 1025, 1036, 1026}},
      {AnalysisDialog::Funsimp, ControlGroup::Check, {1047}, {}},
      {AnalysisDialog::Funsimp, ControlGroup::Results, {}, {}},
  };
  for (const Case& c : cases) {
    std::set<int> markers, limits;
    for (const auto& m : dialogs::GroupMembers(c.dialog, c.group)) {
      if (m.role == MemberRole::Marker) markers.insert(m.control);
      if (m.role == MemberRole::Limit) limits.insert(m.control);
    }
    EXPECT_EQ(markers, c.markers);
    EXPECT_EQ(limits, c.limits);
  }
}

bool Same(const std::optional<StaticColours>& a, const std::optional<StaticColours>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->text == b->text && a->background == b->background;
}

TEST(StatusColours, WholeTable) {
  const StaticColours whiteDark{TextColour::White, Background::DarkGray};
  const StaticColours blackLight{TextColour::Black, Background::LightGray};
  const StaticColours redBlack{TextColour::Red, Background::Black};
  const StaticColours whiteBlack{TextColour::White, Background::Black};
  const StaticColours blackWhite{TextColour::Black, Background::White};
  const std::optional<StaticColours> none;
  auto lines = [](LineState s) { return dialogs::StageLines{s, s, s}; };
  struct Case {
    int control;
    LineState state;
    int status;
    std::optional<StaticColours> expected;
  };
  const Case cases[] = {
      {1022, LineState::Idle, 0, none},           {1022, LineState::Working, 0, whiteDark},
      {1022, LineState::Accepted, 0, blackLight}, {1022, LineState::Rejected, 0, none},
      {1023, LineState::Idle, 5, none},           {1023, LineState::Working, 5, whiteDark},
      {1023, LineState::Accepted, 0, blackLight}, {1023, LineState::Rejected, 0, redBlack},
      {1040, LineState::Working, 0, whiteDark},   {1040, LineState::Rejected, 0, redBlack},
      {1102, LineState::Idle, -3, blackLight},    {1102, LineState::Idle, 1, blackLight},
      {1102, LineState::Idle, 2, redBlack},       {1102, LineState::Idle, 23, redBlack},
      {1017, LineState::Idle, 7, whiteBlack},     {1018, LineState::Idle, 0, whiteBlack},
      {1086, LineState::Idle, 0, whiteBlack},     {1087, LineState::Idle, 0, whiteBlack},
      {1085, LineState::Idle, 3, blackWhite},     {1114, LineState::Idle, 3, blackWhite},
      {1113, LineState::Idle, 0, blackWhite},     {1113, LineState::Idle, -1, redBlack},
      {1139, LineState::Idle, 23, redBlack},      {1140, LineState::Idle, 0, blackWhite},
      {1049, LineState::Working, 0, none},        {1029, LineState::Idle, 0, none},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Same(dialogs::StatusColours(c.control, lines(c.state), c.status), c.expected))
        << "control " << c.control << " state " << int(c.state) << " status " << c.status;
  }
}

TEST(StatusColours, EachLineFollowsItsOwnState) {
  const dialogs::StageLines lines{LineState::Accepted, LineState::Rejected, LineState::Working};
  EXPECT_EQ(dialogs::StatusColours(1022, lines, 0)->text, TextColour::Black);
  EXPECT_EQ(dialogs::StatusColours(1023, lines, 0)->text, TextColour::Red);
  EXPECT_EQ(dialogs::StatusColours(1040, lines, 0)->text, TextColour::White);
}

TEST(HelpTables, FilledAtStartUp) {
  dialogs::ResetHelpTables();
  EXPECT_TRUE(dialogs::functionHelp[0].listText.empty());
  dialogs::FillFunctionHelp();
  dialogs::FillMethodDescriptions();
  EXPECT_EQ(dialogs::functionHelp[2].listText, "ln");
  EXPECT_EQ(dialogs::functionHelp[2].routineName, "dlog(x)");
  EXPECT_EQ(dialogs::functionHelp[3].description.back(), ' ');
  EXPECT_EQ(dialogs::functionHelp[9].description.back(), ' ');
  EXPECT_NE(dialogs::functionHelp[11].description.find("\xB1pi/2"), std::string::npos);
  for (const auto& entry : dialogs::functionHelp) {
    EXPECT_LE(entry.description.size(), 260u);
    EXPECT_LE(entry.routineName.size(), 20u);
    const std::string name = entry.listText == "ln" ? "log" : entry.listText;
    EXPECT_EQ(entry.routineName, "d" + name + "(x)");
  }
  // One row per function of the interpreter, in the order of its numbers.
  interpreter::InitInterpreter();
  for (int k = 0; k < interpreter::kFunctionCount; ++k) {
    const std::string& name = dialogs::functionHelp[k].listText;
    interpreter::PrepareFormulaText(name + "(x)", "x");
    EXPECT_EQ(interpreter::ProgramStatus, 0) << name;
    EXPECT_EQ(
        std::string(interpreter::CompiledFormula.code, interpreter::CompiledFormula.codeLength),
        "VxF" + std::string(1, static_cast<char>(k)))
        << name;
  }
  EXPECT_EQ(dialogs::MethodDescription(true, 2),
            " Finds a zero of a real function using Muller's method");
  EXPECT_EQ(dialogs::MethodDescription(false, 1),
            " Integrates a function using globally adaptive scheme based on Gauss-Kronrod rules");
}

}  // namespace
