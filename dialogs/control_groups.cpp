// The member tables of the analysis dialogs' control groups.
#include "dialogs/control_groups.h"

#include <array>

#include "analysis/method_parameters.h"

namespace dialogs {
namespace {

// Holds, for each control group, a constant table of its controls with a role each, and
// GroupMembers picks the table for a dialog and a group. The table order is the order in which the
// controls are shown or hidden. The roles tell whoever walks a table which members need a
// condition: markers can be suppressed, and limits depend on manual scaling. The expression stage,
// Draw and Exit are in no table, so showing or hiding a group does not touch them.
constexpr MemberRole P = MemberRole::Plain;
constexpr MemberRole M = MemberRole::Marker;
constexpr MemberRole L = MemberRole::Limit;

// The size in each table's type has to match its rows. Too many rows do not compile, but too few
// do, and the rest is filled with control 0 in the Plain role.
constexpr std::array<GroupMember, 8> kAbscissa{{{controls::AbscissaGroup, P},
                                                {controls::LeftLabel, P},
                                                {controls::LeftField, P},
                                                {controls::RightLabel, P},
                                                {controls::RightField, P},
                                                {controls::AbscissaReady, P},
                                                {controls::AbscissaDetails, P},
                                                {controls::AbscissaMarker, M}}};

// SetDelay belongs to this stage but is left out, because it is visible only with automatic
// refresh; SetSweepMode and AcceptParameters show and hide it themselves. The two refresh choices
// stand after the marker, so the marker is not the last row here as it is in the other stage
// tables.
constexpr std::array<GroupMember, 12> kParameters{{{controls::ParameterGroup, P},
                                                   {controls::PInitLabel, P},
                                                   {controls::PInitField, P},
                                                   {controls::PLastLabel, P},
                                                   {controls::PLastField, P},
                                                   {controls::PStepLabel, P},
                                                   {controls::PStepField, P},
                                                   {controls::ParameterReady, P},
                                                   {controls::ParameterDetails, P},
                                                   {controls::ParameterMarker, M},
                                                   {controls::AutomaticRefresh, P},
                                                   {controls::StepByStep, P}}};

// Labels and fields of both limits carry the Limit role, so that no label is left without its
// field under automatic detection. Manual and AutoDetection are Plain, since the user needs them
// in either state to switch back.
constexpr std::array<GroupMember, 9> kOrdinate{{{controls::OrdinateGroup, P},
                                                {controls::Manual, P},
                                                {controls::AutoDetection, P},
                                                {controls::OrdinateDetails, P},
                                                {controls::YminLabel, L},
                                                {controls::YminField, L},
                                                {controls::YmaxLabel, L},
                                                {controls::YmaxField, L},
                                                {controls::OrdinateMarker, M}}};

// Has no row for a Ready button: Integral and Zero act as soon as they are clicked.
constexpr std::array<GroupMember, 4> kCheck{{{controls::CheckGroup, P},
                                             {controls::Integral, P},
                                             {controls::Zero, P},
                                             {controls::CheckMarker, M}}};

// None of the tables from here on has a Marker or Limit member, so neither markersSuppressed nor
// the scaling choice affects these groups through a role.
constexpr std::array<GroupMember, 3> kResults{
    {{controls::ResultsGroup, P}, {controls::MessageLine1, P}, {controls::MessageLine2, P}}};

constexpr std::array<GroupMember, 4> kPictureAreaSingle{{{controls::RangeLow, P},
                                                         {controls::RangeHigh, P},
                                                         {controls::NewFunction, P},
                                                         {controls::PictureFrame, P}}};

// The single-function rows with the parameter readout added at the end; a control added to the
// picture area of both dialogs has to go into both tables.
constexpr std::array<GroupMember, 5> kPictureAreaFamily{{{controls::RangeLow, P},
                                                         {controls::RangeHigh, P},
                                                         {controls::NewFunction, P},
                                                         {controls::PictureFrame, P},
                                                         {controls::Parameter, P}}};

// MethodReady and MethodAbort are members, so the choice can be confirmed or left only while the
// list is visible.
constexpr std::array<GroupMember, 8> kMethodSelection{{{controls::MethodGroup, P},
                                                       {controls::MethodProgramHeader, P},
                                                       {controls::MethodDescriptionHeader, P},
                                                       {controls::MethodDescription, P},
                                                       {controls::MethodNote, P},
                                                       {controls::MethodList, P},
                                                       {controls::MethodReady, P},
                                                       {controls::MethodAbort, P}}};

// The five input fields (ErrAbs, ErrRel, Limit, Left and Right) also have rows in kEnterButtons
// that lead to ZeroStart. A field added only here would be shown, but Enter in it would go to the
// default button.
constexpr std::array<GroupMember, 18> kZeroFinding{{{controls::ZeroGroup, P},
                                                    {controls::ZeroErrAbsLabel, P},
                                                    {controls::ZeroErrAbs, P},
                                                    {controls::ZeroErrRelLabel, P},
                                                    {controls::ZeroErrRel, P},
                                                    {controls::ZeroLimitLabel, P},
                                                    {controls::ZeroLimit, P},
                                                    {controls::ZeroLeftLabel, P},
                                                    {controls::ZeroLeft, P},
                                                    {controls::ZeroRightLabel, P},
                                                    {controls::ZeroRight, P},
                                                    {controls::ZeroLeftValue, P},
                                                    {controls::ZeroRightValue, P},
                                                    {controls::ZeroStart, P},
                                                    {controls::ZeroDetails, P},
                                                    {controls::ZeroLine1, P},
                                                    {controls::ZeroLine2, P},
                                                    {controls::ZeroCancel, P}}};

// As with zero finding, each input field has a row in kEnterButtons, here leading to
// IntegralStart. The two result lines are members as well and disappear with the group.
constexpr std::array<GroupMember, 17> kIntegration{{{controls::IntegralGroup, P},
                                                    {controls::IntegralErrAbsLabel, P},
                                                    {controls::IntegralErrAbs, P},
                                                    {controls::IntegralErrRelLabel, P},
                                                    {controls::IntegralErrRel, P},
                                                    {controls::IruleLabel, P},
                                                    {controls::Irule, P},
                                                    {controls::IntegralLeftLabel, P},
                                                    {controls::IntegralLeft, P},
                                                    {controls::IntegralRightLabel, P},
                                                    {controls::IntegralRight, P},
                                                    {controls::SingularityProperties, P},
                                                    {controls::IntegralStart, P},
                                                    {controls::IntegralDetails, P},
                                                    {controls::IntegralLine1, P},
                                                    {controls::IntegralLine2, P},
                                                    {controls::IntegralCancel, P}}};

// The singularity group's frame and texts, the singular points' labels then their fields, and
// the buttons. The integration group's box is not among them: its caption would stand over this
// group's own.
constexpr std::size_t kSingularityMembers = 7 + 2 * analysis::kMaxSingularPoints;
// Fills the table by a running index, since its length follows kMaxSingularPoints. With a maximum
// of 5 there would be 7 + 2 * 5 = 17 rows: the frame and texts with the count field at 0 to 4,
// labels at 5 to 9, point fields at 10 to 14 and the buttons at 15 and 16.
constexpr std::array<GroupMember, kSingularityMembers> MakeSingularity() {
  std::array<GroupMember, kSingularityMembers> members{};
  std::size_t i = 0;
  for (int control :
       {controls::SingularityGroup, controls::SingularCountPrompt, controls::SingularCountMaximum,
        controls::SingularCountLabel, controls::SingularCount}) {
    members[i++] = {control, P};
  }
  // Singular points are numbered from 1, so the maximum itself is included in both loops.
  for (int k = 1; k <= analysis::kMaxSingularPoints; ++k)
    members[i++] = {controls::SingularLabel(k), P};
  for (int k = 1; k <= analysis::kMaxSingularPoints; ++k)
    members[i++] = {controls::SingularField(k), P};
  members[i++] = {controls::SingularityCancel, P};
  members[i++] = {controls::SingularityOk, P};
  return members;
}
// Built during compilation, so a row written past the end stops the build. A row too few is not
// noticed and leaves a control 0 at the end; the 7 in kSingularityMembers counts the five fixed
// controls and the two buttons and has to change with them.
constexpr std::array<GroupMember, kSingularityMembers> kSingularity = MakeSingularity();

}  // namespace

// The span points into the constant tables above, so it stays valid for the whole run and the
// caller need not copy it.
std::span<const GroupMember> GroupMembers(AnalysisDialog dialog, ControlGroup group) {
  const bool single = dialog == AnalysisDialog::Funsimp;
  switch (group) {
    case ControlGroup::Abscissa:
      return kAbscissa;
    case ControlGroup::Parameters:
      // A group the dialog lacks gives an empty span, so a loop over the members does nothing and
      // callers need not ask for the dialog's kind first.
      return single ? std::span<const GroupMember>{} : kParameters;
    case ControlGroup::Ordinate:
      return kOrdinate;
    case ControlGroup::Check:
      return single ? kCheck : std::span<const GroupMember>{};
    case ControlGroup::Results:
      return kResults;
    case ControlGroup::PictureArea:
      // The explicit span is needed because the two arrays have 4 and 5 elements and so are
      // different types; the conditional operator needs one side to be a span for the other to
      // convert to.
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
  // Reached only by a value outside the enumeration. With no default case above, the compiler can
  // warn when a new group has no table.
  return {};
}

}  // namespace dialogs
