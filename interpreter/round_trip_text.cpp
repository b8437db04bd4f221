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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
[[gnu::noinline]] Decimal ShortestDecimal(std::uint64_t c, int q) {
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

// ShortestDecimal for a normal value that is not a power of two (c in (2^52, 2^53)), the case
// of nearly every value, in fewer instructions: its interval is symmetric, the ends belong to it
// alike, and the digits are at least 10^15, so s >= 10 needs no test.
[[gnu::always_inline]] inline Decimal ShortestSymmetric(std::uint64_t c, int q) {
  const int k = (q * 315653) >> 20;  // floor(q log10 2)
  const int h = q + FloorLog2Pow10(-k) + 1;
  const Power& g = kPowers[-k - kPowerMin];
  // Bits 64 .. 191 of m g: of the value, four times, and of its interval's ends.
  const auto product = [&g](std::uint64_t m) {
    return static_cast<u128>(m) * g.high + (static_cast<u128>(m) * g.low >> 64);
  };
  const std::uint64_t cp = c << (h + 2);
  const u128 high = product(cp);
  const u128 highLeft = product(cp - (std::uint64_t{2} << h));
  const u128 highRight = product(cp + (std::uint64_t{2} << h));
  // Rounded to odd, the ends compare with a multiple of four m as these parts do with m 2^64;
  // an odd c leaves the ends out. So m lies in the interval when left <= m <= right.
  const std::uint64_t out = c & 1;
  const std::uint64_t left = static_cast<std::uint64_t>(highLeft >> 64) +
                             ((static_cast<std::uint64_t>(highLeft) | out) != 0);
  const std::uint64_t right =
      static_cast<std::uint64_t>(highRight >> 64) - (static_cast<std::uint64_t>(highRight) < out);
  const std::uint64_t s = static_cast<std::uint64_t>(high >> 64) >> 2;
  const std::uint64_t t = s + 1;
  const std::uint64_t sp10 = s / 10 * 10;
  const std::uint64_t tp10 = sp10 + 10;
  // At most one multiple of ten lies in it, and s or t always does. No branch on these tests:
  // they would mispredict about one time in ten.
  const unsigned upIn = left <= sp10 << 2;
  const unsigned wpIn = tp10 << 2 <= right;
  const unsigned uIn = left <= s << 2;
  const unsigned wIn = t << 2 <= right;
  // s is the nearer below the midpoint 4 s + 2, and on it when even.
  const std::uint64_t midpoint = (s + t) << 1;
  const std::uint64_t whole = static_cast<std::uint64_t>(high >> 64);
  const unsigned onMidpoint = static_cast<unsigned>(whole == midpoint) &
                              static_cast<unsigned>(static_cast<std::uint64_t>(high) == 0);
  const unsigned sNearer =
      static_cast<unsigned>(whole < midpoint) | (onMidpoint & ~static_cast<unsigned>(s));
  // Conditional moves, one per test (t when s is out, s when t is out, else the nearer).
  std::uint64_t digits = sNearer & 1 ? s : t;
  digits = wIn ? digits : s;
  digits = uIn ? digits : t;
  digits = upIn ? sp10 : digits;
  digits = wpIn ? tp10 : digits;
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

// The sixteen digits of two numbers below 10^8 as characters, first digit first, and how many
// of them are zeros at the end. Each step splits every lane into quotient (kept in its lower
// half) and remainder (moved to its upper half): eight digits to four, four to two, two to one.
#if defined(__SSE2__)
struct Sixteen {
  __m128i characters;
  int zeros;
};

[[gnu::always_inline]] inline Sixteen SixteenDigits(std::uint32_t first, std::uint32_t second) {
  const __m128i x = _mm_set_epi64x(second, first);
  // In registers: GCC would otherwise make the two small multiplications five shifts and adds.
  __m128i hundred = _mm_set1_epi16(100), ten = _mm_set1_epi16(10);
  asm("" : "+x"(hundred), "+x"(ten));
  // x / 10^4 as x ceil(2^40 / 10^4) / 2^40, exact below 10^8
  const __m128i high = _mm_srli_epi64(_mm_mul_epu32(x, _mm_set1_epi64x(109951163)), 40);
  const __m128i low = _mm_sub_epi64(x, _mm_mul_epu32(high, _mm_set1_epi64x(10000)));
  const __m128i fours = _mm_or_si128(high, _mm_slli_epi64(low, 32));
  // / 100 as * 5243 / 2^19 and / 10 as * 6554 / 2^16, exact below 10^4 and 10^2
  const __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(fours, _mm_set1_epi16(5243)), 3);
  const __m128i twos = _mm_or_si128(
      hundreds, _mm_slli_epi32(_mm_sub_epi16(fours, _mm_mullo_epi16(hundreds, hundred)), 16));
  const __m128i tens = _mm_mulhi_epu16(twos, _mm_set1_epi16(6554));
  const __m128i digits =
      _mm_or_si128(tens, _mm_slli_epi16(_mm_sub_epi16(twos, _mm_mullo_epi16(tens, ten)), 8));
  const unsigned zeros =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(digits, _mm_setzero_si128())));
  return {_mm_or_si128(digits, _mm_set1_epi8('0')),
          std::countl_one(static_cast<std::uint16_t>(zeros))};
}

