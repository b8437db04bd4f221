// The start dialog and its about box.
#include "resources/templates/templates.h"

namespace resources::templates {
namespace {

// Lays out two constant dialogs: the start dialog, which offers the two kinds of function, Exit
// and About, and the about box with its pictures and dedication. As data only, the tables fix what
// is shown and where, while ids other than -1 let code find a control. Flags fill an optional last
// member of a control, and entries that leave it out take its default.
constexpr ControlFlag kHidden = ControlFlag::Hidden;
// Can be combined with kHidden by |, as the lower About group does.
constexpr ControlFlag kTitleCentred = ControlFlag::TitleCentred;

// The About group and its Program button start hidden, but the dialog's height of 268 already
// covers them, since the group ends at 218 + 46 = 264. Both carry ids, so they can be addressed
// later. Here id 2 belongs to About, not to a cancel button as in the delay dialog, so its meaning
// depends on the dialog.
constexpr ControlTemplate kStartControls[] = {
    {1072, ControlKind::CentredText, "Curvimo", 5, 6, 235, 16},
    {1073, ControlKind::CentredText, "Today - ", 55, 25, 135, 12},
    {-1, ControlKind::Bitmap, "ZIPE", 5, 42, 235, 74},
    {1000, ControlKind::GroupBox, "Select, please", 5, 118, 235, 93, kTitleCentred},
    {1001, ControlKind::PushButton, "Function  y=f(x)", 15, 134, 215, 20},
    {1002, ControlKind::PushButton, "Parametrized function  y=f(x,p), where p - parameter", 15, 158,
     215, 20},
    {1, ControlKind::PushButton, "Exit", 15, 183, 90, 20},
    {2, ControlKind::PushButton, "About >>", 130, 183, 101, 20},
    {1065, ControlKind::GroupBox, "About", 5, 218, 235, 46, kHidden | kTitleCentred},
    {1066, ControlKind::PushButton, "Program", 15, 234, 65, 18, kHidden},
};

// The about box: a few of the program's own pictures around a short dedication.
constexpr ControlTemplate kAboutControls[] = {
    {-1, ControlKind::Bitmap, "SMILE", 10, 8, 30, 28},
    {-1, ControlKind::CentredText, "Curvimo", 45, 10, 125, 12},
    {-1, ControlKind::CentredText, "graphical analysis of a real function of one variable", 45, 22,
     125, 16},
    {-1, ControlKind::Bitmap, "ZOLT", 175, 8, 30, 28},
    {-1, ControlKind::GroupBox, "Dedication", 10, 44, 195, 116},
    {-1, ControlKind::CentredText,
     "To everyone who has ever wondered what a formula looks like, where its zeros lie and how "
     "much area it holds - and to the teachers who first showed us how to find out.",
     20, 60, 175, 56},
    {-1, ControlKind::CentredText, "May every curve you draw be a friendly one.", 20, 124, 175, 24},
    {-1, ControlKind::Bitmap, "PIN", 25, 168, 30, 28},
    {-1, ControlKind::Bitmap, "PINKY", 70, 168, 30, 28},
    {-1, ControlKind::Bitmap, "ZOLT", 115, 168, 30, 28},
    {-1, ControlKind::Bitmap, "BLUEL", 160, 168, 30, 28},
    {1, ControlKind::DefaultPushButton, "OK ?", 80, 206, 55, 16},
};

}  // namespace

// No caption and no system menu: the dialog is left only through Exit.
constexpr platform::DialogTemplate MOXABOUT{
    "MOXABOUT", "", 245, 268, DialogStyle::AtScreenOrigin, kDialogFont, kStartControls};

// The bottom row of pictures steps by 45 from 25, so the last ends at 160 + 30 = 190 and leaves
// the same 25 units on the right. A change of width would need new positions for them and for OK,
// which has 80 units on either side.
constexpr platform::DialogTemplate APROGRAM{"APROGRAM",   "About program....", 215,           228,
                                            kNoticeStyle, kDialogFont,         kAboutControls};

}  // namespace resources::templates
