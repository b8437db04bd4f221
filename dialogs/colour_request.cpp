// The colour values behind the dialogs' colour names.
#include "dialogs/colour_request.h"

#include "plot/palette.h"

namespace dialogs {
namespace {

// Translates the dialogs' own text and background names into platform colours and stock brushes,
// which the two public functions combine into one answer to a colour request.
platform::Colour ColourOf(TextColour text) {
  switch (text) {
    case TextColour::White:
      return {255, 255, 255};
    case TextColour::Red:
      return {255, 0, 0};
    case TextColour::Black:
      break;
  }
  // Black leaves the switch to end here, which also gives a value outside the enumeration a
  // defined colour.
  return {0, 0, 0};
}

platform::StockBrushKind BrushOf(Background background) {
  switch (background) {
    case Background::White:
      return platform::StockBrushKind::White;
    case Background::LightGray:
      return platform::StockBrushKind::LightGray;
    case Background::DarkGray:
      return platform::StockBrushKind::DarkGray;
    case Background::Black:
      break;
  }
  // Black and any value outside the enumeration end here.
  return platform::StockBrushKind::Black;
}

}  // namespace

platform::StaticTextColours ToPlatformColours(const StaticColours& colours) {
  platform::StaticTextColours answer;
  answer.text = ColourOf(colours.text);
  answer.transparentText = true;
  answer.background = platform::StockBrush(BrushOf(colours.background));
  return answer;
}

platform::StaticTextColours PaletteTextColours(int paletteIndex, platform::StockBrushKind brush) {
  platform::StaticTextColours answer;
  // The index is passed on unchecked, so the caller has to supply one that the palette knows.
  answer.text = plot::PaletteColour(paletteIndex);
  answer.transparentText = true;
  answer.background = platform::StockBrush(brush);
  return answer;
}

}  // namespace dialogs
