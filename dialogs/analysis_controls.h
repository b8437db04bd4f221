// The analysis dialogs' controls as one record per dialog, and the operations that show and
// hide their groups, lay the compact and the full dialog out and set the stage markers.
#pragma once

#include <cstdint>
#include <map>

#include <string_view>

#include "dialogs/control_groups.h"
#include "dialogs/marker_images.h"
#include "platform/window/dialog.h"

namespace dialogs {

// Filled when a dialog opens and valid until it closes. Its rectangles hold their last column
// and row (right and bottom included, unlike the platform's), so that widths and heights are
// right - left + 1 and bottom - top + 1 and a layout puts every control back at its size.
struct DialogControlsRecord {
  platform::Dialog dialog;
  std::map<std::int32_t, platform::Window> windows;  // every control of the template
  platform::Rect windowRect;                         // the dialog in screen coordinates
  // In dialog client coordinates, measured when the dialog opens: the stage group boxes, the
  // results group, the stage markers, Draw and Exit.
  std::map<std::int32_t, platform::Rect> captured;
  platform::Rect frameClient;  // client rectangle of the picture frame 1052 (0, 0, w - 1, h - 1)

  platform::Window Item(std::int32_t control) const;
  platform::Rect Captured(std::int32_t control) const;
};

// One record for each analysis dialog, and the one of the current analysisMode.
DialogControlsRecord& DialogControls(AnalysisDialog dialog);
DialogControlsRecord& CurrentDialogControls();
// A control of the current analysis dialog, and the caption its template gives it.
platform::Window Item(std::int32_t control);
std::string_view TemplateCaption(std::int32_t control);
AnalysisDialog CurrentAnalysisDialog();

// While set, showing or hiding a stage group leaves its marker alone.
extern bool markersSuppressed;

std::int32_t RectWidth(const platform::Rect& r);
std::int32_t RectHeight(const platform::Rect& r);

// Looks up every control of the open dialog and captures the rectangles of the record.
void CollectDialogControls(platform::Dialog dialog, AnalysisDialog kind);
// Writes the default field texts of the dialog.
void FillDefaults(AnalysisDialog kind);
// Shows or hides every member of a group in order, with the group's extra rule.
void ShowGroup(ControlGroup group, bool visible);
// The compact layout: Exit under group G, the dialog just enclosing G and the marker M, and with
// placeDraw, Draw beside Exit.
void FitDialogToGroup(std::int32_t groupBox, std::int32_t marker, bool placeDraw);
// The full layout of a dialog that draws: template size, Exit and Draw back, markers hidden.
void RestoreFullLayout();
// The f'(x) readout's row under the buttons, shown or hidden, with the dialog grown by the row
// or back at its full height; nothing while the picture area is hidden (the compact layouts).
void ShowSlopeRow(bool shown);
// Shows the image in the marker bitmap; its visibility stays as it is.
void SetMarker(std::int32_t marker, MarkerImage image);

// Every record above back to its value at program start.
void ResetDialogControls();

}  // namespace dialogs
