// The one definition of the palette and the style tables.
#include "plot/palette.h"

namespace plot {

namespace {
struct Rgb {
  int red, green, blue;
};
constexpr std::array<Rgb, PaletteSize> fixedColours{{
    {0, 0, 0},        // 1 black
    {128, 0, 0},      // 2 dark red
    {0, 128, 0},      // 3 dark green
    {128, 128, 0},    // 4 olive
    {0, 0, 128},      // 5 navy
    {128, 0, 128},    // 6 purple
    {0, 128, 128},    // 7 teal
    {192, 192, 192},  // 8 silver
    {192, 220, 192},  // 9 pale green
    {166, 202, 240},  // 10 sky blue
    {255, 251, 240},  // 11 cream
    {160, 160, 164},  // 12 medium gray
    {128, 128, 128},  // 13 gray
    {255, 0, 0},      // 14 red
    {0, 255, 0},      // 15 green
    {255, 255, 0},    // 16 yellow
    {0, 0, 255},      // 17 blue
    {255, 0, 255},    // 18 magenta
    {0, 255, 255},    // 19 cyan
    {255, 255, 255},  // 20 white
    {-56, 24, 24},    // 21 brick red, red as a signed byte (the packer keeps the low 8 bits)
}};

constexpr std::array<std::uint32_t, PaletteSize + 1> FixedPalette() {
  std::array<std::uint32_t, PaletteSize + 1> packed{};
  for (std::size_t i = 0; i < fixedColours.size(); ++i) {
    packed[i + 1] = PackRgb(fixedColours[i].red, fixedColours[i].green, fixedColours[i].blue);
  }
  return packed;
}

using platform::HatchStyle;
using platform::PenStyle;
// Slot 0 repeats slot 1 so a stray index 0 still names a real style.
constexpr std::array<PenStyle, 7> fixedPenStyles{
    PenStyle::Solid,   PenStyle::Solid,      PenStyle::Dash,       PenStyle::Dot,
    PenStyle::DashDot, PenStyle::DashDotDot, PenStyle::InsideFrame};
constexpr std::array<HatchStyle, 7> fixedHatchStyles{
    HatchStyle::BackwardDiagonal, HatchStyle::BackwardDiagonal, HatchStyle::Cross,
    HatchStyle::DiagonalCross,    HatchStyle::ForwardDiagonal,  HatchStyle::Horizontal,
    HatchStyle::Vertical};
}  // namespace

// Built from the start, so drawing before start-up's own build still has colours.
std::array<std::uint32_t, PaletteSize + 1> palette = FixedPalette();
std::array<platform::PenStyle, 7> penStyles = fixedPenStyles;
std::array<platform::HatchStyle, 7> hatchStyles = fixedHatchStyles;

void BuildPalette() {
  palette = FixedPalette();
}

void BuildStyleTables() {
  penStyles = fixedPenStyles;
  hatchStyles = fixedHatchStyles;
}

platform::Colour PaletteColour(int index) {
  if (index < 1 || index > PaletteSize) return platform::colours::Black;
  return platform::Colour::FromPacked(palette[static_cast<std::size_t>(index)]);
}

}  // namespace plot
