// Numeric text: the free-form reader with its field-buffer rules, and the display formats.
#include "interpreter/numeric_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "interpreter/round_trip_text.h"

namespace interpreter {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool EndsValueText(char c) {
  return IsBlank(c) || c == ',' || c == '/';
}

// Where the value text lies in a text, after leading blanks and tabs.
struct ValueSpan {
  enum Kind { Nothing, Separator, Value } kind;  // blanks only; comma or slash first; a value
  std::size_t begin;
  std::size_t end;  // one past the value text
};

ValueSpan FindValueText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i == text.size()) return {ValueSpan::Nothing, i, i};
  if (text[i] == ',' || text[i] == '/') return {ValueSpan::Separator, i, i};
  std::size_t end = i;
  while (end < text.size() && !EndsValueText(text[end])) ++end;
  return {ValueSpan::Value, i, end};
}

// A real value text taken apart: value = sign 0.digits x 10^exponent.
struct RealText {
  bool negative = false;
  std::string digits;  // significant digits, no leading or trailing zeros
  long long exponent = 0;
};

bool SkipSign(std::string_view v, std::size_t& i, bool& negative) {
  if (i < v.size() && (v[i] == '+' || v[i] == '-')) {
    negative = v[i] == '-';
    ++i;
    return true;
  }
  return false;
}

// Reads digits as a saturated exponent; false when there is none or anything else follows.
bool ReadExponentDigits(std::string_view v, std::size_t i, long long& value) {
  if (i == v.size()) return false;
  value = 0;
  for (; i < v.size(); ++i) {
    if (!IsDigit(v[i])) return false;
    if (value < 1000000000LL) value = value * 10 + (v[i] - '0');
  }
  return true;
}

