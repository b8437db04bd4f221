// Pens, brushes and fonts as plain values: what a DeviceContext draws lines, fills and text with.
#pragma once

#include <cstdint>
#include <string>

#include "platform/draw/colour.h"

namespace platform {

enum class PenStyle : std::uint8_t {
  Solid,
  Dash,         // 6 on, 3 off
  Dot,          // 2 on, 2 off
  DashDot,      // 6 on, 3 off, 2 on, 3 off
  DashDotDot,   // 6 on, 2 off, 2 on, 2 off, 2 on, 2 off
  InsideFrame,  // solid; on a shape its outline lies inside the bounding box whatever the width
};

// A width below 1 draws one pixel wide. The broken styles always draw one pixel wide; their
// gaps take the background colour when the background mode is opaque.
struct Pen {
  PenStyle style = PenStyle::Solid;
  std::int32_t width = 1;
  Colour colour = colours::Black;

  friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushKind : std::uint8_t {
  Solid,
  Hatched,  // one-pixel lines in the brush colour every 8 pixels; between them the background
            // colour when the background mode is opaque, the old pixels when transparent
  None,     // paints nothing
};

enum class HatchStyle : std::uint8_t {
  Horizontal,        // -----
  Vertical,          // |||||
  ForwardDiagonal,   // \\\\\ (down from left to right)
  BackwardDiagonal,  // ///// (up from left to right)
  Cross,             // +++++
  DiagonalCross,     // xxxxx
};

struct Brush {
  BrushKind kind = BrushKind::Solid;
  Colour colour = colours::White;
  HatchStyle hatch = HatchStyle::Horizontal;  // only for BrushKind::Hatched

  static constexpr Brush SolidBrush(Colour c) { return Brush{BrushKind::Solid, c}; }
  static constexpr Brush HatchBrush(HatchStyle h, Colour c) {
    return Brush{BrushKind::Hatched, c, h};
  }
  static constexpr Brush NullBrush() { return Brush{BrushKind::None}; }

  friend constexpr bool operator==(const Brush&, const Brush&) = default;
};

enum class StockBrushKind : std::uint8_t { White, LightGray, Gray, DarkGray, Black };

// White 255, light gray 192, gray 128, dark gray 64, black 0 in each channel.
constexpr Brush StockBrush(StockBrushKind kind) {
  switch (kind) {
    case StockBrushKind::White:
      return Brush::SolidBrush({255, 255, 255});
    case StockBrushKind::LightGray:
      return Brush::SolidBrush({192, 192, 192});
    case StockBrushKind::Gray:
      return Brush::SolidBrush({128, 128, 128});
    case StockBrushKind::DarkGray:
      return Brush::SolidBrush({64, 64, 64});
    case StockBrushKind::Black:
      return Brush::SolidBrush({0, 0, 0});
  }
  return Brush::SolidBrush({0, 0, 0});
}

// The one face of the layer: a fixed-pitch font whose character cell (ascent + descent) is
// cellHeight pixels. A cell height below 1 gives the default height.
struct Font {
  static constexpr std::int32_t DefaultCellHeight = 16;
  std::int32_t cellHeight = DefaultCellHeight;

  friend constexpr bool operator==(const Font&, const Font&) = default;
};

struct TextMetrics {
  std::int32_t height = 0;            // the cell height: ascent + descent
  std::int32_t ascent = 0;            // cell top to baseline
  std::int32_t descent = 0;           // baseline to cell bottom
  std::int32_t averageCharWidth = 0;  // every character's advance (fixed pitch)
  std::int32_t maxCharWidth = 0;      // equal to averageCharWidth
};

// The metrics of a font; the same on every machine, since they come from the face's design units.
TextMetrics MeasureFont(const Font& font);

// Loads the face that text is drawn in (once per process, through fontconfig); empty when it is
// there, else why it cannot be had. Text drawn without the face shows only its background, so a
// program that writes a picture asks first.
std::string LoadTextFace();

}  // namespace platform
