// The plot engine's 21 palette colours, the colour packer and the pen and hatch style tables.
#pragma once

#include <array>
#include <cstdint>

#include "platform/draw/colour.h"
#include "platform/draw/drawing_objects.h"

namespace plot {

inline constexpr int PaletteSize = 21;

// Packed colours r + 256 g + 65536 b, addressed 1 to 21 (slot 0 unused, so indices read as the
// frame settings give them). The family picture changes entry 1 while it draws.
extern std::array<std::uint32_t, PaletteSize + 1> palette;

// Pen styles 1 to 6 and hatch styles 1 to 6 of the drawing primitives (slot 0 unused).
extern std::array<platform::PenStyle, 7> penStyles;
extern std::array<platform::HatchStyle, 7> hatchStyles;

// Takes the low 8 bits of each argument, so a signed byte -56 stands for 200.
constexpr std::uint32_t PackRgb(int red, int green, int blue) {
  return (static_cast<std::uint32_t>(red) & 0xFFu) |
         ((static_cast<std::uint32_t>(green) & 0xFFu) << 8) |
         ((static_cast<std::uint32_t>(blue) & 0xFFu) << 16);
}

// Fills the palette with its 21 fixed colours (undoing any change to an entry).
void BuildPalette();
// Fills the pen-style and hatch-style tables.
void BuildStyleTables();

// The colour of a palette index; black for an index outside 1 to 21.
platform::Colour PaletteColour(int index);

}  // namespace plot
