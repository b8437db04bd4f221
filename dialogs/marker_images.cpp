// Loading and handing out the stage markers' pictures.
#include "dialogs/marker_images.h"

#include <optional>

#include "platform/window/system.h"
#include "resources/control_numbers.h"

namespace dialogs {
namespace {

struct MarkerBitmaps {
  platform::Surface accepted;  // ZOLT
  platform::Surface rejected;  // BLUEL
  // The template images, loaded when a marker first goes back to pending.
  std::optional<platform::Surface> pin;
  std::optional<platform::Surface> pinky;
};

MarkerBitmaps& Bitmaps() {
  static MarkerBitmaps bitmaps;
  return bitmaps;
}

const platform::Surface& Remembered(std::optional<platform::Surface>& slot, const char* name) {
  if (!slot) slot = platform::LoadBitmapResource(name);
  return *slot;
}

}  // namespace

const platform::Surface& MarkerPicture(int marker, MarkerImage image) {
  MarkerBitmaps& bitmaps = Bitmaps();
  switch (image) {
    case MarkerImage::Accepted:
      return bitmaps.accepted;
    case MarkerImage::Rejected:
      return bitmaps.rejected;
    case MarkerImage::Pending:
      break;
  }
  // The check marker is the only one whose template image is "PINKY".
  return marker == controls::CheckMarker ? Remembered(bitmaps.pinky, "PINKY")
                                         : Remembered(bitmaps.pin, "PIN");
}

void LoadMarkerBitmaps() {
  MarkerBitmaps& bitmaps = Bitmaps();
  bitmaps.pin.reset();
  bitmaps.pinky.reset();
  bitmaps.accepted = platform::LoadBitmapResource("ZOLT");
  bitmaps.rejected = platform::LoadBitmapResource("BLUEL");
}

void ReleaseMarkerBitmaps() {
  Bitmaps() = MarkerBitmaps{};
}

}  // namespace dialogs
