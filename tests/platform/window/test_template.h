// The test dialog: one control of every kind, with the flags the program's templates use.
#pragma once

#include "platform/window/dialog_template.h"

namespace window_test {

using platform::ControlFlag;
using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogStyle;
using platform::DialogTemplate;

// Control numbers, by role.
enum Id : int {
  // Describe prints these numbers into its text, as in "command 104 text", so renumbering a
  // control changes the strings a test sees.
  okButton = 1,
  cancelButton = 2,
  groupBox = 100,
  leftText = 101,
  rightText = 102,
  centredText = 103,
  lowerCaseEdit = 104,
  plainEdit = 105,
  readOnlyEdit = 106,
  // The demo passes this and the next number as the two ends of one CheckRadioButton call, so keep
  // them adjacent.
  manualRadio = 107,
  autoRadio = 108,
  listBox = 109,
  bitmap = 110,
  frame = 111,
  childWindow = 112,
  hiddenButton = 113,
  disabledButton = 114,
  statusText = 115,
  centredGroup = 116,
};

// RegisterChildClass registers the handlers under this name and the childWindow entry below
// carries it as its text. The two must agree for the dialog's child window to reach a test's
// handlers.
inline constexpr const char* childClass = "TestChild";

// An entry gives number, kind, text, left, top, width, height and optional flags. For the bitmap
// the text is a resource name, and for the child window it is a class name. The hidden and the
// disabled button share the corner 110, 124, so only the disabled one shows there. The child
// window, 192 to 292 across and 16 to 98 down, lies inside the frame, 184 to 300 and 9 to 105.
inline constexpr ControlTemplate everyKindControls[] = {
    {groupBox, ControlKind::GroupBox, "Formula", 5, 5, 170, 58},
    {leftText, ControlKind::LeftText, "y = ", 12, 20, 18, 12},
    {lowerCaseEdit, ControlKind::Edit, "", 30, 19, 138, 12, ControlFlag::LowerCase},
    {rightText, ControlKind::RightText, "x_left = ", 12, 40, 34, 12},
    {plainEdit, ControlKind::Edit, "-2.0", 46, 39, 40, 12},
    {centredText, ControlKind::CentredText, "x_right", 88, 40, 36, 12, ControlFlag::Border},
    {readOnlyEdit, ControlKind::Edit, "2.0", 128, 39, 40, 12, ControlFlag::ReadOnly},
    {centredGroup, ControlKind::GroupBox, "Scaling", 5, 66, 170, 32, ControlFlag::TitleCentred},
    {manualRadio, ControlKind::RadioButton, "Manual", 14, 78, 60, 14},
    {autoRadio, ControlKind::RadioButton, "Auto-detection", 86, 78, 80, 14},
    {listBox, ControlKind::ListBox, "", 5, 104, 60, 44, ControlFlag::VerticalScroll},
    {bitmap, ControlKind::Bitmap, "TESTBMP", 72, 104, 32, 32},
    {statusText, ControlKind::CentredText, "OK. Accepted...", 110, 104, 65, 14},
    {frame, ControlKind::Frame, "", 184, 9, 116, 96, ControlFlag::Sunken | ControlFlag::Border},
    {childWindow, ControlKind::Window, childClass, 192, 16, 100, 82, ControlFlag::Border},
    {hiddenButton, ControlKind::PushButton, "Hidden", 110, 124, 30, 14, ControlFlag::Hidden},
    {disabledButton, ControlKind::PushButton, "Details", 110, 124, 65, 14, ControlFlag::Disabled},
    {okButton, ControlKind::DefaultPushButton, "Draw", 184, 112, 54, 14},
    // A second default push button, as the analysis dialogs' Exit is.
    {cancelButton, ControlKind::DefaultPushButton, "Exit", 246, 112, 54, 14},
};

// The size must enclose the controls: the Exit button ends at 246 + 54 = 300 of 305 across, the
// list box at 104 + 44 = 148 of 152 down.
inline constexpr DialogTemplate everyKind{
    "TESTDLG",
    "Every control",
    305,
    152,
    DialogStyle::Caption | DialogStyle::CloseBox | DialogStyle::Centred,
    {"Sans", 8},
    everyKindControls};

}  // namespace window_test
