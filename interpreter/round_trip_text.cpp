// The shortest round-trip text of a double, by the search of Giulietti's Schubfach paper ("The
// Schubfach way to render doubles", 2020): the value's rounding interval is scaled by a power of
// ten so that its width lies in [1, 10), and the candidates are the one or two integers nearest
// the scaled value and the multiples of ten beside them.
#include "interpreter/round_trip_text.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace interpreter {
namespace {

__extension__ typedef unsigned __int128 u128;  // GCC's, for 64 x 64 -> 128-bit products

struct Power {
  std::uint64_t high;
  std::uint64_t low;
};

// g(e) = floor(10^e 2^(127 - floor(log2 10^e))) + 1 for e = -292 .. 324, in [2^127, 2^128).
constexpr int kPowerMin = -292;
constexpr Power kPowers[] = {
#include "interpreter/round_trip_powers.inc"
};
static_assert(std::size(kPowers) == 324 - kPowerMin + 1);

// floor(q log10 2), floor(log10(3/4 2^q)) and floor(e log2 10) in integer arithmetic, exact over
// the exponents of doubles (checked against exact powers when the constants were chosen).
int FloorLog10Pow2(int q) {
  return static_cast<int>((static_cast<std::int64_t>(q) * 661971961083) >> 41);
}
int FloorLog10ThreeQuartersPow2(int q) {
  return static_cast<int>((static_cast<std::int64_t>(q) * 661971961083 - 274743187321) >> 41);
}
int FloorLog2Pow10(int e) {
  return (e * 217706) >> 16;
}

// cp g / 2^128 rounded to odd: its integer part, with the low bit set when a fraction of at
// least 2^-64 is left. Exact integers stay exact, since g over-estimates by less than cp 2^-128.
std::uint64_t RoundToOdd(const Power& g, std::uint64_t cp) {
  const u128 low = static_cast<u128>(cp) * g.low;
  const u128 high = static_cast<u128>(cp) * g.high + (low >> 64);
  return static_cast<std::uint64_t>(high >> 64) | (static_cast<std::uint64_t>(high) != 0);
}

// A positive value as digits * 10^exponent.
struct Decimal {
  std::uint64_t digits;
  int exponent;
};

// The shortest decimal in the rounding interval of c 2^q (c > 0), the nearest one when there are
// two, the even one on a tie; the ends belong to the interval when c is even. The digits may end
// in zeros, and are at least 10^15 but for subnormal values.
Decimal ShortestDecimal(std::uint64_t c, int q) {
  constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;
  // Below a power of two the lower neighbour is half as far (not for the least exponent).
  const bool narrowBelow = c == kHidden && q > -1074;
  const int k = narrowBelow ? FloorLog10ThreeQuartersPow2(q) : FloorLog10Pow2(q);
  const int h = q + FloorLog2Pow10(-k) + 1;  // 1 .. 4
  const Power& g = kPowers[-k - kPowerMin];
  // Four times the value and its interval's ends, scaled by 10^-k.
  const std::uint64_t cb = c << 2;
  const std::uint64_t vb = RoundToOdd(g, cb << h);
  const std::uint64_t vbl = RoundToOdd(g, (cb - 2 + narrowBelow) << h);
  const std::uint64_t vbr = RoundToOdd(g, (cb + 2) << h);
  const std::uint64_t out = c & 1;  // the ends are outside for an odd c
  const std::uint64_t s = vb >> 2;
  const std::uint64_t t = s + 1;
  // One multiple of ten at most lies in an interval narrower than ten: a digit fewer.
  const std::uint64_t sp10 = s / 10 * 10;
  const std::uint64_t tp10 = sp10 + 10;
  // The choice in bit operations: data-dependent branches here mispredict about one time in ten.
  const unsigned upIn = vbl + out <= sp10 << 2;
  const unsigned wpIn = (tp10 << 2) + out <= vbr;
  const unsigned uIn = vbl + out <= s << 2;
  const unsigned wIn = (t << 2) + out <= vbr;
  // When both s and t lie in it, the nearer to the value, the even one on a tie.
  const std::int64_t nearer = static_cast<std::int64_t>(vb - ((s + t) << 1));
  const unsigned sNearer = (nearer < 0) | ((nearer == 0) & ~static_cast<unsigned>(s));
  const unsigned lower = (uIn & ~wIn) | (~(uIn ^ wIn) & sNearer);
  // Below ten the multiples of ten are no shorter than s and t.
  const unsigned shorter = (s >= 10) & (upIn ^ wpIn);
  const std::uint64_t near = t - (lower & 1);
  const std::uint64_t tens = tp10 - 10 * (upIn & 1);
  const std::uint64_t digits =
      near ^ ((near ^ tens) & (0 - static_cast<std::uint64_t>(shorter & 1)));
  return {digits, k};
}

constexpr std::uint64_t kPow10[] = {1,
                                    10,
                                    100,
                                    1000,
                                    10000,
                                    100000,
                                    1000000,
                                    10000000,
                                    100000000,
                                    1000000000,
                                    10000000000,
                                    100000000000,
                                    1000000000000,
                                    10000000000000,
                                    100000000000000,
                                    1000000000000000,
                                    10000000000000000,
                                    100000000000000000};

int DigitCount(std::uint64_t d) {
  // bit_width * log10(2) is the count or one less
  const int guess = (std::bit_width(d) * 1233) >> 12;
  return guess + (d >= kPow10[guess]);
}

// The eight digits of x < 10^8 as the bytes of a word, first digit in the lowest byte, each
// digit's value (not yet its character): halves, quarters and eighths split in all lanes at once.
std::uint64_t EightDigits(std::uint32_t x) {
  const std::uint64_t halves = x / 10000 | static_cast<std::uint64_t>(x % 10000) << 32;
  const std::uint64_t hundreds = (halves * 5243 >> 19) & 0x0000007f0000007fu;  // / 100
  const std::uint64_t quarters = hundreds | (halves - hundreds * 100) << 16;
  const std::uint64_t tens = (quarters * 103 >> 10) & 0x000f000f000f000fu;  // / 10
  return tens | (quarters - tens * 10) << 8;
}

constexpr std::uint64_t kZeros = 0x3030303030303030u;

void Store(char* to, std::uint64_t word) {
  std::memcpy(to, &word, 8);
}

char* WriteExponent(char* to, int exponent) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  *to++ = 'e';
  *to++ = exponent < 0 ? '-' : '+';
  unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  if (magnitude >= 100) {
    *to++ = static_cast<char>('0' + magnitude / 100);
    magnitude %= 100;
  }
  std::memcpy(to, kPairs + 2 * magnitude, 2);
  return to + 2;
}

}  // namespace

