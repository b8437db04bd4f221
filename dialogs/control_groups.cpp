// The member tables of the analysis dialogs' control groups.
#include "dialogs/control_groups.h"

#include <array>

namespace dialogs {
namespace {

// Fixed tables list which control numbers are shown and hidden together, in the order ShowGroup
// walks them. GroupMembers picks the table for a dialog and a group, or an empty span when the
// dialog has no such group. The role stored with each number decides the exceptions: a marker is
// skipped while markers are suppressed, and a limit appears only with manual scaling. The spans
// point into constants that live as long as the program, so callers may keep them.
constexpr MemberRole P = MemberRole::Plain;
constexpr MemberRole M = MemberRole::Marker;
constexpr MemberRole L = MemberRole::Limit;

// The array size must match the list. Too many entries do not compile, but too few leave trailing
// members with control 0 and the plain role.
constexpr std::array<GroupMember, 8> kAbscissa{
    {{1028, P}, {1029, P}, {1005, P}, {1051, P}, {1006, P}, {1007, P}, {1034, P}, {1019, M}}};

// The marker, 8, is not the last entry here; the role identifies it, not its place.
constexpr std::array<GroupMember, 12> kParameters{{{5, P},
                                                   {1042, P},
                                                   {6, P},
                                                   {1043, P},
                                                   {7, P},
                                                   {1045, P},
                                                   {1037, P},
                                                   {1038, P},
                                                   {1039, P},
                                                   {8, M},
                                                   {1041, P},
                                                   {1044, P}}};

// The four limit entries stay hidden with auto-detection even when the rest of the group is shown;
// hiding the group hides them too.
constexpr std::array<GroupMember, 9> kOrdinate{{{1101, P},
                                                {1020, P},
                                                {1010, P},
                                                {1059, P},
                                                {1035, L},
                                                {1025, L},
                                                {1036, L},
                                                {1026, L},
                                                {1027, M}}};

constexpr std::array<GroupMember, 4> kCheck{{{1046, P}, {1008, P}, {1009, P}, {1047, M}}};

// Without a marker or limit in the table, each of these controls simply follows the requested
// visibility.
constexpr std::array<GroupMember, 3> kResults{{{1011, P}, {1017, P}, {1018, P}}};

constexpr std::array<GroupMember, 4> kPictureAreaSingle{{{1013, P}, {1014, P}, {3, P}, {1052, P}}};

// The same four controls as in the single-function table plus 1048, so a change to the shared ones
// belongs in both tables.
constexpr std::array<GroupMember, 5> kPictureAreaFamily{
    {{1013, P}, {1014, P}, {3, P}, {1052, P}, {1048, P}}};

constexpr std::array<GroupMember, 8> kMethodSelection{
    {{1103, P}, {1086, P}, {1087, P}, {1085, P}, {1105, P}, {1084, P}, {1104, P}, {9, P}}};

// Holds every number from 1106 to 1123 once, but in display order, not sorted.
constexpr std::array<GroupMember, 18> kZeroFinding{{{1115, P},
                                                    {1116, P},
                                                    {1106, P},
                                                    {1117, P},
                                                    {1107, P},
                                                    {1118, P},
                                                    {1108, P},
                                                    {1119, P},
                                                    {1109, P},
                                                    {1121, P},
                                                    {1111, P},
                                                    {1120, P},
                                                    {1122, P},
                                                    {1110, P},
                                                    {1112, P},
                                                    {1113, P},
                                                    {1114, P},
                                                    {1123, P}}};

// Covers 1125 to 1141 once each. The group box 1126 is also a member of the singularity group, so
// when switching between the two, hide the old group before showing the new one; otherwise the box
// disappears.
constexpr std::array<GroupMember, 17> kIntegration{{{1126, P},
                                                    {1127, P},
                                                    {1131, P},
                                                    {1128, P},
                                                    {1132, P},
                                                    {1125, P},
                                                    {1133, P},
                                                    {1129, P},
                                                    {1134, P},
                                                    {1130, P},
                                                    {1135, P},
                                                    {1141, P},
                                                    {1136, P},
                                                    {1138, P},
                                                    {1139, P},
                                                    {1140, P},
                                                    {1137, P}}};

// The group box 1126 and the singular-point labels 1145, 1147, ... 1163 then their fields
// 1146, 1148, ... 1164, with the frame and texts before and the buttons after.
constexpr std::array<GroupMember, 28> MakeSingularity() {
  // The parts must add up to the array size: 6 + 10 + 10 + 2 = 28.
  std::array<GroupMember, 28> members{};
  std::size_t i = 0;
  for (int control : {1126, 1144, 1165, 1168, 1166, 1167}) members[i++] = {control, P};
  // Odd numbers first: k = 0 gives 1145 and k = 9 gives 1163. The next loop does the same for the
  // even ones, 1146 to 1164.
  for (int k = 0; k < 10; ++k) members[i++] = {1145 + 2 * k, P};
  for (int k = 0; k < 10; ++k) members[i++] = {1146 + 2 * k, P};
  members[i++] = {1143, P};
  members[i++] = {1142, P};
  return members;
}
// Built during compilation, so an index running past the end would be a compile error.
constexpr std::array<GroupMember, 28> kSingularity = MakeSingularity();

}  // namespace

std::span<const GroupMember> GroupMembers(AnalysisDialog dialog, ControlGroup group) {
  // Any value other than Funsimp is treated as the family dialog.
  const bool single = dialog == AnalysisDialog::Funsimp;
  switch (group) {
    case ControlGroup::Abscissa:
      return kAbscissa;
    case ControlGroup::Parameters:
      return single ? std::span<const GroupMember>{} : kParameters;
    case ControlGroup::Ordinate:
      return kOrdinate;
    case ControlGroup::Check:
      return single ? kCheck : std::span<const GroupMember>{};
    case ControlGroup::Results:
      return kResults;
    case ControlGroup::PictureArea:
      // The two arrays differ in size and so in type; turning one into a span gives the
      // conditional a common type.
      return single ? std::span<const GroupMember>(kPictureAreaSingle) : kPictureAreaFamily;
    case ControlGroup::MethodSelection:
      return single ? kMethodSelection : std::span<const GroupMember>{};
    case ControlGroup::ZeroFinding:
      return single ? kZeroFinding : std::span<const GroupMember>{};
    case ControlGroup::Integration:
      return single ? kIntegration : std::span<const GroupMember>{};
    case ControlGroup::Singularity:
      return single ? kSingularity : std::span<const GroupMember>{};
  }
  // Reached only for a value outside the enumeration, which then counts as a group without
  // members.
  return {};
}

}  // namespace dialogs
