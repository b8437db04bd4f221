// The system clipboard, for pictures: a surface put there as an image, and the image read back.
#pragma once

#include "platform/draw/surface.h"

namespace platform {

// Puts a copy of the surface on the clipboard as an image, in place of what it held. False when
// there is no clipboard (no application object) or the surface is empty.
bool PutImageOnClipboard(const Surface& image);

// The image on the clipboard now, as opaque pixels; empty when it holds none.
Surface ImageOnClipboard();

}  // namespace platform
