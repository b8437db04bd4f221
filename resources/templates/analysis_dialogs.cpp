// The two analysis dialogs: y = f(x) (FUNSIMP) and the family y = f(x,p) (FUNPAR).
#include "resources/templates/templates.h"

namespace resources::templates {
namespace {

// Describes two dialogs as constant data: a style, a title, a size and a table of controls, with
// no behaviour of its own. A table row gives a control's id, kind, text, left, top, width, height
// and flags, and a DialogTemplate ties the finished table to its window. Both dialogs open with
// the same seven controls visible, the expression group, its pin and Exit, and the remaining rows
// start hidden. Controls with the same role keep the same id in both tables, so an id changed in
// one table has to change in the other and wherever it is looked up.
constexpr ControlFlag kShown = ControlFlag::None;
// Hidden rows still hold their final place and size, so revealing a stage needs no layout step.
// This is also what lets several panels be stacked on the same rectangle: they stay unreadable
// together, so whoever shows one has to hide what lies beneath it.
constexpr ControlFlag kHidden = ControlFlag::Hidden;
// Used for the axis limits of both dialogs and the parameter limits and step of the family. The
// expression field asks for lower case as well, but writes the flag directly because it is visible
// from the start. The number fields of the zero-finding and integration panels use plain kHidden
// instead.
constexpr ControlFlag kHiddenLower = ControlFlag::Hidden | ControlFlag::LowerCase;
// Gives a box to text the user reads but doesn't edit: the method list's two headings and
// description, and the two message lines at the foot of the zero-finding and integration panels.
// The family's picture frame is not built on this constant, since it also needs Sunken and spells
// its flags out.
constexpr ControlFlag kHiddenBorder = ControlFlag::Hidden | ControlFlag::Border;
// Two independent states, so showing such a control does not make it usable; it must be enabled as
// well. Just the ten singular-point rows carry it, on the number label and the field alike, which
// allows the whole list to be visible while the rows beyond the entered count N stay greyed.
constexpr ControlFlag kHiddenDisabled = ControlFlag::Hidden | ControlFlag::Disabled;
// Reserved for the derivative's field, 1171, in both dialogs, which displays text and takes no
// typing. Its label 1170 is a separate control with plain kHidden, so the two have to be shown and
// hidden together.
constexpr ControlFlag kHiddenReadOnly = ControlFlag::Hidden | ControlFlag::ReadOnly;

// Caption, no close box, top-left corner at the screen origin: Exit is the only way out.
constexpr DialogStyle kAnalysisStyle = DialogStyle::Caption | DialogStyle::AtScreenOrigin;

// Overlaps here are intended. Status text 1022 spans x 65 to 200 and Details 1033 spans 150 to 200
// on the same row, so one gives way to the other. The zero-finding, integration and singularity
// panels cover y 62 to 222, exactly the span from the abscissa group to the check group. Button
// 1141 lies over the IRULE row. Cancel 1123 is listed with method selection, yet fits the gap
// between Start and Details of the DZBREN panel. Singular-point row n has label 1143 + 2n, field
// 1144 + 2n and top 60 + 14n: row 3 is 1149, 1150 and 102.
constexpr ControlTemplate kSingleControls[] = {
    // Expression group.
    {1024, ControlKind::GroupBox, "Enter expression for drawing function, please...", 5, 5, 205, 55,
     kShown},
    {1049, ControlKind::RightText, "y = ", 15, 20, 19, 14, kShown},
    {1050, ControlKind::Edit, "", 35, 20, 165, 14, ControlFlag::LowerCase},
    {1004, ControlKind::PushButton, "Ready", 15, 38, 45, 16, kShown},
    {1022, ControlKind::CentredText, "", 65, 38, 135, 16, kHidden},
    {1033, ControlKind::PushButton, "Details", 150, 38, 50, 16, kShown},
    // Abscissa group.
    {1028, ControlKind::GroupBox, "Set abcissae limits, please...", 5, 62, 205, 54, kHidden},
    {1029, ControlKind::RightText, "x_left = ", 15, 76, 30, 14, kHidden},
    {1005, ControlKind::Edit, "", 45, 76, 40, 14, kHiddenLower},
    {1051, ControlKind::RightText, "x_right = ", 125, 76, 35, 14, kHidden},
    {1006, ControlKind::Edit, "", 161, 76, 40, 14, kHiddenLower},
    {1007, ControlKind::PushButton, "Ready", 15, 95, 45, 16, kHidden},
    {1023, ControlKind::CentredText, "", 65, 95, 135, 16, kHidden},
    {1034, ControlKind::PushButton, "Details", 150, 95, 50, 16, kHidden},
    // Ordinate group.
    {1101, ControlKind::GroupBox, "Set rules for ordinate scaling, please...", 5, 120, 205, 56,
     kHidden},
    {1020, ControlKind::RadioButton, "Manual", 15, 136, 50, 16, kHidden},
    {1059, ControlKind::PushButton, "Details", 70, 136, 50, 16, kHidden},
    {1010, ControlKind::RadioButton, "Auto-detection", 125, 136, 75, 16, kHidden},
    {1035, ControlKind::RightText, "ymin = ", 15, 156, 30, 12, kHidden},
    {1025, ControlKind::Edit, "", 45, 156, 35, 12, kHiddenLower},
    {1036, ControlKind::RightText, "ymax = ", 85, 156, 30, 12, kHidden},
    {1026, ControlKind::Edit, "", 115, 156, 35, 12, kHiddenLower},
    {1102, ControlKind::CentredText, "", 155, 156, 45, 12, kHidden},
    // Check group.
    {1046, ControlKind::GroupBox, "Check, if neccessary...", 5, 180, 205, 42, kHidden},
    {1008, ControlKind::RadioButton, "Integral", 15, 196, 65, 12, kHidden},
    {1009, ControlKind::RadioButton, "Zero", 140, 196, 60, 12, kHidden},
    // Results group.
    {1011, ControlKind::GroupBox, "Results", 5, 225, 205, 51, kHidden},
    {1017, ControlKind::CentredText, "", 15, 236, 185, 14, kHidden},
    {1018, ControlKind::CentredText, "", 15, 252, 185, 14, kHidden},
    // Stage markers.
    {1012, ControlKind::Bitmap, "PIN", 220, 16, 32, 32, kShown},
    {1019, ControlKind::Bitmap, "PIN", 220, 71, 32, 32, kHidden},
    {1027, ControlKind::Bitmap, "PIN", 220, 130, 32, 32, kHidden},
    {1047, ControlKind::Bitmap, "PINKY", 220, 186, 32, 32, kHidden},
    // Picture area: readouts, the main buttons and the frame the graph window fills.
    {1013, ControlKind::CentredText, "", 215, 241, 70, 14, kHidden},
    {1014, ControlKind::CentredText, "", 285, 241, 70, 14, kHidden},
    {1015, ControlKind::CentredText, "", 390, 241, 60, 14, kHidden},
    {1016, ControlKind::CentredText, "", 450, 241, 65, 14, kHidden},
    {1, ControlKind::DefaultPushButton, "Draw", 215, 260, 115, 14, kHidden},
    {3, ControlKind::DefaultPushButton, "New function/data", 340, 260, 110, 14, kHidden},
    {2, ControlKind::DefaultPushButton, "Exit", 460, 260, 55, 14, kShown},
    {1052, ControlKind::Frame, "", 215, 4, 300, 234, kHidden},
    // Below the dialog's height: the row it grows by while Show derivative is checked.
    {1170, ControlKind::RightText, "y' = ", 215, 279, 30, 14, kHidden},
    {1171, ControlKind::Edit, "", 245, 279, 270, 14, kHiddenReadOnly},
    // Method selection.
    {1103, ControlKind::GroupBox, "Select program/method, please...", 6, 70, 205, 143, kHidden},
    {1086, ControlKind::CentredText, "Program", 17, 86, 48, 15, kHiddenBorder},
    {1087, ControlKind::CentredText, "Description", 71, 86, 130, 15, kHiddenBorder},
    {1084, ControlKind::ListBox, "", 17, 105, 48, 55,
     ControlFlag::Hidden | ControlFlag::VerticalScroll},
    {1085, ControlKind::LeftText, "", 71, 105, 130, 55, kHiddenBorder},
    {9, ControlKind::PushButton, "Abort", 17, 169, 48, 14, kHidden},
    {1105, ControlKind::CentredText,
     "The complete description of the selected program and method is shown by the \"Details\" "
     "button of its parameter window.",
     71, 164, 130, 40, kHidden},
    {1104, ControlKind::DefaultPushButton, "Ready", 17, 188, 48, 14, kHidden},
    {1123, ControlKind::PushButton, "Cancel", 81, 164, 50, 14, kHidden},
    // Zero finding.
    {1115, ControlKind::GroupBox, "DZBREN", 6, 62, 205, 160, kHidden},
    {1116, ControlKind::CentredText, "Absolute error  =", 49, 76, 70, 12, kHidden},
    {1106, ControlKind::Edit, "", 124, 76, 40, 12, kHidden},
    {1117, ControlKind::CentredText, "Relative error  =", 49, 94, 70, 12, kHidden},
    {1107, ControlKind::Edit, "", 124, 94, 40, 12, kHidden},
    {1118, ControlKind::CentredText, "Maximum iterations =", 49, 114, 70, 12, kHidden},
    {1108, ControlKind::Edit, "", 124, 114, 40, 12, kHidden},
    {1119, ControlKind::CentredText, "Left point =", 16, 132, 45, 12, kHidden},
    {1109, ControlKind::Edit, "", 61, 132, 55, 12, kHidden},
    {1120, ControlKind::CentredText, " ", 121, 132, 80, 12, kHidden},
    {1121, ControlKind::CentredText, "Right point =", 16, 148, 45, 12, kHidden},
    {1111, ControlKind::Edit, "", 61, 148, 55, 12, kHidden},
    {1122, ControlKind::CentredText, " ", 121, 148, 80, 12, kHidden},
    {1110, ControlKind::PushButton, "Start", 16, 164, 50, 14, kHidden},
    {1112, ControlKind::PushButton, "Details", 151, 164, 50, 14, kHidden},
    {1113, ControlKind::CentredText, "", 16, 182, 185, 14, kHiddenBorder},
    {1114, ControlKind::CentredText, "", 16, 198, 185, 14, kHiddenBorder},
    // Integration.
    {1126, ControlKind::GroupBox, "", 5, 62, 205, 160, kHidden},
    {1127, ControlKind::CentredText, "Absolute error  =", 48, 76, 70, 12, kHidden},
    {1131, ControlKind::Edit, "", 125, 76, 40, 12, kHidden},
    {1128, ControlKind::CentredText, "Relative error  =", 48, 94, 70, 12, kHidden},
    {1132, ControlKind::Edit, "", 125, 94, 40, 12, kHidden},
    {1125, ControlKind::RightText, "IRULE = ", 80, 114, 38, 12, kHidden},
    {1133, ControlKind::Edit, "", 125, 114, 40, 12, kHidden},
    {1129, ControlKind::CentredText, "Left point =", 65, 132, 45, 12, kHidden},
    {1134, ControlKind::Edit, "", 110, 132, 55, 12, kHidden},
    {1130, ControlKind::CentredText, "Right point =", 65, 148, 45, 12, kHidden},
    {1135, ControlKind::Edit, "", 110, 148, 55, 12, kHidden},
    {1136, ControlKind::PushButton, "Start", 15, 164, 50, 14, kHidden},
    {1137, ControlKind::PushButton, "Cancel", 80, 164, 50, 14, kHidden},
    {1138, ControlKind::PushButton, "Details", 150, 164, 50, 14, kHidden},
    {1139, ControlKind::CentredText, "", 15, 182, 185, 14, kHiddenBorder},
    {1140, ControlKind::CentredText, "", 15, 198, 185, 14, kHiddenBorder},
    {1141, ControlKind::PushButton, "Singularity properties", 65, 112, 100, 14, kHidden},
    // Singular points: the count, then ten numbered rows.
    {1144, ControlKind::GroupBox, "Singularity properties", 5, 62, 205, 160, kHidden},
    {1165, ControlKind::CentredText, "   Enter the number of singular points :", 15, 76, 70, 20,
     kHidden},
    {1166, ControlKind::CentredText, "N = ", 30, 102, 19, 12, kHidden},
    {1167, ControlKind::Edit, "", 50, 102, 20, 12, kHidden},
    {1168, ControlKind::CentredText, "Maximum = 10", 15, 122, 70, 12, kHidden},
    {1145, ControlKind::CentredText, "1.", 90, 74, 15, 12, kHiddenDisabled},
    {1147, ControlKind::CentredText, "2.", 90, 88, 15, 12, kHiddenDisabled},
    {1149, ControlKind::CentredText, "3.", 90, 102, 15, 12, kHiddenDisabled},
    {1151, ControlKind::CentredText, "4.", 90, 116, 15, 12, kHiddenDisabled},
    {1153, ControlKind::CentredText, "5.", 90, 130, 15, 12, kHiddenDisabled},
    {1155, ControlKind::CentredText, "6.", 90, 144, 15, 12, kHiddenDisabled},
    {1157, ControlKind::CentredText, "7.", 90, 158, 15, 12, kHiddenDisabled},
    {1159, ControlKind::CentredText, "8.", 90, 172, 15, 12, kHiddenDisabled},
    {1161, ControlKind::CentredText, "9.", 90, 186, 15, 12, kHiddenDisabled},
    {1163, ControlKind::CentredText, "10.", 90, 200, 15, 12, kHiddenDisabled},
    {1146, ControlKind::Edit, "", 105, 74, 95, 12, kHiddenDisabled},
    {1148, ControlKind::Edit, "", 105, 88, 95, 12, kHiddenDisabled},
    {1150, ControlKind::Edit, "", 105, 102, 95, 12, kHiddenDisabled},
    {1152, ControlKind::Edit, "", 105, 116, 95, 12, kHiddenDisabled},
    {1154, ControlKind::Edit, "", 105, 130, 95, 12, kHiddenDisabled},
    {1156, ControlKind::Edit, "", 105, 144, 95, 12, kHiddenDisabled},
    {1158, ControlKind::Edit, "", 105, 158, 95, 12, kHiddenDisabled},
    {1160, ControlKind::Edit, "", 105, 172, 95, 12, kHiddenDisabled},
    {1162, ControlKind::Edit, "", 105, 186, 95, 12, kHiddenDisabled},
    {1164, ControlKind::Edit, "", 105, 200, 95, 12, kHiddenDisabled},
    {1142, ControlKind::PushButton, "OK", 15, 198, 70, 14, kHidden},
    {1143, ControlKind::PushButton, "Cancel", 15, 180, 70, 14, kHidden},
    {1169, ControlKind::CentredText, "Insert values >>>>>", 15, 144, 70, 12, kHidden},
};

// Follows the single-function table, with a left column 25 units wider and a parameter group at y
// 120 to 188 that moves the ordinate group from 120 down to 192. That group, its two limit fields
// and its pin use the small ids 5 to 8, next to the buttons 1 to 3, so new small ids must avoid
// these. There is no check group and no method, zero-finding, integration or singularity panel, so
// code shared by both dialogs can't count on those ids here. Status text 1040 lies under both Set
// Delay and Details. The pins overlap the picture frame's left edge, as in the other dialog.
constexpr ControlTemplate kFamilyControls[] = {
    // Expression group.
    {1024, ControlKind::GroupBox, "Enter expression for drawing function, please...", 5, 5, 230, 55,
     kShown},
    {1049, ControlKind::RightText, "y = ", 15, 20, 19, 14, kShown},
    {1050, ControlKind::Edit, "", 35, 20, 190, 14, ControlFlag::LowerCase},
    {1004, ControlKind::PushButton, "Ready", 15, 38, 45, 16, kShown},
    {1022, ControlKind::CentredText, "", 65, 38, 160, 16, kHidden},
    {1033, ControlKind::PushButton, "Details", 175, 38, 50, 16, kShown},
    // Abscissa group.
    {1028, ControlKind::GroupBox, "Set abcissae limits, please...", 5, 62, 230, 54, kHidden},
    {1029, ControlKind::RightText, "x_left = ", 15, 75, 30, 14, kHidden},
    {1005, ControlKind::Edit, "", 45, 75, 40, 14, kHiddenLower},
    {1051, ControlKind::RightText, "x_right = ", 150, 75, 35, 14, kHidden},
    {1006, ControlKind::Edit, "", 185, 75, 40, 14, kHiddenLower},
    {1007, ControlKind::PushButton, "Ready", 15, 95, 45, 16, kHidden},
    {1023, ControlKind::CentredText, "", 65, 95, 160, 16, kHidden},
    {1034, ControlKind::PushButton, "Details", 175, 95, 50, 17, kHidden},
    // Parameter group.
    {5, ControlKind::GroupBox, "Set parameter limits and step for changing, please...", 5, 120, 230,
     68, kHidden},
    {1042, ControlKind::RightText, "p_init = ", 15, 133, 30, 14, kHidden},
    {6, ControlKind::Edit, "", 45, 133, 35, 14, kHiddenLower},
    {1043, ControlKind::RightText, "p_last = ", 85, 133, 30, 14, kHidden},
    {7, ControlKind::Edit, "", 115, 133, 35, 14, kHiddenLower},
    {1045, ControlKind::RightText, "p_step =", 155, 133, 35, 14, kHidden},
    {1037, ControlKind::Edit, "", 190, 133, 35, 14, kHiddenLower},
    {1041, ControlKind::RadioButton, "Automatic refresh", 15, 150, 80, 12, kHidden},
    {1044, ControlKind::RadioButton, "Step by step confirmation", 115, 150, 110, 12, kHidden},
    {1038, ControlKind::PushButton, "Ready", 15, 166, 45, 16, kHidden},
    {1040, ControlKind::CentredText, "", 65, 166, 160, 16, kHidden},
    {1055, ControlKind::PushButton, "Set Delay", 95, 166, 70, 16, kHidden},
    {1039, ControlKind::PushButton, "Details", 175, 166, 50, 16, kHidden},
    // Ordinate group.
    {1101, ControlKind::GroupBox, "Set rules for ordinate scaling, please...", 5, 192, 230, 56,
     kHidden},
    {1020, ControlKind::RadioButton, "Manual", 15, 208, 50, 16, kHidden},
    {1059, ControlKind::PushButton, "Details", 80, 208, 55, 16, kHidden},
    {1010, ControlKind::RadioButton, "Auto-detection", 150, 208, 75, 16, kHidden},
    {1035, ControlKind::RightText, "ymin = ", 15, 228, 30, 12, kHidden},
    {1025, ControlKind::Edit, "", 45, 228, 35, 12, kHiddenLower},
    {1036, ControlKind::RightText, "ymax = ", 85, 228, 30, 12, kHidden},
    {1026, ControlKind::Edit, "", 115, 228, 35, 12, kHiddenLower},
    {1102, ControlKind::CentredText, "", 155, 228, 70, 12, kHidden},
    // Results group.
    {1011, ControlKind::GroupBox, "Results", 5, 252, 230, 51, kHidden},
    {1017, ControlKind::CentredText, "Message", 15, 263, 210, 14, kHidden},
    {1018, ControlKind::CentredText, "Integral-Zero", 15, 279, 210, 14, kHidden},
    // Picture area: readouts, stepping, the main buttons and the frame the graph window fills.
    {1013, ControlKind::CentredText, "", 260, 269, 70, 14, kHidden},
    {1014, ControlKind::CentredText, "", 340, 269, 70, 14, kHidden},
    {1048, ControlKind::CentredText, "", 420, 269, 95, 14, kHidden},
    {1053, ControlKind::PushButton, "<< Prev", 420, 252, 35, 14, kHidden},
    {1054, ControlKind::PushButton, "Next >>", 480, 252, 35, 14, kHidden},
    {1, ControlKind::DefaultPushButton, "Draw", 260, 288, 70, 14, kHidden},
    {3, ControlKind::DefaultPushButton, "New function/data", 340, 288, 110, 14, kHidden},
    {2, ControlKind::DefaultPushButton, "Exit", 460, 288, 55, 14, kShown},
    {1015, ControlKind::CentredText, "", 260, 252, 70, 14, kHidden},
    {1016, ControlKind::CentredText, "", 340, 252, 70, 14, kHidden},
    {1052, ControlKind::Frame, "", 240, 4, 280, 244,
     ControlFlag::Hidden | ControlFlag::Sunken | ControlFlag::Border},
    // Below the dialog's height: the row it grows by while Show derivative is checked.
    {1170, ControlKind::RightText, "y' = ", 260, 307, 30, 14, kHidden},
    {1171, ControlKind::Edit, "", 290, 307, 225, 14, kHiddenReadOnly},
    // Stage markers.
    {1012, ControlKind::Bitmap, "PIN", 240, 18, 32, 32, kShown},
    {1019, ControlKind::Bitmap, "PIN", 240, 73, 32, 32, kHidden},
    {8, ControlKind::Bitmap, "PIN", 240, 131, 32, 32, kHidden},
    {1027, ControlKind::Bitmap, "PIN", 240, 202, 32, 32, kHidden},
};

}  // namespace

// The size fits the layout without the derivative row. The picture frame and Exit end at x 515,
// inside the width of 519, and the results group ends at y 276, inside the height of 278. The
// derivative row runs from 279 to 293, so it stays out of sight even if shown until the window
// grows by at least 15. Moving a group below 278 would cut it off in the same way.
constexpr platform::DialogTemplate FUNSIMP{
    "FUNSIMP",      "Graphical analysis for  y=f(x)", 519, 278, kAnalysisStyle, kDialogFont,
    kSingleControls};

// Slightly larger than FUNSIMP to make room for the parameter group: the frame ends at x 520 of
// 523 and the results group at y 303 of 306. The derivative row spans 307 to 321, so the least
// growth that uncovers it is again 15, and one shared amount can serve both dialogs as long as
// height and row are moved together.
constexpr platform::DialogTemplate FUNPAR{
    "FUNPAR",
    "Graphical analysis for function  y=f(x,p), where p - parameter",
    523,
    306,
    kAnalysisStyle,
    kDialogFont,
    kFamilyControls};

}  // namespace resources::templates
