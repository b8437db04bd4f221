// The template constants, one definition each in the file of their dialog family.
#pragma once

#include "platform/window/dialog_template.h"

namespace resources::templates {

using platform::ControlFlag;
using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogStyle;

inline constexpr platform::DialogFont kDialogFont{"MS Sans Serif", 8};

// Help and notice dialogs: captioned, closable from the title bar, centred and kept on top.
inline constexpr platform::DialogStyle kNoticeStyle =
    platform::DialogStyle::Caption | platform::DialogStyle::CloseBox |
    platform::DialogStyle::Centred | platform::DialogStyle::KeptOnTop;

// Start dialog family.
extern const platform::DialogTemplate MOXABOUT;
extern const platform::DialogTemplate APROGRAM;

// Analysis dialogs.
extern const platform::DialogTemplate FUNSIMP;
extern const platform::DialogTemplate FUNPAR;

// Help and notice dialogs.
extern const platform::DialogTemplate SUPPFUNS;
extern const platform::DialogTemplate SETYSCALE;
extern const platform::DialogTemplate LIMITS;
extern const platform::DialogTemplate PLIMITS;
extern const platform::DialogTemplate SETDELAY;
extern const platform::DialogTemplate BECARE;

// Method details.
extern const platform::DialogTemplate DETDZBREN;
extern const platform::DialogTemplate DETDZREAL;
extern const platform::DialogTemplate DETDQDAG;
extern const platform::DialogTemplate DETDQDAGP;

}  // namespace resources::templates
