// Line windows and the row runs of rounded boxes, in exact integer arithmetic.
#include "platform/draw/raster.h"

#include <algorithm>
#include <cmath>

namespace platform::raster {
namespace {

std::int64_t Magnitude(std::int64_t v) {
  return v < 0 ? -v : v;
}
std::int64_t Sign(std::int64_t v) {
  return v < 0 ? -1 : 1;
}

template <class Int>
Int CeilDiv(Int numerator, Int denominator) {  // denominator > 0
  Int quotient = numerator / denominator;
  if (numerator % denominator != 0 && numerator > 0) ++quotient;
  return quotient;
}

// Steps i in [lo, hi] whose coordinate start + sign * i lies in [windowLo, windowHi).
void StepsInside(std::int64_t start, std::int64_t sign, std::int64_t windowLo,
                 std::int64_t windowHi, std::int64_t& lo, std::int64_t& hi) {
  if (sign > 0) {
    lo = std::max(lo, windowLo - start);
    hi = std::min(hi, windowHi - 1 - start);
  } else {
    lo = std::max(lo, start - (windowHi - 1));
    hi = std::min(hi, start - windowLo);
  }
}

// The first step whose minor offset reaches k (offsets never decrease along the line), for
// 0 <= k <= minorLength + 1; Int is wide enough for 2 * majorLength * k.
template <class Int>
std::int64_t FirstStepReaching(std::int64_t k, std::int64_t majorLength, std::int64_t minorLength) {
  if (k <= 0) return 0;
  const Int step = CeilDiv<Int>(Int{2} * majorLength * k - majorLength + 1, Int{2} * minorLength);
  return static_cast<std::int64_t>(std::min<Int>(step, majorLength));
}

// The run of row ey (0-based) of the ellipse inscribed in a width x height box, columns from 0.
Span EllipseRowSpan(std::int64_t width, std::int64_t height, std::int64_t ey) {
  // With u = 2x + 1 - width and v = 2 ey + 1 - height, a pixel is inside when
  // u^2 height^2 + v^2 width^2 <= width^2 height^2.
  const std::int64_t v = 2 * ey + 1 - height;
  const long double ratio = static_cast<long double>(v) / static_cast<long double>(height);
  const long double room = 1.0L - ratio * ratio;
  if (room < 0) return {};
  std::int64_t uMax = static_cast<std::int64_t>(std::floor(width * std::sqrt(room)));
  constexpr std::int64_t exactLimit = std::int64_t{1} << 30;
  if (width < exactLimit && height < exactLimit) {
    const Wide bound = Wide{width} * width * (Wide{height} * height - Wide{v} * v);
    const auto fits = [&](std::int64_t u) { return Wide{u} * u * height * height <= bound; };
    while (uMax >= 0 && !fits(uMax)) --uMax;
    while (fits(uMax + 1)) ++uMax;
  }
  if ((uMax + width + 1) % 2 != 0) --uMax;  // u has the parity of width + 1
  if (uMax < 0) return {};
  return Span{(width - 1 - uMax) / 2, (width - 1 + uMax) / 2 + 1};
}

}  // namespace

LineWalk::LineWalk(Point from, Point to, const Window& window) {
  xMajor = IsXMajor(from, to);
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  const std::int64_t dMajor = xMajor ? dx : dy;
  const std::int64_t dMinor = xMajor ? dy : dx;
  majorStart = xMajor ? from.x : from.y;
  minorStart = xMajor ? from.y : from.x;
  majorSign = Sign(dMajor);
  minorSign = Sign(dMinor);
  majorLength = Magnitude(dMajor);
  minorLength = Magnitude(dMinor);
  narrow = majorLength < kNarrowLength && minorLength < kNarrowLength;
  if (majorLength == 0) return;

  std::int64_t lo = 0, hi = majorLength - 1;
  StepsInside(majorStart, majorSign, xMajor ? window.left : window.top,
              xMajor ? window.right : window.bottom, lo, hi);
  std::int64_t kLo = 0, kHi = minorLength;
  StepsInside(minorStart, minorSign, xMajor ? window.top : window.left,
              xMajor ? window.bottom : window.right, kLo, kHi);
  if (kLo > kHi || lo > hi) return;
  // With every minor offset 0 ... minorLength inside the window there is nothing more to cut.
  if (minorLength > 0 && (kLo > 0 || kHi < minorLength)) {
    const auto reaching = narrow ? FirstStepReaching<std::int64_t> : FirstStepReaching<Wide>;
    lo = std::max(lo, reaching(kLo, majorLength, minorLength));
    hi = std::min(hi, reaching(kHi + 1, majorLength, minorLength) - 1);
  }
  firstStep = lo;
  lastStep = hi;
}

Span RowSpan(const RoundedBox& box, std::int64_t y) {
  const std::int64_t width = box.right - box.left;
  const std::int64_t height = box.bottom - box.top;
  if (width <= 0 || height <= 0 || y < box.top || y >= box.bottom) return {};
  const std::int64_t cornerWidth = std::clamp<std::int64_t>(box.cornerWidth, 0, width);
  const std::int64_t cornerHeight = std::clamp<std::int64_t>(box.cornerHeight, 0, height);
  if (cornerWidth == 0 || cornerHeight == 0) return Span{box.left, box.right};
  // Rows of the upper and lower corner halves read the corner ellipse; the rows between are
  // full, and the ellipse's right half is moved to the right edge.
  std::int64_t ey = 0;
  if (y - box.top < cornerHeight / 2) {
    ey = y - box.top;
  } else if (box.bottom - 1 - y < cornerHeight / 2) {
    ey = y - box.top - (height - cornerHeight);
  } else {
    return Span{box.left, box.right};
  }
  const Span corner = EllipseRowSpan(cornerWidth, cornerHeight, ey);
  if (corner.IsEmpty()) return {};
  return Span{box.left + corner.begin, box.left + corner.end + (width - cornerWidth)};
}

RoundedBox Grow(const RoundedBox& box, std::int64_t by) {
  const auto corner = [by](std::int64_t size) {
    return size <= 0 ? size : std::max<std::int64_t>(size + 2 * by, 0);
  };
  return RoundedBox{box.left - by,           box.top - by,
                    box.right + by,          box.bottom + by,
                    corner(box.cornerWidth), corner(box.cornerHeight)};
}

Span InteriorRowSpan(const RoundedBox& box, std::int64_t y) {
  const Span row = RowSpan(box, y);
  const Span above = RowSpan(box, y - 1);
  const Span below = RowSpan(box, y + 1);
  if (row.IsEmpty() || above.IsEmpty() || below.IsEmpty()) return {};
  return Span{std::max({row.begin + 1, above.begin, below.begin}),
              std::min({row.end - 1, above.end, below.end})};
}

}  // namespace platform::raster
