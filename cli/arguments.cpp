// The argument readers of curvimo-cli over the formula language's own number reading.
#include "arguments.h"

#include <cmath>
#include <cstdio>

#include "interpreter/compiler.h"
#include "interpreter/formula_limits.h"
#include "interpreter/numeric_text.h"

namespace cli {
namespace {

// A plain range test depends on no locale and is well defined for negative char values, which
// std::isdigit is not.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Skips digits from `i`; true when there was at least one.
bool SkipDigits(std::string_view text, std::size_t& i) {
  // With no digit at `i` the index stays where it was, so callers can go on from it after a false
  // result.
  const std::size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i > start;
}

// Takes one sign at most: in "--5" the second sign stays behind, no digits follow, and the text is
// refused.
void SkipSign(std::string_view text, std::size_t& i) {
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
}

// The shape of a number (see ReadNumber). The interpreter's reader also takes "1.5+3" for
// 1500 and stops at a comma; here the whole text must be the number.
bool IsNumberText(std::string_view text) {
  std::size_t i = 0;
  SkipSign(text, i);
  bool digits = SkipDigits(text, i);
  if (i < text.size() && text[i] == '.') {
    ++i;
    // SkipDigits must stand first. With the operands swapped, "2.5" would short-circuit on the
    // digits before the point, leave `i` at the 5 and fail the final test. As written, "5." and
    // ".5" pass and "." doesn't.
    digits = SkipDigits(text, i) || digits;
  }
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    ++i;
    SkipSign(text, i);
    // An exponent letter commits to an exponent, so "4e" and "4e+" are refused.
    if (!SkipDigits(text, i)) return false;
  }
  return i == text.size();
}

// Built by appending: "\"" + string trips a false -Wrestrict of GCC 12 at -O3.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

}  // namespace

std::string ReadNumber(std::string_view option, std::string_view text, double& value) {
  if (!IsNumberText(text)) {
    return std::string(option) + " takes a number such as 2.5, -1d-3 or 4e7, not " + Quoted(text);
  }
  double read = 0;
  // The shape has already passed, so a failure here is reported as one of range. Reading into a
  // local keeps the caller's value untouched.
  if (!interpreter::ReadNumeral(text, read)) {
    return std::string(option) + ": " + Quoted(text) + " is beyond the largest number, 1.8e308";
  }
  value = read;
  return {};
}

std::string ReadWholeNumber(std::string_view option, std::string_view text, std::int32_t& value) {
  double read = 0;
  if (std::string why = ReadNumber(option, text, read); !why.empty()) return why;
  // The range is tested before the cast because converting an out-of-range double to an integer is
  // undefined. 2.5 fails against its floor 2, and 2147483648 fails the upper bound.
  if (read != std::floor(read) || read < -2147483648.0 || read > 2147483647.0) {
    return std::string(option) + " takes a whole number from -2147483648 to 2147483647, not " +
           Quoted(text);
  }
  value = static_cast<std::int32_t>(read);
  return {};
}

std::string ReadSize(std::string_view option, std::string_view text, std::int32_t largest,
                     std::int32_t& width, std::int32_t& height) {
  // Splits at the first x: "640x480" gives 640 and 480, while "640x480x2" leaves "480x2", which is
  // no number. The readers' own messages are dropped for one that describes the whole form.
  const std::size_t x = text.find('x');
  std::int32_t w = 0, h = 0;
  const bool read = x != std::string_view::npos &&
                    ReadWholeNumber(option, text.substr(0, x), w).empty() &&
                    ReadWholeNumber(option, text.substr(x + 1), h).empty();
  if (!read || w < 1 || h < 1 || w > largest || h > largest) {
    return std::string(option) + " takes WIDTHxHEIGHT, each from 1 to " + std::to_string(largest) +
           ", not " + Quoted(text);
  }
  width = w;
  height = h;
  return {};
}

std::string ReadNumberList(std::string_view option, std::string_view text,
                           std::vector<double>& values) {
  std::vector<double> read;
  for (std::size_t start = 0;;) {
    // Without a further comma, npos is cut down to the text's length, which marks the last piece.
    // A trailing comma, as in "1,", leaves an empty piece that ReadNumber refuses, and so does an
    // empty text.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    double value = 0;
    if (!ReadNumber(option, text.substr(start, comma - start), value).empty()) {
      return std::string(option) + " takes numbers separated by commas, such as 0.5,1d-3, not " +
             Quoted(text);
    }
    read.push_back(value);
    if (comma == text.size()) break;
    start = comma + 1;
  }
  // Replaces the caller's list only once every piece has been read; earlier contents are not kept.
  values = std::move(read);
  return {};
}

bool ReadFormula(std::string_view text, std::string& formula) {
  const std::size_t limit = interpreter::kFormulaLength;
  // The limit is checked on the bytes as given, before conversion; a text of exactly that length
  // is accepted. Unlike the readers above, this one prints its own message.
  if (text.size() > limit) {
    std::fprintf(stderr,
                 "curvimo-cli: the formula is longer than the %zu characters its field "
                 "takes\n",
                 limit);
    return false;
  }
  formula = interpreter::AsTypedInExpressionField(text);
  return true;
}

}  // namespace cli
