// The graph window: the plot area of the analysis dialogs, with its backing bitmap, its two
// cursors, the XOR cursor line and the x / f(x) readouts under the mouse. Painting runs the
// drawing run that fits the analysis state.
#pragma once

#include <functional>
#include <memory>

#include "platform/draw/device_context.h"
#include "platform/draw/surface.h"
#include "platform/window/class_registry.h"
#include "platform/window/dialog.h"
#include "platform/window/window_handle.h"

namespace graph {

inline constexpr char graphWindowClassName[] = "GraphWindow";

// The pictures and cursors of the graph window, loaded once at start-up and kept to the end.
struct GraphResourcesRecord {
  platform::Surface waitPicture;         // "WS"
  platform::Surface noFunctionPicture;   // "NOFUN"
  platform::Surface singularityPicture;  // "BSING"
  platform::Cursor standardCursor;       // "STANDCUR": outside the plot area
  platform::Cursor selectCursor;         // "SELECTCUR": over the plot area
};
extern GraphResourcesRecord graphResources;

// From the compiled-in resources; a missing one stays empty (null), and is then simply absent.
void LoadGraphResources();
void ReleaseGraphResources();

// Registers the class "GraphWindow" with the handlers of this file; false when that fails.
bool RegisterGraphWindowClass();

// The one graph window, between its creation and its destruction.
class GraphWindow {
 public:
  explicit GraphWindow(platform::Window window);
  GraphWindow(const GraphWindow&) = delete;
  GraphWindow& operator=(const GraphWindow&) = delete;
  ~GraphWindow();

  platform::Window Handle() const { return window; }
  // The dialog that holds the window, as the outcome receiver names it.
  platform::Dialog Owner() const;

  const platform::Surface& BackingBitmap() const { return backingBitmap; }

  // The backing bitmap one to one over the whole client area.
  void CopyBitmapToWindow();
  // Runs `draw`, which draws into the bitmap, and returns the part of the bitmap it changed.
  platform::Rect BitmapAreaChangedBy(const std::function<void()>& draw);
  // That part of the bitmap onto the same place of the window.
  void CopyBitmapAreaToWindow(const platform::Rect& area);
  // The picture's 440 x 370 pixels from the bitmap's top-left corner onto the window, which
  // wipes every mark drawn on the window, the cursor line among them.
  void CopyPictureToWindow();
  // White over the client rectangle of the bitmap or of the window.
  void ClearBitmap();
  void ClearWindow();
  void ClearWindowArea(const platform::Rect& area);
  // One of the 410 x 370 pictures onto the window at (x, y).
  void PutPicture(const platform::Surface& picture, std::int32_t x, std::int32_t y);

  // Whether the window shows a finished picture from the bitmap (not the wait or no-function
  // picture): the one the picture menu copies and saves. Cleared by the three calls above.
  bool PictureShown() const { return pictureShown; }
  void MarkPictureShown() { pictureShown = true; }

  // The handlers after creation.
  void Paint();
  bool SetCursorShape();
  void MouseMoved(platform::Point client);
  // The pointer left the window: the cursor line and the readouts go with it.
  void MouseLeft();
  // The picture on screen drawn again from the analysis state, as the next paint draws it: the
  // single or step picture, the sweep, or the whole family in one picture. The cursor line, the
  // readouts and the point marks go first.
  void DrawPictureAgain();
  // The cursor line off the window (drawn again in exclusive-or mode), the readouts staying.
  void EraseCursorLine();

 private:
  void RestoreFromBitmap();

  platform::Window window;
  platform::Rect clientRect;
  platform::Surface backingBitmap;
  platform::DeviceContext windowDc;
  platform::DeviceContext drawDc;
  bool pictureShown = false;
};

// The graph window now open, or null.
GraphWindow* CurrentGraphWindow();

// Creates the graph window at the top-left corner of the dialog's picture frame, one pixel
// larger than the frame's client area each way. Its creation prepares the plot; its first paint
// draws. A null handle when it cannot be created.
platform::Window CreateGraphWindow(platform::Window frame);
// Asks for a new picture: the whole window is repainted, erased first.
void RequestGraphRepaint();
// Destroys the graph window, if there is one.
void DestroyGraphWindow();

}  // namespace graph
