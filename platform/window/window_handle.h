// A plain handle to one window of the layer (an open dialog, one of its controls, or a window of
// a registered class) and every operation the program makes on a window or control.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/draw/geometry.h"

namespace platform {

class Surface;

// Cheap to copy. A handle to a window that no longer exists (or a default one) is null: its
// operations do nothing and its queries give empty values, so a stale handle is never unsafe.
// Texts are one-byte Latin-1 strings, as the program's fixed buffers hold them.
class Window {
 public:
  Window() = default;

  bool IsValid() const;
  explicit operator bool() const { return IsValid(); }
  friend bool operator==(Window, Window) = default;

  // The template number of a control, the number given at creation for a class window, 0 for
  // dialogs and top-level windows.
  int ControlId() const;

  // Show or hide; a window is visible on screen only when its parents are too.
  void Show(bool visible) const;
  bool IsShown() const;  // its own show state, whatever its parents
  void Enable(bool enabled) const;
  bool IsEnabled() const;

  // Moves and sizes the window, keeping its place in the stacking order. A child is placed in
  // its parent's client coordinates; a top-level window (dialog) in screen coordinates, and its
  // size then includes the frame, as WindowRect reports it.
  void SetPosition(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const;
  Rect WindowRect() const;  // in screen coordinates, frame and border included
  Rect ClientRect() const;  // (0, 0, client width, client height)
  Point ScreenToClient(Point screen) const;
  Point ClientToScreen(Point client) const;

  // Characters outside Latin-1 read back as '?'. Setting the text of an edit field sends its
  // text-changed command, as typing does.
  void SetText(std::string_view text) const;
  std::string Text() const;
  // Copies at most size - 1 characters and a terminating zero into buffer; returns the number of
  // characters copied. A size below 1 copies nothing.
  std::int32_t GetText(char* buffer, std::int32_t size) const;

  void SetFocus() const;
  bool HasFocus() const;

  // The text shown when the pointer rests over the window; empty shows none. Changing it while
  // the pointer rests there changes what the next rest shows.
  void SetToolTip(std::string_view text) const;
  std::string ToolTip() const;
  // A tooltip made only when wanted: `source` is asked each time the pointer comes to rest
  // over the window, and what it gives is shown (and becomes ToolTip()); an empty source
  // leaves the set text alone again. A source that is slow the first time should keep its text.
  using ToolTipSource = std::function<std::string()>;
  void SetToolTipSource(ToolTipSource source) const;

  // What a screen reader says of the window: its name (set here, or else a static text's or
  // button's own text, an edit field's or list box's label in the template, a class window's
  // title, a dialog's caption or first text) and a longer description (what a picture shows).
  // Changes are announced.
  void SetAccessibleName(std::string_view name) const;
  std::string AccessibleName() const;
  void SetAccessibleDescription(std::string_view description) const;
  std::string AccessibleDescription() const;

  // Edit fields.
  void SetReadOnly(bool readOnly) const;
  bool IsReadOnly() const;
  // Edit fields: the most characters the field takes, typed or set (longer texts are cut).
  void SetTextLimit(std::int32_t characters) const;
  std::int32_t TextLimit() const;
  // Edit fields: the whole text selected, so that typing replaces it; also when the focus came
  // with a click, which would otherwise place the cursor after this.
  void SelectWholeText() const;

  // Radio buttons: the check state changes only through these, never by a click.
  void SetCheck(bool checked) const;
  bool IsChecked() const;

  // Bitmap controls: shows the image centred at its own size.
  void SetImage(const Surface& image) const;

  // List boxes. Indexes count from 0; -1 means no selection. Selecting from the program sends no
  // command; only the user's changes send selection-changed.
  std::int32_t AddString(
      std::string_view text) const;  // appended (the list is not sorted); its index
  void ResetContent() const;
  bool SetCurrentSelection(
      std::int32_t index) const;  // false (and nothing selected) when out of range
  std::int32_t CurrentSelection() const;
  std::int32_t ItemCount() const;
  std::string ItemText(std::int32_t index) const;
  // Drawing off: changes are not shown until drawing is switched on and the list invalidated.
  void SetRedraw(bool on) const;

  // Class windows: queues one paint, delivered by the event loop, however often it is called
  // before then; with erase the surface is first filled with the class's background colour.
  // Controls: repaints them.
  void invalidate(bool erase = true) const;

  // The pixels a class window shows in its client area: draw here (through a DeviceContext) and
  // the screen follows, also in the middle of a long handler. Null for other windows. Valid
  // until the window is destroyed.
  Surface* ScreenSurface() const;

  // Destroys a class window (its destroy handler runs first, then its class-window children's).
  // Dialogs end through Dialog::end, controls go with their dialog.
  void Destroy() const;

  // The layer's own number for this window; 0 for a null handle.
  std::uint32_t Serial() const { return serial; }
  static Window FromSerial(std::uint32_t serial) { return Window(serial); }

 private:
  explicit Window(std::uint32_t s) : serial(s) {}
  std::uint32_t serial = 0;
};

}  // namespace platform
