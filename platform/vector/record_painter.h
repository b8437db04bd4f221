// Drawing records painted as vectors by any QPainter (an SVG or PDF file, a printer), for the
// platform layer's own use only.
#pragma once

#include <QPainter>

#include "platform/draw/drawing_record.h"

namespace platform {

// The record's calls in the painter's coordinates, one unit per surface pixel, cut to the record's
// surface. Lines are centred on their pixels; the curve and every line of one pen that goes on
// from where the last ended is one polyline; exclusive-or calls are painted as they look on white.
void PaintRecord(QPainter& painter, const DrawingRecord& record);

}  // namespace platform
