// Surfaces written as rows of characters, one per pixel, so a test states a picture literally.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/draw/surface.h"

namespace drawtest {

using Rows = std::vector<std::string>;
using Legend = std::map<char, platform::Colour>;

inline const platform::Colour Yellow{255, 255, 0};
inline const platform::Colour Gray{128, 128, 128};

// '.' white, '#' black, 'o' yellow, 'g' gray.
inline const Legend& StandardLegend() {
  static const Legend legend{
      {'.', platform::colours::White}, {'#', platform::colours::Black}, {'o', Yellow}, {'g', Gray}};
  return legend;
}

// Colours missing from the legend show as '?'.
inline Rows PictureOf(const platform::Surface& surface, const Legend& legend = StandardLegend()) {
  Rows rows;
  for (int y = 0; y < surface.Height(); ++y) {
    std::string row;
    for (int x = 0; x < surface.Width(); ++x) {
      char shown = '?';
      for (const auto& [symbol, colour] : legend) {
        if (colour == surface.PixelAt(x, y)) shown = symbol;
      }
      row += shown;
    }
    rows.push_back(row);
  }
  return rows;
}

inline platform::Surface SurfaceOf(const Rows& rows, const Legend& legend = StandardLegend()) {
  platform::Surface surface(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) surface.SetPixel(x, y, legend.at(rows[y][x]));
  }
  return surface;
}

// A surface whose every pixel has its own colour, to see where copied pixels came from.
inline platform::Surface NumberedSurface(int width, int height, int salt = 0) {
  platform::Surface surface(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      surface.SetPixel(x, y, platform::Colour::FromPacked(std::uint32_t(x + 1000 * y + salt)));
    }
  }
  return surface;
}

}  // namespace drawtest
