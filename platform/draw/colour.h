// An RGB colour of the drawing layer, convertible to and from the packed r + 256 g + 65536 b form.
#pragma once

#include <cstdint>

namespace platform {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  // r + 256 g + 65536 b; bits above the low 24 are ignored.
  static constexpr Colour FromPacked(std::uint32_t packed) {
    return Colour{static_cast<std::uint8_t>(packed & 0xFFu),
                  static_cast<std::uint8_t>((packed >> 8) & 0xFFu),
                  static_cast<std::uint8_t>((packed >> 16) & 0xFFu)};
  }
  constexpr std::uint32_t Packed() const {
    return std::uint32_t{red} | (std::uint32_t{green} << 8) | (std::uint32_t{blue} << 16);
  }

  // The pixel word of a Surface: 0xFFRRGGBB.
  static constexpr Colour FromPixel(std::uint32_t pixel) {
    return Colour{static_cast<std::uint8_t>((pixel >> 16) & 0xFFu),
                  static_cast<std::uint8_t>((pixel >> 8) & 0xFFu),
                  static_cast<std::uint8_t>(pixel & 0xFFu)};
  }
  constexpr std::uint32_t Pixel() const {
    return 0xFF000000u | (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
  }

  friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colours {
inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};
}  // namespace colours

}  // namespace platform
