// Dialog templates as constant data: the dialog's caption, size, style and font, and its
// controls with their numbers, kinds, texts, places and flags, all in dialog units.
#pragma once

#include <cstdint>
#include <span>

#include "platform/draw/geometry.h"

namespace platform {

// What a control is. The template text means the caption, except where noted.
enum class ControlKind : std::uint8_t {
  GroupBox,           // framed group with its caption in the top border
  LeftText,           // static text, left aligned
  RightText,          // static text, right aligned
  CentredText,        // static text, centred
  Edit,               // single-line edit field, scrolls horizontally
  PushButton,         // sends clicked
  DefaultPushButton,  // push button that Enter presses (the template's first one only)
  RadioButton,        // check state set only by the program; a click sends clicked, nothing else
  ListBox,            // unsorted list, notifies selection changes
  Bitmap,             // text = bitmap resource name; a 32 x 32 image shown centred at its own size
  Frame,              // gray filled rectangle
  Window,             // child window; text = the registered class name
};

// Flags of one control; combine with |.
enum class ControlFlag : std::uint32_t {
  None = 0,
  Hidden = 1u << 0,          // not shown at first
  Disabled = 1u << 1,        // shown gray, takes no input
  LowerCase = 1u << 2,       // edit field: typed letters become lower case
  Border = 1u << 3,          // thin border around a static text or frame
  DefaultButton = 1u << 4,   // push button: same as ControlKind::DefaultPushButton
  VerticalScroll = 1u << 5,  // list box: vertical scroll bar
  Sunken = 1u << 6,          // frame or static text drawn sunk into the dialog
  ReadOnly = 1u << 7,        // edit field: shown but not editable
  TitleCentred = 1u << 8,    // group box: caption centred in the top border
};

constexpr ControlFlag operator|(ControlFlag a, ControlFlag b) {
  return static_cast<ControlFlag>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr bool HasFlag(ControlFlag set, ControlFlag flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

// Style of the dialog window; combine with |.
enum class DialogStyle : std::uint32_t {
  None = 0,
  Caption = 1u << 0,         // title bar with the caption
  CloseBox = 1u << 1,        // close button in the title bar (sends command 2)
  Centred = 1u << 2,         // centred on the screen
  KeptOnTop = 1u << 3,       // stays above other windows
  AtScreenOrigin = 1u << 4,  // top-left corner at the screen's (0, 0)
};

constexpr DialogStyle operator|(DialogStyle a, DialogStyle b) {
  return static_cast<DialogStyle>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr bool HasStyle(DialogStyle set, DialogStyle style) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(style)) != 0;
}

// The font the template asks for. The layer shows the desktop's sans-serif face at a size that
// fits the dialog-unit grid; the face is kept as the template names it.
struct DialogFont {
  const char* face = "";
  int pointSize = 8;
};

// One control. Positions and sizes are in dialog units, relative to the dialog's client area.
struct ControlTemplate {
  int id = 0;
  ControlKind kind = ControlKind::LeftText;
  const char* text = "";
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  ControlFlag flags = ControlFlag::None;
};

// A whole dialog. Controls are kept in template order (the order of focus and overlap).
// Written as constant tables:
//   constexpr ControlTemplate demoControls[] = {
//       {1, ControlKind::DefaultPushButton, "OK", 10, 10, 40, 14},
//       {1050, ControlKind::Edit, "", 10, 30, 80, 12, ControlFlag::LowerCase},
//   };
//   constexpr DialogTemplate DEMO{"DEMO", "Demo", 100, 60,
//                                 DialogStyle::Caption | DialogStyle::Centred,
//                                 {"MS Sans Serif", 8}, demoControls};
struct DialogTemplate {
  const char* name = "";
  const char* caption = "";
  int width = 0;   // client width in dialog units
  int height = 0;  // client height in dialog units
  DialogStyle style = DialogStyle::Caption;
  DialogFont font{};
  std::span<const ControlTemplate> controls{};
};

// Dialog units to pixels: horizontally x * 22 / 15, vertically y * 19 / 12, rounded half away
// from zero.
constexpr int DialogUnitsToPixelsX(int x) {
  return x >= 0 ? (x * 22 + 7) / 15 : -((-x * 22 + 7) / 15);
}

constexpr int DialogUnitsToPixelsY(int y) {
  return y >= 0 ? (y * 19 + 6) / 12 : -((-y * 19 + 6) / 12);
}

// Pixels of the edges a static text or frame draws on each side: the border, then the sunken edge.
constexpr int EdgeWidth(ControlFlag flags) {
  return (HasFlag(flags, ControlFlag::Border) ? 1 : 0) +
         (HasFlag(flags, ControlFlag::Sunken) ? 1 : 0);
}

// A frame draws its edges around its rectangle rather than inside it, so that a window placed in
// the frame gets every pixel of the template's rectangle; a static text draws them inside.
constexpr bool EdgesOutside(ControlKind kind) {
  return kind == ControlKind::Frame;
}

// The client rectangle (left and top 0) of a static text or frame built from the template.
constexpr Rect ControlClientRect(const ControlTemplate& control) {
  const int inside = EdgesOutside(control.kind) ? 0 : EdgeWidth(control.flags);
  return Rect{0, 0, DialogUnitsToPixelsX(control.width) - 2 * inside,
              DialogUnitsToPixelsY(control.height) - 2 * inside};
}

}  // namespace platform