bool ParseReal(std::string_view v, RealText& out) {
  std::size_t i = 0;
  SkipSign(v, i, out.negative);
  std::string mantissa;
  long long integerDigits = 0;
  bool point = false;
  for (; i < v.size(); ++i) {
    if (IsDigit(v[i])) {
      mantissa.push_back(v[i]);
      if (!point) ++integerDigits;
    } else if (v[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (mantissa.empty()) return false;
  long long exponent = 0;
  if (i < v.size()) {
    const char c = v[i];
    bool negativeExponent = false;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      ++i;
      SkipSign(v, i, negativeExponent);
    } else if (!SkipSign(v, i, negativeExponent)) {
      return false;
    }
    if (!ReadExponentDigits(v, i, exponent)) return false;
    if (negativeExponent) exponent = -exponent;
  }
  std::size_t first = mantissa.find_first_not_of('0');
  if (first == std::string::npos) return true;  // a zero: no digits
  std::size_t last = mantissa.find_last_not_of('0');
  out.digits = mantissa.substr(first, last - first + 1);
  out.exponent = integerDigits - static_cast<long long>(first) + exponent;
  return true;
}

// Converts with correct rounding; false when the value lies beyond the type's range.
// Values too small for the type become zero.
template <typename Real>
bool ConvertReal(const RealText& real, Real& value) {
  if (real.digits.empty()) {
    value = real.negative ? -Real(0) : Real(0);
    return true;
  }
  const long long exponent = std::max(-100000LL, std::min(100000LL, real.exponent));
  std::string text = "0." + real.digits + "e" + std::to_string(exponent);
  Real result{};
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (ec == std::errc::result_out_of_range) {
    if (exponent > 0) return false;
    result = 0;
  } else if (ec != std::errc() || ptr != text.data() + text.size() || std::isinf(result)) {
    return false;
  }
  value = real.negative ? -result : result;
  return true;
}

template <typename Real>
ReadOutcome ReadRealNumber(std::string_view text, Real& target) {
  const ValueSpan span = FindValueText(text);
  if (span.kind == ValueSpan::Nothing) {
    target = 0;
    return ReadOutcome::Read;
  }
  if (span.kind == ValueSpan::Separator) return ReadOutcome::Unchanged;
  RealText real;
  Real value{};
  if (!ParseReal(text.substr(span.begin, span.end - span.begin), real) ||
      !ConvertReal(real, value)) {
    return ReadOutcome::Refused;
  }
  target = value;
  return ReadOutcome::Read;
}

bool ParseInteger(std::string_view v, std::int32_t& value) {
  std::size_t i = 0;
  bool negative = false;
  SkipSign(v, i, negative);
  if (i == v.size()) return false;
  long long magnitude = 0;
  for (; i < v.size(); ++i) {
    if (!IsDigit(v[i])) return false;
    magnitude = magnitude * 10 + (v[i] - '0');
    if (magnitude > 2147483648LL) return false;
  }
  if (!negative && magnitude > 2147483647LL) return false;
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// Copies the field text as the platform would into a blank-filled buffer of `size`
// characters: at most size - 1 characters before the terminator, which becomes a blank.
template <int size>
bool FillFieldBuffer(std::string_view fieldText, char (&buffer)[size]) {
  const std::size_t terminator = fieldText.find('\0');
  if (terminator != std::string_view::npos) fieldText = fieldText.substr(0, terminator);
  if (fieldText.empty()) return false;
  for (char& c : buffer) c = ' ';
  fieldText.copy(buffer, size - 1);
  return true;
}

}  // namespace

ReadOutcome ReadNumber(std::string_view text, double& target) {
  return ReadRealNumber(text, target);
}

ReadOutcome ReadNumber(std::string_view text, float& target) {
  return ReadRealNumber(text, target);
}

ReadOutcome ReadNumber(std::string_view text, std::int32_t& target) {
  const ValueSpan span = FindValueText(text);
  if (span.kind == ValueSpan::Nothing) {
    target = 0;
    return ReadOutcome::Read;
  }
  if (span.kind == ValueSpan::Separator) return ReadOutcome::Unchanged;
  std::int32_t value = 0;
  if (!ParseInteger(text.substr(span.begin, span.end - span.begin), value)) {
    return ReadOutcome::Refused;
  }
  target = value;
  return ReadOutcome::Read;
}

bool ReadRealText(std::string_view fieldText, double& value) {
  char buffer[kRealFieldBuffer];
  if (!FillFieldBuffer(fieldText, buffer)) return false;
  return ReadNumber(std::string_view(buffer, sizeof buffer), value) != ReadOutcome::Refused;
}

bool ReadIntegerText(std::string_view fieldText, std::int32_t& value) {
  char buffer[kIntegerFieldBuffer];
  if (!FillFieldBuffer(fieldText, buffer)) return false;
  return ReadNumber(std::string_view(buffer, sizeof buffer), value) != ReadOutcome::Refused;
}

bool ReadNumeral(std::string_view range, double& value) {
  const ValueSpan span = FindValueText(range);
  if (span.kind != ValueSpan::Value) return false;
  if (span.end < range.size() && range[span.end] != ',') return false;
  RealText real;
  double read = 0;
  if (!ParseReal(range.substr(span.begin, span.end - span.begin), real) ||
      !ConvertReal(real, read)) {
    return false;
  }
  value = read;
  return true;
}

// ---- Display formats ----

namespace {

struct FormatLayout {
  int width;
  enum Kind { Scientific, Integer, General } kind;
  int fraction;  // digits after the point (scientific; general's scientific form)
  char letter;   // exponent letter
};

constexpr FormatLayout kLayouts[] = {
    {9, FormatLayout::Scientific, 2, 'E'},  {9, FormatLayout::Integer, 0, ' '},
    {5, FormatLayout::Integer, 0, ' '},     {15, FormatLayout::Scientific, 8, 'D'},
    {10, FormatLayout::Scientific, 3, 'D'}, {12, FormatLayout::Scientific, 5, 'D'},
    {18, FormatLayout::General, 10, 'E'},
};

constexpr int kSignificant = 17;

// A finite value as decimal digits: value = d[0].d[1]d[2]... x 10^exponent.
struct Decimal {
  std::string digits;  // significant digits; all zero for the value 0
  int exponent = 0;
};

// The value's 17 significant digits, correctly rounded.
Decimal SeventeenDigits(double magnitude) {
  char text[40];
  const auto result = std::to_chars(text, text + sizeof text, magnitude,
                                    std::chars_format::scientific, kSignificant - 1);
  const std::string_view s(text, result.ptr - text);
  Decimal d;
  d.digits.push_back(s[0]);
  d.digits.append(s.substr(2, kSignificant - 1));
  std::from_chars(s.data() + s.find('e') + 1 + (s[s.find('e') + 1] == '+'), s.data() + s.size(),
                  d.exponent);
  return d;
}

// Rounds to `keep` significant digits, a half away from zero; keep may be 0 or less (the
// value then rounds to 0, or to one unit of the last place kept).
Decimal RoundDigits(const Decimal& d, int keep) {
  Decimal r;
  r.exponent = d.exponent;
  if (keep < 0) return {std::string(), d.exponent};
  std::string digits = d.digits;
  digits.resize(std::max<std::size_t>(digits.size(), keep + 1), '0');
  const bool up = digits[keep] >= '5';
  r.digits = digits.substr(0, keep);
  if (up) {
    int i = keep - 1;
    for (; i >= 0 && r.digits[i] == '9'; --i) r.digits[i] = '0';
    if (i >= 0) {
      ++r.digits[i];
    } else {  // carried out of the first digit: 10^(exponent + 1)
      r.digits.insert(r.digits.begin(), '1');
      if (keep > 0) r.digits.pop_back();
      ++r.exponent;
    }
  }
  return r;
}

bool AllZero(const std::string& digits) {
  return digits.find_first_not_of('0') == std::string::npos;
}

std::string ExponentText(int exponent, char letter) {
  std::string text;
  const int magnitude = std::abs(exponent);
  if (magnitude < 100) text.push_back(letter);
  text.push_back(exponent < 0 ? '-' : '+');
  const std::string digits = std::to_string(magnitude);
  text.append(magnitude < 100 && digits.size() < 2 ? "0" : "").append(digits);
  return text;
}

// d.ddd and exponent; `digits` holds fraction + 1 digits.
std::string ScientificText(const Decimal& r, char letter) {
  const bool zero = AllZero(r.digits);
  std::string text(1, r.digits[0]);
  text.push_back('.');
  text.append(r.digits.substr(1));
  return text + ExponentText(zero ? 0 : r.exponent, letter);
}

std::string ScientificForm(const Decimal& d, int fraction, char letter, bool& shownZero) {
  const Decimal r = RoundDigits(d, fraction + 1);
  shownZero = AllZero(r.digits);
  return ScientificText(r, letter);
}

std::string IntegerForm(const Decimal& d, bool& shownZero) {
  const Decimal r = RoundDigits(d, d.exponent + 1);
  shownZero = r.digits.empty() || AllZero(r.digits);
  if (shownZero) return "0";
  std::string text = r.digits;
  text.resize(r.exponent + 1, '0');
  return text;
}

// Fixed or scientific by the magnitude after rounding to 10 digits.
std::string GeneralForm(const Decimal& d, bool zeroValue, bool& shownZero, bool& fixed) {
  const Decimal r = RoundDigits(d, 10);
  const int n = zeroValue ? 0 : r.exponent + 1;  // value = 0.r x 10^n
  fixed = n >= 0 && n <= 10;
  if (!fixed) return ScientificForm(d, 10, 'E', shownZero);
  shownZero = zeroValue;
  return r.digits.substr(0, n) + "." + r.digits.substr(n);
}

std::string RightJustify(const std::string& text, int width) {
  if (static_cast<int>(text.size()) > width) return std::string(width, '*');
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace

int FormatWidth(DisplayFormat format) {
  return kLayouts[format].width;
}

std::string FormatNumber(double value, DisplayFormat format) {
  const FormatLayout& layout = kLayouts[format];
  if (std::isnan(value)) return RightJustify("NaN", layout.width);
  if (std::isinf(value)) return RightJustify(value < 0 ? "-Inf" : "Inf", layout.width);
  const Decimal d = SeventeenDigits(std::fabs(value));
  bool shownZero = false;
  bool fixed = false;  // general format in its fixed form
  std::string text;
  switch (layout.kind) {
    case FormatLayout::Scientific:
      text = ScientificForm(d, layout.fraction, layout.letter, shownZero);
      break;
    case FormatLayout::Integer:
      text = IntegerForm(d, shownZero);
      break;
    case FormatLayout::General:
      text = GeneralForm(d, value == 0, shownZero, fixed);
      break;
  }
  if (std::signbit(value) && !shownZero) text.insert(text.begin(), '-');
  if (fixed) return RightJustify(text, 14) + "    ";  // fixed form fills 14 of the 18
  return RightJustify(text, layout.width);
}

std::string SignificantDigits(double value, int digits) {
  char text[32];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  return std::string(text, result.ptr);
}

std::string RoundTripText(double value) {
  char text[kRoundTripRoom];
  return std::string(text, WriteRoundTrip(text, value));
}

}  // namespace interpreter
