// The help and notice dialogs opened from the analysis dialogs, and the sweep delay setting.
#include "resources/templates/templates.h"

namespace resources::templates {
namespace {

// Describes six fixed dialogs as constant data: each table in the unnamed namespace lists the
// controls of one dialog, and the templates below, in the same order, add the name, caption, size,
// style and font. A control gives its id, kind, text, left, top, width and height. Nothing here
// computes a layout, so moving or growing a control means checking its neighbours and the dialog's
// size by hand. Id -1 is shared by several controls and so cannot single one out; the other ids
// are unique within their table.
constexpr ControlTemplate kFormulaHelpControls[] = {
    {1, ControlKind::PushButton, "OK", 220, 130, 225, 24},
    {1054, ControlKind::ListBox, "", 15, 20, 35, 128},
    {1082, ControlKind::CentredText, "Description", 65, 23, 135, 12},
    {1083, ControlKind::CentredText, "Computed by the routine", 65, 84, 135, 12},
    {1058, ControlKind::CentredText, "", 100, 100, 55, 12},
    {1059, ControlKind::LeftText, "", 60, 41, 145, 35},
    {1074, ControlKind::GroupBox, "Supported functions", 5, 4, 210, 150},
    {-1, ControlKind::GroupBox, "Restrictions", 220, 4, 225, 72},
    {1076, ControlKind::LeftText, "Maximum for numbers in expression (with power indexes)=20", 230,
     38, 205, 12},
    {1077, ControlKind::LeftText, "Maximum for number in the form 1.2345... = 25 positions", 230,
     54, 205, 12},
    {-1, ControlKind::GroupBox, "Standard operations", 60, 116, 145, 30},
    {1062, ControlKind::CentredText, "(*)   (+)   (-)   (/)   (^) ", 65, 128, 135, 12},
    {-1, ControlKind::GroupBox, "Samples of expressions", 220, 78, 225, 50},
    {1078, ControlKind::CentredText, "(y = ) sin(x)*exp(x) +10.0", 240, 94, 85, 10},
    {1079, ControlKind::CentredText, "(y = ) -x^5 + exp(sin(x))", 350, 94, 80, 10},
    {1080, ControlKind::CentredText, "(y = ) cos(3.14159265358979*p*x) + 1.23d+3*ln(x^2) + 1", 235,
     110, 195, 10},
};

// The boxes have fixed heights, so a longer sentence may need a taller box and a shift of
// everything below it. The remarks start at 92, 136 and 172 with heights 40, 32 and 32: the first
// ends at 92 + 40 = 132, 4 units above the second, and the last ends at 204, just above OK at 210.
constexpr ControlTemplate kOrdinateAdviceControls[] = {
    {1, ControlKind::DefaultPushButton, "OK", 80, 210, 75, 16},
    {-1, ControlKind::Bitmap, "SMILE", 5, 6, 30, 28},
    {-1, ControlKind::CentredText, "Some advices for you...", 55, 6, 140, 16},
    {-1, ControlKind::CentredText,
     "1. If you are absolutely sure that your expression represents bounded function, but you "
     "have no information about its bounds - use \"Auto-Detection\" for drawing.",
     40, 28, 190, 30},
    {-1, ControlKind::CentredText,
     "2. If you think that your expression represents function with, for example, singularities  "
     "- use \"Manual\" for drawing.",
     40, 62, 190, 24},
    {-1, ControlKind::CentredText,
     "Remark#1. The program always tests input functions on existence of various problems within "
     "selected interval [x_left,x_right] - every floating-point fault met while the function is "
     "evaluated is caught and noted.",
     5, 92, 225, 40},
    {-1, ControlKind::CentredText,
     "Remark#2. In the case of \"Auto-Detection\" and, simultaneously, some problems with "
     "evaluation of function, the program will try to adjust viewport size for appropriate "
     "picturing...",
     5, 136, 225, 32},
    {-1, ControlKind::CentredText,
     "Remark#3. All points ( domains } connected with the problems in function evaluation will be "
     "marked ( flooded ) by gray color on the picture...",
     5, 172, 225, 32},
};

// The inequality is strict, so equal bounds are excluded as well as reversed ones. Text and button
// start at 40 to clear the picture, which ends at 5 + 30 = 35.
constexpr ControlTemplate kAbscissaRuleControls[] = {
    {1, ControlKind::PushButton, "OK", 40, 36, 150, 18},
    {-1, ControlKind::Bitmap, "SMILE", 5, 6, 30, 28},
    {-1, ControlKind::CentredText, "Very simple restriction :", 40, 8, 150, 12},
    {-1, ControlKind::CentredText, "x_left < x_right", 40, 22, 150, 12},
};

// The arrangement of the abscissa rule moved up by 2 units, so OK ends at 34 + 18 = 52 instead of
// 54. The stated condition excludes only zero; a negative step satisfies it.
constexpr ControlTemplate kParameterRuleControls[] = {
    {1, ControlKind::PushButton, "OK", 40, 34, 150, 18},
    {-1, ControlKind::Bitmap, "SMILE", 5, 4, 30, 28},
    {-1, ControlKind::CentredText, "Very simple restriction :", 40, 6, 150, 12},
    {-1, ControlKind::CentredText, "p_step is not equal to 0.0", 40, 20, 150, 12},
};

// The old value is static text (1063) and the new one an edit field (1064). Both are blank in the
// template, so a number can appear there only once it is set by id at run time. Ids 1 and 2 tell
// Set from Cancel.
constexpr ControlTemplate kDelayControls[] = {
    {1064, ControlKind::Edit, "", 135, 22, 25, 12},
    {2, ControlKind::PushButton, "Cancel", 60, 38, 50, 14},
    {1, ControlKind::DefaultPushButton, "Set", 115, 38, 45, 14},
    {-1, ControlKind::RightText, "Old delay value  =  ", 60, 6, 70, 12},
    {1063, ControlKind::CentredText, "", 135, 6, 25, 12},
    {-1, ControlKind::RightText, "New delay value  =  ", 60, 22, 70, 12},
    {-1, ControlKind::Bitmap, "SMILE", 5, 6, 30, 28},
};

// The picture reaches down to 6 + 32 = 38, past the button's top at 34. They stay apart only
// sideways: the picture ends at 35 and OK starts at 75.
constexpr ControlTemplate kWarningControls[] = {
    {1, ControlKind::DefaultPushButton, "OK", 75, 34, 50, 14},
    {-1, ControlKind::Bitmap, "KUNDO", 5, 6, 30, 32},
    {-1, ControlKind::CentredText, "Be accurate, please...", 40, 14, 130, 16},
};

}  // namespace

// A constexpr object at namespace scope would by default be visible in this file alone. The extern
// declaration in templates.h, read first, gives this and the other templates external linkage;
// without it, other files could not link to them.
constexpr platform::DialogTemplate SUPPFUNS{
    "SUPPFUNS",  "About formula interpreter", 449, 158, kNoticeStyle,
    kDialogFont, kFormulaHelpControls};

constexpr platform::DialogTemplate SETYSCALE{
    "SETYSCALE", "About viewport limits...", 235, 228, kNoticeStyle,
    kDialogFont, kOrdinateAdviceControls};

constexpr platform::DialogTemplate LIMITS{
    "LIMITS", "Details", 195, 58, kNoticeStyle, kDialogFont, kAbscissaRuleControls};

constexpr platform::DialogTemplate PLIMITS{
    "PLIMITS", "Details", 197, 54, kNoticeStyle, kDialogFont, kParameterRuleControls};

// The caption is the only text that tells the user the unit; the labels beside the two values do
// not repeat it.
constexpr platform::DialogTemplate SETDELAY{
    "SETDELAY",    "Set delay value ( in seconds )", 189, 56, kNoticeStyle, kDialogFont,
    kDelayControls};

constexpr platform::DialogTemplate BECARE{"BECARE",    "Warning",       175, 50, kNoticeStyle,
                                          kDialogFont, kWarningControls};

}  // namespace resources::templates