char* WriteRoundTrip(char* to, double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>(bits >> 52) & 0x7ff;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7ff) return std::to_chars(to, to + kRoundTripTextMax, value).ptr;
  char* const start = to;
  if (bits >> 63) *to++ = '-';
  if (biased == 0 && fraction == 0) {
    *to = '0';
    return to + 1;
  }
  const std::uint64_t c = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  const int q = biased == 0 ? -1074 : biased - 1075;
  Decimal decimal = ShortestDecimal(c, q);
  // The digits as seventeen, zeros appended: a first digit and two words of eight.
  constexpr std::uint64_t kSixteen = 10000000000000000;
  if (decimal.digits >= 10 * kSixteen) {
    decimal = {decimal.digits / 10, decimal.exponent + 1};  // t or the multiple of ten was 10^17
  }
  int point;  // digits before the point in plain form
  std::uint64_t padded;
  if (decimal.digits >= kSixteen / 10) {
    const bool sixteen = decimal.digits < kSixteen;
    padded = sixteen ? decimal.digits * 10 : decimal.digits;
    point = decimal.exponent + (sixteen ? 16 : 17);
  } else {
    const int count = DigitCount(decimal.digits);
    padded = decimal.digits * kPow10[17 - count];
    point = decimal.exponent + count;
  }
  const std::uint64_t upper = padded / 100000000;
  const char lead = static_cast<char>('0' + upper / 100000000);
  const std::uint64_t middle = EightDigits(static_cast<std::uint32_t>(upper % 100000000));
  const std::uint64_t last = EightDigits(static_cast<std::uint32_t>(padded % 100000000));
  // The appended zeros are the words' highest zero bytes.
  const int n = last != 0     ? 17 - std::countl_zero(last) / 8
                : middle != 0 ? 9 - std::countl_zero(middle) / 8
                              : 1;
  const int exponentLength = n + (n > 1) + (point - 1 >= 100 || point - 1 <= -100 ? 5 : 4);
  const int plainLength = point >= n ? point : point > 0 ? n + 1 : n + 2 - point;
  if (plainLength > exponentLength || point == 1) {
    to[0] = lead;
    to[1] = '.';
    Store(to + 2, middle + kZeros);
    Store(to + 10, last + kZeros);
    if (plainLength <= exponentLength) return to + (n > 1 ? n + 1 : 1);  // d.ddd
    return WriteExponent(to + (n > 1 ? n + 1 : 1), point - 1);
  }
  if (point <= 0) {
    Store(to, kZeros);
    Store(to + 8, kZeros);
    to[1] = '.';
    to += 2 - point;
    to[0] = lead;
    Store(to + 1, middle + kZeros);
    Store(to + 9, last + kZeros);
    return to + n;
  }
  if (point >= n) {
    // Above 2^53 the plain form shows the value's own digits, not the shortest ones.
    if (value >= 9007199254740992.0 || value <= -9007199254740992.0) {
      return std::to_chars(start, start + kRoundTripTextMax, value).ptr;
    }
    to[0] = lead;
    Store(to + 1, middle + kZeros);
    Store(to + 9, last + kZeros);
    return to + point;
  }
  // Two digits or more before the point: the digits moved aside for it.
  to[0] = lead;
  Store(to + 1, middle + kZeros);
  Store(to + 9, last + kZeros);
  std::memmove(to + point + 1, to + point, static_cast<std::size_t>(n - point));
  to[point] = '.';
  return to + n + 1;
}

}  // namespace interpreter
