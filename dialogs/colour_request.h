// Turning the dialogs' colour choices into the platform's answer to a colour request.
#pragma once

#include "dialogs/static_text_colours.h"
#include "platform/window/dialog.h"

namespace dialogs {

// Transparent text in the chosen colour over the chosen stock brush.
platform::StaticTextColours ToPlatformColours(const StaticColours& colours);

// Transparent text in a palette colour over a stock brush, as the start and help dialogs ask.
platform::StaticTextColours PaletteTextColours(int paletteIndex, platform::StockBrushKind brush);

}  // namespace dialogs
