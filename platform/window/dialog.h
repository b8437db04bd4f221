// Modal dialogs built from templates: the messages their handler receives and runModal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/draw/colour.h"
#include "platform/draw/drawing_objects.h"
#include "platform/window/dialog_template.h"
#include "platform/window/window_handle.h"

namespace platform {

// What a control reports with its command.
enum class Notification : std::uint8_t {
  Clicked,           // push button, radio button; also Escape / close (command 2) and Enter
  TextChanged,       // edit field: typed, pasted or set by the program
  FocusGained,       // edit field, list box
  FocusLost,         // edit field, list box
  SelectionChanged,  // list box, by the user only
  EnterPressed,      // edit field or list box holding the focus; the handler returns true when
                     // it acted, and otherwise Enter presses the dialog's default button
};

// The answer to a colour request of a static text: filled in by the handler, which then returns
// true. Starts out as the platform's defaults.
struct StaticTextColours {
  Colour text = colours::Black;
  bool transparentText = false;  // text drawn without a background of its own
  Brush background = Brush::SolidBrush({239, 239, 239});  // fills the control; the face colour
};

// The standard keys a dialog's handler may act on.
enum class Shortcut : std::uint8_t {
  Copy,   // Ctrl+C
  Save,   // Ctrl+S
  Print,  // Ctrl+P
  Menu,   // the menu key or Shift+F10: a pop-up menu from the keyboard
};

// Keys a dialog's handler may take for a picture when the focused control has no use of its own
// for them: an edit field and a list box keep all of them (the cursor, the selection, typing),
// and a button keeps the arrows, which move the focus, whenever the handler does not act.
enum class NavigationKey : std::uint8_t { Left, Right, Up, Down, Plus, Minus, Backspace };

struct DialogMessage {
  enum class Kind : std::uint8_t {
    Init,          // the controls exist, the dialog is not yet shown; return true to let the
                   // platform give the focus to the first control, false after setting it
    Command,       // control and notification; Escape and the close box send control 2
    StaticColour,  // control; fill *colours and return true, or false for the defaults. Sent
                   // before every repaint of a static text
    FocusGained,   // the dialog window was activated and takes the keyboard focus
    Shortcut,      // shortcut, pressed anywhere in the dialog; an edit field that holds a
                   // selection keeps Copy for itself (it copies its text) and sends nothing,
                   // and an edit field keeps the menu key for its own menu
    Key,           // key, as NavigationKey says; return true when the handler acted on it
  };
  Kind kind = Kind::Init;
  std::int32_t control = 0;
  Notification notification = Notification::Clicked;
  StaticTextColours* colours = nullptr;     // StaticColour only
  Shortcut shortcut = Shortcut::Copy;       // Shortcut only
  NavigationKey key = NavigationKey::Left;  // Key only
};

class Dialog;
// The dialog procedure. Its return value is the answer where a message has one (Init,
// StaticColour) and otherwise only says whether the handler acted.
using DialogHandler = std::function<bool(Dialog& dialog, const DialogMessage& message)>;

// An open modal dialog, as its handler sees it. Also a Window: the dialog's own window (move,
// size, show, hide, rectangles).
class Dialog : public Window {
 public:
  Dialog() = default;
  explicit Dialog(Window window) : Window(window) {}

  // The control with template number id, or a null window.
  Window Control(std::int32_t id) const;

  // Ends the modal loop; runModal returns result once the handler has returned. The dialog and
  // its controls and class windows are then destroyed.
  void end(std::int32_t result) const;

  // Checks `checked` and unchecks the other radio buttons numbered first ... last.
  void CheckRadioButton(std::int32_t first, std::int32_t last, std::int32_t checked) const;

  // Text of a control by number (null controls: nothing, or empty).
  void SetControlText(std::int32_t id, std::string_view text) const;
  std::int32_t GetControlText(std::int32_t id, char* buffer, std::int32_t size) const;
};

// Builds the dialog from real widgets (dialog units to pixels: x * 22 / 15, y * 19 / 12),
// sends Init, shows it and runs its modal loop until the handler calls end. Dialogs nest: a
// handler may call runModal again. The owner (a dialog or top-level window, or null) stays
// under the dialog and takes no input while it is open. Returns end's result, or -1 when no
// dialog could be shown (no application object).
std::int32_t runModal(const DialogTemplate& dialogTemplate, DialogHandler handler,
                      Window owner = {});

}  // namespace platform
