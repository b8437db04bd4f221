// The member tables of the analysis dialogs' control groups.
#include "dialogs/control_groups.h"

#include <array>

#include "analysis/method_parameters.h"

namespace dialogs {
namespace {

constexpr MemberRole P = MemberRole::Plain;
constexpr MemberRole M = MemberRole::Marker;
constexpr MemberRole L = MemberRole::Limit;

constexpr std::array<GroupMember, 8> kAbscissa{{{ctl::AbscissaGroup, P},
                                                {ctl::LeftLabel, P},
                                                {ctl::LeftField, P},
                                                {ctl::RightLabel, P},
                                                {ctl::RightField, P},
                                                {ctl::AbscissaReady, P},
                                                {ctl::AbscissaDetails, P},
                                                {ctl::AbscissaMarker, M}}};

constexpr std::array<GroupMember, 12> kParameters{{{ctl::ParameterGroup, P},
                                                   {ctl::PInitLabel, P},
                                                   {ctl::PInitField, P},
                                                   {ctl::PLastLabel, P},
                                                   {ctl::PLastField, P},
                                                   {ctl::PStepLabel, P},
                                                   {ctl::PStepField, P},
                                                   {ctl::ParameterReady, P},
                                                   {ctl::ParameterDetails, P},
                                                   {ctl::ParameterMarker, M},
                                                   {ctl::AutomaticRefresh, P},
                                                   {ctl::StepByStep, P}}};

constexpr std::array<GroupMember, 9> kOrdinate{{{ctl::OrdinateGroup, P},
                                                {ctl::Manual, P},
                                                {ctl::AutoDetection, P},
                                                {ctl::OrdinateDetails, P},
                                                {ctl::YminLabel, L},
                                                {ctl::YminField, L},
                                                {ctl::YmaxLabel, L},
                                                {ctl::YmaxField, L},
                                                {ctl::OrdinateMarker, M}}};

constexpr std::array<GroupMember, 4> kCheck{
    {{ctl::CheckGroup, P}, {ctl::Integral, P}, {ctl::Zero, P}, {ctl::CheckMarker, M}}};

constexpr std::array<GroupMember, 3> kResults{
    {{ctl::ResultsGroup, P}, {ctl::MessageLine1, P}, {ctl::MessageLine2, P}}};

constexpr std::array<GroupMember, 4> kPictureAreaSingle{
    {{ctl::RangeLow, P}, {ctl::RangeHigh, P}, {ctl::NewFunction, P}, {ctl::PictureFrame, P}}};

constexpr std::array<GroupMember, 5> kPictureAreaFamily{{{ctl::RangeLow, P},
                                                         {ctl::RangeHigh, P},
                                                         {ctl::NewFunction, P},
                                                         {ctl::PictureFrame, P},
                                                         {ctl::Parameter, P}}};

constexpr std::array<GroupMember, 8> kMethodSelection{{{ctl::MethodGroup, P},
                                                       {ctl::MethodProgramHeader, P},
                                                       {ctl::MethodDescriptionHeader, P},
                                                       {ctl::MethodDescription, P},
                                                       {ctl::MethodNote, P},
                                                       {ctl::MethodList, P},
                                                       {ctl::MethodReady, P},
                                                       {ctl::MethodAbort, P}}};

constexpr std::array<GroupMember, 18> kZeroFinding{{{ctl::ZeroGroup, P},
                                                    {ctl::ZeroErrAbsLabel, P},
                                                    {ctl::ZeroErrAbs, P},
                                                    {ctl::ZeroErrRelLabel, P},
                                                    {ctl::ZeroErrRel, P},
                                                    {ctl::ZeroLimitLabel, P},
                                                    {ctl::ZeroLimit, P},
                                                    {ctl::ZeroLeftLabel, P},
                                                    {ctl::ZeroLeft, P},
                                                    {ctl::ZeroRightLabel, P},
                                                    {ctl::ZeroRight, P},
                                                    {ctl::ZeroLeftValue, P},
                                                    {ctl::ZeroRightValue, P},
                                                    {ctl::ZeroStart, P},
                                                    {ctl::ZeroDetails, P},
                                                    {ctl::ZeroLine1, P},
                                                    {ctl::ZeroLine2, P},
                                                    {ctl::ZeroCancel, P}}};

constexpr std::array<GroupMember, 17> kIntegration{{{ctl::IntegralGroup, P},
                                                    {ctl::IntegralErrAbsLabel, P},
                                                    {ctl::IntegralErrAbs, P},
                                                    {ctl::IntegralErrRelLabel, P},
                                                    {ctl::IntegralErrRel, P},
                                                    {ctl::IruleLabel, P},
                                                    {ctl::Irule, P},
                                                    {ctl::IntegralLeftLabel, P},
                                                    {ctl::IntegralLeft, P},
                                                    {ctl::IntegralRightLabel, P},
                                                    {ctl::IntegralRight, P},
                                                    {ctl::SingularityProperties, P},
                                                    {ctl::IntegralStart, P},
                                                    {ctl::IntegralDetails, P},
                                                    {ctl::IntegralLine1, P},
                                                    {ctl::IntegralLine2, P},
                                                    {ctl::IntegralCancel, P}}};

// The integration group box and the singularity group's frame and texts, the singular points'
// labels then their fields, and the buttons.
constexpr std::size_t kSingularityMembers = 8 + 2 * analysis::kMaxSingularPoints;
constexpr std::array<GroupMember, kSingularityMembers> MakeSingularity() {
  std::array<GroupMember, kSingularityMembers> members{};
  std::size_t i = 0;
  for (int control : {ctl::IntegralGroup, ctl::SingularityGroup, ctl::SingularCountPrompt,
                      ctl::SingularCountMaximum, ctl::SingularCountLabel, ctl::SingularCount}) {
    members[i++] = {control, P};
  }
  for (int k = 1; k <= analysis::kMaxSingularPoints; ++k) members[i++] = {ctl::SingularLabel(k), P};
  for (int k = 1; k <= analysis::kMaxSingularPoints; ++k) members[i++] = {ctl::SingularField(k), P};
  members[i++] = {ctl::SingularityCancel, P};
  members[i++] = {ctl::SingularityOk, P};
  return members;
}
constexpr std::array<GroupMember, kSingularityMembers> kSingularity = MakeSingularity();

}  // namespace

std::span<const GroupMember> GroupMembers(AnalysisDialog dialog, ControlGroup group) {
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
  return {};
}

}  // namespace dialogs
