// Qt views of Surfaces, for the platform layer's own use only (layers above never see Qt).
#pragma once

#include <QImage>

#include "platform/draw/surface.h"

namespace platform {

// A QImage drawing straight into the surface's pixels; valid while the surface keeps its size.
QImage WrapAsQImage(Surface& surface);
// A read-only QImage over the surface's pixels, for showing or saving it without a copy.
QImage WrapAsQImage(const Surface& surface);
// A copy of any image as opaque RGB pixels (an alpha channel is dropped).
Surface SurfaceFromQImage(const QImage& image);

}  // namespace platform
