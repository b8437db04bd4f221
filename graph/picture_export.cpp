// The picture menu of the graph window: the copy and save it offers, the sampled picture, and
// Back and Home.
#include "graph/picture_export.h"

#include <optional>
#include <string>

#include "analysis/picture.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph/listing_marks.h"
#include "graph/picture_framing.h"
#include "graph/run_outcome.h"
#include "platform/draw/bitmap_io.h"
#include "platform/vector/vector_files.h"
#include "platform/window/clipboard.h"
#include "platform/window/common_dialogs.h"
#include "platform/window/print_dialog.h"
#include "plot/analysis_inputs.h"
#include "plot/curve_breaks.h"
#include "plot/overlays.h"
#include "plot/plot_state.h"

namespace graph {

namespace {

// Builds the graph window's pop-up menu from the current plot state and carries out the chosen
// entry. Copy, save and print each start from ShownPicture, and an empty surface tells them there
// is nothing to do; vector files and the printer then take drawing calls through RecordOf instead
// of pixels. The two switches store their flag first and then have the window draw again, while
// marking and framing are handed on to their own functions.
constexpr char saveTitle[] = "Save picture as";
constexpr char documentName[] = "Curvimo picture";

// The calls that drew the picture; a window surface that lost them (it was resized) gives its
// pixels as one image.
platform::DrawingRecord RecordOf(const platform::Surface& picture) {
  // Returned by value, so the record outlives the surface it came from. In the fallback, recording
  // has to start before the BitBlt: that one call is then the whole record.
  if (const platform::DrawingRecord* record = picture.Record()) return *record;
  platform::Surface copy(picture.Width(), picture.Height());
  copy.StartRecording();
  platform::DeviceContext(copy).BitBlt(0, 0, picture.Width(), picture.Height(), picture, 0, 0);
  return *copy.Record();
}

// Null both without a window and while the window shows the wait or no-function picture, so
// callers need a single test.
GraphWindow* WindowWithPicture() {
  GraphWindow* window = CurrentGraphWindow();
  return window != nullptr && window->PictureShown() ? window : nullptr;
}

}  // namespace

std::vector<platform::MenuEntry> PictureMenuEntries() {
  const bool available = WindowWithPicture() != nullptr;
  std::vector<platform::MenuEntry> entries = {
      {copyPictureCommand, "Copy picture\tCtrl+C", available},
      {savePictureCommand, "Save picture as...\tCtrl+S", available},
      {printPictureCommand, "Print...\tCtrl+P", available},
      {sampledPictureCommand, "Sampled picture", true, true, plot::CurveProof.sampledPicture}};
  // The same mode test that the marking itself makes; in another mode these two entries would mark
  // nothing.
  if (plot::analysisMode == plot::AnalysisDialog::Funsimp) {
    entries.push_back({markZerosCommand, "Mark all zeros", available});
    entries.push_back({markExtremaCommand, "Mark extrema", available});
  }
  entries.push_back({framingBackCommand, "Back\tBackspace", CanFrameBack()});
  entries.push_back({framingHomeCommand, "Home", CanFrameHome()});
  // Last, so that the entries before it keep their places.
  entries.push_back(
      {showDerivativeCommand, "Show derivative", true, true, GraphState.showDerivative});
  return entries;
}

platform::Surface ShownPicture() {
  GraphWindow* window = WindowWithPicture();
  if (window == nullptr) return {};
  // Must come before the screen is read, or the line would be part of the copied pixels. The
  // screen is taken rather than the backing bitmap because the point marks are drawn on the window
  // alone.
  window->EraseCursorLine();
  const platform::Surface* screen = window->Handle().ScreenSurface();
  return screen != nullptr ? *screen : platform::Surface{};
}

bool CopyPicture() {
  const platform::Surface picture = ShownPicture();
  if (picture.IsEmpty()) return false;
  // A clipboard failure is told here and still returns true: the result says whether there was a
  // picture, not whether the copy worked.
  if (!platform::PutImageOnClipboard(picture)) {
    platform::ShowWarning(CurrentGraphWindow()->Owner(), "Copy picture",
                          "The picture could not be put on the clipboard.");
  }
  return true;
}

bool SavePictureAs() {
  // Taken before the file dialog opens: the picture of the moment the user asked.
  const platform::Surface picture = ShownPicture();
  if (picture.IsEmpty()) return false;
  const platform::Dialog owner = CurrentGraphWindow()->Owner();
  const std::optional<std::string> path =
      platform::AskSavePicturePath(owner, saveTitle, "picture.png");
  // Cancelling the file dialog counts as handled, so it returns true like a finished save.
  if (!path) return true;
  std::string failure;
  // The chosen name decides the format: "plot.svg" goes out as vectors, while the proposed
  // "picture.png" has no vector format and falls through to SavePng. The vector writer reports
  // failure by a non-empty text, SavePng by returning false.
  if (const auto format = platform::VectorFormatOf(*path)) {
    failure = platform::SaveVectorPicture(RecordOf(picture), *path, *format, documentName);
    if (!failure.empty()) {
      platform::ShowWarning(owner, saveTitle, "The picture was not saved.\n" + failure);
    }
  } else if (!platform::SavePng(picture, *path, &failure)) {
    platform::ShowWarning(owner, saveTitle, "The picture was not saved.\n" + failure);
  }
  return true;
}

bool PrintPicture() {
  const platform::Surface picture = ShownPicture();
  if (picture.IsEmpty()) return false;
  const platform::Dialog owner = CurrentGraphWindow()->Owner();
  std::string failure;
  // Only Failed brings a warning; every other outcome ends quietly.
  if (platform::PrintPicture(owner, RecordOf(picture), documentName, failure) ==
      platform::PrintOutcome::Failed) {
    platform::ShowWarning(owner, "Print", failure);
  }
  return true;
}

void SetSampledPicture(bool sampled) {
  plot::CurveProof.sampledPicture = sampled;
  // The flag is already set here, because the redraw reads it. Drawing again also removes the zero
  // and extremum marks.
  if (GraphWindow* window = WindowWithPicture()) window->DrawPictureAgain();
}

void SetShowDerivative(bool shown) {
  GraphState.showDerivative = shown;
  // Told even when no picture is shown, so the receiver's readout stays in step with the flag.
  CurrentRunOutcomeReceiver().SlopeReadoutWanted(shown);
  if (GraphWindow* window = WindowWithPicture()) window->DrawPictureAgain();
}

void ShowPictureMenu(platform::Point client) {
  GraphWindow* window = CurrentGraphWindow();
  if (window == nullptr) return;
  const std::vector<platform::MenuEntry> entries = PictureMenuEntries();
  switch (platform::TrackPopupMenu(window->Handle(), client, entries)) {
    case copyPictureCommand:
      CopyPicture();
      return;
    case savePictureCommand:
      SavePictureAs();
      return;
    case printPictureCommand:
      PrintPicture();
      return;
    case sampledPictureCommand:
      // Choosing a checked entry turns it off: the new value is the opposite of the current flag.
      SetSampledPicture(!plot::CurveProof.sampledPicture);
      return;
    case showDerivativeCommand:
      SetShowDerivative(!GraphState.showDerivative);
      return;
    case markZerosCommand:
      MarkAllZeros();
      return;
    case markExtremaCommand:
      MarkExtrema();
      return;
    case framingBackCommand:
      FrameBack();
      return;
    case framingHomeCommand:
      FrameHome();
      return;
    default:
      return;
  }
}

bool ShowPictureMenuFromKeyboard() {
  if (CurrentGraphWindow() == nullptr) return false;
  ShowPictureMenu({0, 0});
  return true;
}

}  // namespace graph
