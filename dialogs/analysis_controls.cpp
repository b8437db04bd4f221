// Collecting the analysis dialogs' controls, showing their groups and laying them out.
#include "dialogs/analysis_controls.h"

#include <array>

#include "analysis/method_parameters.h"
#include "analysis/result_texts.h"
#include "dialogs/method_state.h"
#include "dialogs/run_outcome_display.h"
#include "graph/graph_state.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"
#include "resources/dialog_templates.h"

namespace dialogs {

// Keeps, for each of the two analysis dialogs, the windows of its controls and the rectangles they
// had when collected, and uses them to fill, show, move and label the controls.
// CollectDialogControls has to run before the rest finds anything; most functions then work on the
// record that plot::analysisMode selects. Layouts are computed from the captured rectangles, not
// from present positions, so FitDialogToGroup can shrink a dialog and RestoreFullLayout can bring
// it back. ShowGroup sets the visibility of a group's members first and then applies the group's
// extra rule.
bool markersSuppressed = false;

namespace {

DialogControlsRecord simpleControls;
DialogControlsRecord familyControls;

// The rectangles a layout may need: group boxes, markers, Draw, Exit and the f'(x) readout.
constexpr std::array<std::int32_t, 14> kCapturedControls = {controls::ExpressionGroup,
                                                            controls::AbscissaGroup,
                                                            controls::ParameterGroup,
                                                            controls::OrdinateGroup,
                                                            controls::CheckGroup,
                                                            controls::ResultsGroup,
                                                            controls::ExpressionMarker,
                                                            controls::AbscissaMarker,
                                                            controls::ParameterMarker,
                                                            controls::OrdinateMarker,
                                                            controls::CheckMarker,
                                                            controls::Draw,
                                                            controls::Exit,
                                                            controls::SlopeReadout};

// The platform's rectangle with its last column and row in right and bottom.
platform::Rect Inclusive(const platform::Rect& r) {
  // A platform rectangle from left 10 to right 110 covers columns 10 to 109; stored as 10 and 109,
  // it gives RectWidth 109 - 10 + 1 = 100.
  return {r.left, r.top, r.right - 1, r.bottom - 1};
}

// Both corners are converted while still in the platform's form, and the last column and row are
// taken off once, at the end. The result is in the dialog's client coordinates, the ones PlaceAt
// needs to put a control back.
platform::Rect ClientRectOf(const platform::Dialog& dialog, const platform::Window& control) {
  const platform::Rect screen = control.WindowRect();
  const platform::Point topLeft = dialog.ScreenToClient({screen.left, screen.top});
  const platform::Point bottomRight = dialog.ScreenToClient({screen.right, screen.bottom});
  return Inclusive({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
}

// Only the size is taken from `sizeOf`; its position is ignored, so a control can move and keep
// its captured size.
void PlaceAt(platform::Window window, std::int32_t x, std::int32_t y,
             const platform::Rect& sizeOf) {
  window.SetPosition(x, y, RectWidth(sizeOf), RectHeight(sizeOf));
}

struct DefaultText {
  std::int32_t control;
  const char* single;  // nullptr: not in that dialog
  const char* family;
};

// The method groups' defaults are also what curvimo-cli takes for a missing option.
constexpr const char* kTolerance = analysis::kDefaultTolerance;
// The p fields have no text for the single function, and the tolerances, limit and rule none for
// the family; FillDefaults passes over those null entries.
constexpr DefaultText kDefaults[] = {
    {controls::ExpressionField, "sin(3.14*x)", "p*x^2"},
    {controls::LeftField, "-2.0", "-2.0"},
    {controls::RightField, "2.0", "2.0"},
    {controls::YminField, "-2.0", "-2.0"},
    {controls::YmaxField, "2.0", "2.0"},
    {controls::PInitField, nullptr, "0.0"},
    {controls::PLastField, nullptr, "10.0"},
    {controls::PStepField, nullptr, "1.0"},
    {controls::ZeroErrAbs, kTolerance, nullptr},
    {controls::ZeroErrRel, kTolerance, nullptr},
    {controls::ZeroLimit, analysis::kDefaultIterationLimit, nullptr},
    {controls::IntegralErrAbs, kTolerance, nullptr},
    {controls::IntegralErrRel, kTolerance, nullptr},
    {controls::Irule, analysis::kDefaultRule, nullptr},
};

void SetTexts(const DialogControlsRecord& controls, std::initializer_list<std::int32_t> ids,
              std::string_view text) {
  for (std::int32_t id : ids) controls.Item(id).SetText(text);
}

// What some groups do after their members were shown or hidden.
void ApplyExtraRule(ControlGroup group, bool visible, const DialogControlsRecord& controls) {
  switch (group) {
    case ControlGroup::Parameters: {
      // The sweep radio pair follows the sweep mode, whether the group is shown or hidden.
      const bool automatic = graph::GraphState.autoRefresh;
      controls.Item(controls::AutomaticRefresh).SetCheck(automatic);
      controls.Item(controls::StepByStep).SetCheck(!automatic);
      // `visible` plays no part here: the mode alone decides, and as this runs after ShowGroup's
      // loop it has the last word on the control.
      controls.Item(controls::SetDelay).Show(automatic);
      break;
    }
    case ControlGroup::ZeroFinding:
      // Done on hiding as well as on showing, so the group does not come back with the texts of an
      // earlier run.
      SetTexts(controls,
               {controls::ZeroLeft, controls::ZeroRight, controls::ZeroLeftValue,
                controls::ZeroRightValue},
               "");
      SetTexts(controls, {controls::ZeroLine1, controls::ZeroLine2},
               analysis::TextOf(analysis::ProductText::OneBlank));
      ForgetPointMarks();
      break;
    case ControlGroup::Integration:
      SetTexts(controls, {controls::IntegralLeft, controls::IntegralRight}, "");
      SetTexts(controls, {controls::IntegralLine1, controls::IntegralLine2},
               analysis::TextOf(analysis::ProductText::OneBlank));
      ForgetPointMarks();
      break;
    case ControlGroup::Singularity:
      // This only disables: with a count other than zero the button keeps the state it had.
      if (MethodParameters.singularCount == 0) controls.Item(controls::SingularityOk).Enable(false);
      break;
    case ControlGroup::PictureArea:
      // Hiding the picture closes the row whatever the derivative setting is. ShowSlopeRow does
      // nothing while the picture frame is hidden, so opening the row relies on the frame being
      // visible by now.
      ShowSlopeRow(visible && graph::GraphState.showDerivative);
      if (!visible) break;
      if (plot::AnalysisInputs.manualYScale) ShowRangeReadout();
      if (CurrentAnalysisDialog() == AnalysisDialog::Funpar) {
        ShowParameterReadout(plot::AnalysisInputs.p_init);
        if (!graph::GraphState.autoRefresh) {
          controls.Item(controls::Prev).Show(true);
          controls.Item(controls::Next).Show(true);
          // The readout has just been set to the initial p, so there is no earlier step to return
          // to.
          controls.Item(controls::Prev).Enable(false);
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace

// An id that was not collected gives an empty window instead of an error; CollectDialogControls
// tests for that before it captures a rectangle.
platform::Window DialogControlsRecord::Item(std::int32_t control) const {
  const auto found = windows.find(control);
  return found == windows.end() ? platform::Window{} : found->second;
}

// An id without a captured rectangle gives a default one. With zero edges RectWidth makes that 1,
// not 0, so the size does not tell that the capture is missing.
platform::Rect DialogControlsRecord::Captured(std::int32_t control) const {
  const auto found = captured.find(control);
  return found == captured.end() ? platform::Rect{} : found->second;
}

DialogControlsRecord& DialogControls(AnalysisDialog dialog) {
  return dialog == AnalysisDialog::Funpar ? familyControls : simpleControls;
}

// The mode lives in the plot module and is read afresh at each call, so changing it switches every
// function here that uses the current record.
AnalysisDialog CurrentAnalysisDialog() {
  return plot::analysisMode;
}

DialogControlsRecord& CurrentDialogControls() {
  return DialogControls(CurrentAnalysisDialog());
}

platform::Window Item(std::int32_t control) {
  return CurrentDialogControls().Item(control);
}

// Gives the caption as the template has it, even after SetText has changed the control's. The view
// refers to the template's own text, and an unknown id gives an empty view.
std::string_view TemplateCaption(std::int32_t control) {
  const char* name = CurrentAnalysisDialog() == AnalysisDialog::Funpar ? "FUNPAR" : "FUNSIMP";
  if (const platform::DialogTemplate* tmpl = resources::FindDialogTemplate(name)) {
    for (const platform::ControlTemplate& entry : tmpl->controls) {
      if (entry.id == control) return entry.text;
    }
  }
  return {};
}

// Meant for rectangles that went through Inclusive; one straight from the platform would come out
// a column too wide.
std::int32_t RectWidth(const platform::Rect& r) {
  return r.right - r.left + 1;
}
std::int32_t RectHeight(const platform::Rect& r) {
  return r.bottom - r.top + 1;
}

// To be called while the dialog still has its full layout, since what is captured here is what
// RestoreFullLayout returns to. A second call for the same dialog starts from an empty record, so
// nothing from an earlier window remains.
void CollectDialogControls(platform::Dialog dialog, AnalysisDialog kind) {
  DialogControlsRecord& record = DialogControls(kind);
  record = DialogControlsRecord{};
  record.dialog = dialog;
  const char* name = kind == AnalysisDialog::Funpar ? "FUNPAR" : "FUNSIMP";
  if (const platform::DialogTemplate* tmpl = resources::FindDialogTemplate(name)) {
    for (const platform::ControlTemplate& control : tmpl->controls) {
      record.windows[control.id] = dialog.Control(control.id);
    }
  }
  record.windowRect = Inclusive(dialog.WindowRect());
  for (std::int32_t id : kCapturedControls) {
    platform::Window window = record.Item(id);
    // The list serves both dialogs, so a control that this one lacks simply gets no entry.
    if (window) record.captured[id] = ClientRectOf(dialog, window);
  }
  // Taken from the frame's own client rectangle and not converted to the dialog's coordinates,
  // unlike the captured ones.
  record.frameClient = Inclusive(record.Item(controls::PictureFrame).ClientRect());
}

// Works on the dialog named by `kind`, which need not be the current one, and replaces whatever
// its fields hold.
void FillDefaults(AnalysisDialog kind) {
  const DialogControlsRecord& controls = DialogControls(kind);
  for (const DefaultText& entry : kDefaults) {
    const char* text = kind == AnalysisDialog::Funpar ? entry.family : entry.single;
    if (text != nullptr) controls.Item(entry.control).SetText(text);
  }
}

void ShowGroup(ControlGroup group, bool visible) {
  DialogControlsRecord& controls = CurrentDialogControls();
  for (const GroupMember& member : GroupMembers(CurrentAnalysisDialog(), group)) {
    // Suppressed markers are skipped in both directions: they are neither shown nor hidden, and
    // stay as they were.
    if (member.role == MemberRole::Marker && markersSuppressed) continue;
    // With auto-detection the limits stay hidden when their group is shown.
    const bool shown =
        visible && !(member.role == MemberRole::Limit && !plot::AnalysisInputs.manualYScale);
    controls.Item(member.control).Show(shown);
  }
  // Must follow the loop, because some rules override the visibility of single controls or depend
  // on what is already shown.
  ApplyExtraRule(group, visible, controls);
}

void FitDialogToGroup(std::int32_t groupBox, std::int32_t marker, bool placeDraw) {
  DialogControlsRecord& controls = CurrentDialogControls();
  const platform::Rect g = controls.Captured(groupBox);
  const platform::Rect m = controls.Captured(marker);
  const platform::Rect e = controls.Captured(controls::Exit);
  const platform::Rect d = controls.Captured(controls::Draw);
  PlaceAt(controls.Item(controls::Exit), g.left, g.bottom + 8, e);
  // With the box's bottom at 200 and Exit 25 high, Exit covers rows 208 to 232 and the window
  // becomes 265 high. That is the height of the whole window, while the rows count from its client
  // area, so the 32 left over also hold the caption and borders.
  controls.dialog.SetPosition(0, 0, m.right + 20, g.bottom + RectHeight(e) + 40);
  if (placeDraw) {
    platform::Window draw = controls.Item(controls::Draw);
    // With the box at 10 and Exit 75 wide, Draw starts at 115, 30 columns after Exit's last one at
    // 84.
    PlaceAt(draw, g.left + RectWidth(e) + 30, g.bottom + 8, d);
    draw.Show(true);
  }
}

void RestoreFullLayout() {
  DialogControlsRecord& controls = CurrentDialogControls();
  const platform::Rect w = controls.windowRect;
  // The inclusive edges plus one serve as width and height, which gives the collected size
  // provided the window stood at 0, 0 when it was collected.
  controls.dialog.SetPosition(0, 0, w.right + 1, w.bottom + 1);
  const platform::Rect e = controls.Captured(controls::Exit);
  PlaceAt(controls.Item(controls::Exit), e.left, e.top, e);
  const bool family = CurrentAnalysisDialog() == AnalysisDialog::Funpar;
  for (std::int32_t marker :
       {controls::ExpressionMarker, controls::AbscissaMarker, controls::OrdinateMarker,
        family ? controls::ParameterMarker : controls::CheckMarker}) {
    controls.Item(marker).Show(false);
  }
  const platform::Rect d = controls.Captured(controls::Draw);
  platform::Window draw = controls.Item(controls::Draw);
  PlaceAt(draw, d.left, d.top, d);
  draw.Show(true);
  draw.SetText(analysis::TextOf(family ? analysis::ProductText::AllInOne
                                       : analysis::ProductText::SelectMethod));
  // Draw is left visible but unusable; whoever makes drawing possible has to enable it again.
  draw.Enable(false);
}

void ShowSlopeRow(bool shown) {
  DialogControlsRecord& controls = CurrentDialogControls();
  // Without this, a window fitted to a single group would be blown up to the full layout by the
  // resize at the end.
  if (!controls.Item(controls::PictureFrame).IsShown()) return;
  const platform::Window field = controls.Item(controls::SlopeReadout);
  // Emptied on hiding, so that the row does not open again with an old slope.
  if (!shown) field.SetText("");
  controls.Item(controls::SlopeLabel).Show(shown);
  field.Show(shown);
  // Grown so that the row keeps the margin under it that the buttons have in the full layout.
  const platform::Rect w = controls.windowRect;
  // If the readout ends at 480 and Exit at 450, a full window 500 high grows to 530. The sum
  // starts from the collected size each time, so repeated calls do not add up.
  const std::int32_t grown = shown ? controls.Captured(controls::SlopeReadout).bottom -
                                         controls.Captured(controls::Exit).bottom
                                   : 0;
  controls.dialog.SetPosition(0, 0, w.right + 1, w.bottom + 1 + grown);
}

void SetMarker(std::int32_t marker, MarkerImage image) {
  const platform::Window item = CurrentDialogControls().Item(marker);
  item.SetImage(MarkerPicture(marker, image));
  // The picture alone says nothing to a screen reader.
  const analysis::ProductText name =
      image == MarkerImage::Accepted   ? analysis::ProductText::MarkerAccepted
      : image == MarkerImage::Rejected ? analysis::ProductText::MarkerRejected
                                       : analysis::ProductText::MarkerPending;
  item.SetAccessibleName(analysis::TextOf(name));
}

// Forgets both dialogs without touching their windows; until the next CollectDialogControls every
// look-up gives an empty window.
void ResetDialogControls() {
  simpleControls = DialogControlsRecord{};
  familyControls = DialogControlsRecord{};
  markersSuppressed = false;
}

}  // namespace dialogs
