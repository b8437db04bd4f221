// The stage markers' pictures: the accepted and rejected images loaded at start-up, and the
// template images a marker shows while its stage is pending.
#pragma once

#include <cstdint>

#include "platform/draw/surface.h"

namespace dialogs {

enum class MarkerImage : std::uint8_t {
  Pending,   // the marker's template image: "PIN", or "PINKY" for the check marker
  Accepted,  // "ZOLT"
  Rejected,  // "BLUEL"
};

// The picture a marker shows for an image; empty until the bitmaps are loaded.
const platform::Surface& MarkerPicture(int marker, MarkerImage image);

// Loads "ZOLT" and "BLUEL", and forgets the remembered template images (start-up).
void LoadMarkerBitmaps();
// Releases them all (shutdown).
void ReleaseMarkerBitmaps();

}  // namespace dialogs