void Store(char* to, const Sixteen& digits) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), digits.characters);
}
#else
struct Sixteen {
  char characters[16];
  int zeros;
};

[[gnu::always_inline]] inline Sixteen SixteenDigits(std::uint32_t first, std::uint32_t second) {
  Sixteen result{{}, 0};
  bool trailing = true;
  for (int i = 15; i >= 0; --i) {
    std::uint32_t& x = i >= 8 ? second : first;
    const int digit = static_cast<int>(x % 10);
    x /= 10;
    result.characters[i] = static_cast<char>('0' + digit);
    trailing = trailing && digit == 0;
    result.zeros += trailing;
  }
  return result;
}

void Store(char* to, const Sixteen& digits) {
  std::memcpy(to, digits.characters, 16);
}
#endif

[[gnu::noinline]] char* WriteExponent(char* to, int exponent) {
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

// The text of `decimal` at `to` (after the sign), `start` and `value` for the rare form that
// the library writes.
[[gnu::always_inline]] inline char* WriteDecimal(char* to, char* start, Decimal decimal,
                                                 double value);

// Zero, infinities, NaNs, subnormals and powers of two: out of the common path.
[[gnu::noinline]] char* WriteRare(char* to, double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>(bits >> 52) & 0x7ff;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7ff) return std::to_chars(to, to + kRoundTripTextMax, value).ptr;
  char* const start = to;
  *to = '-';
  to += bits >> 63;
  if (biased == 0 && fraction == 0) {
    *to = '0';
    return to + 1;
  }
  const Decimal decimal = biased == 0 ? ShortestDecimal(fraction, -1074)
                                      : ShortestDecimal(std::uint64_t{1} << 52, biased - 1075);
  return WriteDecimal(to, start, decimal, value);
}

// The text of one value; inlined into each entry so that a row of two pays one call.
[[gnu::always_inline]] inline char* Write(char* to, double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const unsigned biased = static_cast<unsigned>(bits >> 52) & 0x7ff;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (fraction == 0 || biased - 1 >= 0x7fe) [[unlikely]] {
    return WriteRare(to, value);
  }
  char* const start = to;
  *to = '-';
  to += bits >> 63;
  return WriteDecimal(
      to, start,
      ShortestSymmetric(fraction | std::uint64_t{1} << 52, static_cast<int>(biased) - 1075), value);
}

char* WriteDecimal(char* to, char* start, Decimal decimal, double value) {
  // The digits as seventeen, zeros appended: a first digit and sixteen in one pass.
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
  const std::uint32_t leadDigit = static_cast<std::uint32_t>(upper / 100000000);
  const char lead = static_cast<char>('0' + leadDigit);
  const Sixteen digits =
      SixteenDigits(static_cast<std::uint32_t>(upper - leadDigit * std::uint64_t{100000000}),
                    static_cast<std::uint32_t>(padded - upper * 100000000));
  const int n = 17 - digits.zeros;
  // The plain form unless the exponent form is shorter: "0.00ddd" against "d.dde-03",
  // "ddd00000" against "d.dde+07".
  if (point <= 0) {
    if (point >= -2 - (n > 1)) {
      std::memcpy(to, "0.000000", 8);  // at most 0.000 before the digits in this form
      to += 2 - point;
      to[0] = lead;
      Store(to + 1, digits);
      return to + n;
    }
  } else if (point == 1) {
    to[0] = lead;
    to[1] = '.';
    Store(to + 2, digits);
    return to + (n > 1 ? n + 1 : 1);
  } else if (point < n) {
    // Two digits or more before the point: the digits moved aside for it.
    to[0] = lead;
    Store(to + 1, digits);
    std::memmove(to + point + 1, to + point, static_cast<std::size_t>(n - point));
    to[point] = '.';
    return to + n + 1;
  } else if (point <= n + (n > 1) + 4) {
    // Above 2^53 the plain form shows the value's own digits, not the shortest ones.
    if (value >= 9007199254740992.0 || value <= -9007199254740992.0) {
      return std::to_chars(start, start + kRoundTripTextMax, value).ptr;
    }
    to[0] = lead;
    Store(to + 1, digits);
    return to + point;
  }
  to[0] = lead;
  to[1] = '.';
  Store(to + 2, digits);
  return WriteExponent(to + (n > 1 ? n + 1 : 1), point - 1);
}

}  // namespace

char* WriteRoundTrip(char* to, double value) {
  return Write(to, value);
}

char* WriteRoundTripPair(char* to, double first, char separator, double second) {
  to = Write(to, first);
  *to++ = separator;
  return Write(to, second);
}

}  // namespace interpreter
