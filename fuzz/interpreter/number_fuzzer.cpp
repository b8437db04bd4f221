// Fuzz target: arbitrary text read as every kind of number and through the field readers, and
// the input's bytes taken as doubles and shown in every display format.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "interpreter/numeric_text.h"

namespace {

using namespace interpreter;

void Check(bool condition) {
  if (!condition) std::abort();
}

void FormatEverywhere(double value) {
  for (int f = SCI9_2; f <= GEN18_10; ++f) {
    const std::string field = FormatNumber(value, DisplayFormat(f));
    Check(static_cast<int>(field.size()) == FormatWidth(DisplayFormat(f)));
    // A scientific field that is not all asterisks reads back close to the value.
    if ((f == SCI15_8) && std::isfinite(value) && value != 0 && field[0] != '*') {
      std::string text = field;
      for (char& c : text) c = c == 'D' ? 'd' : c;
      double back = 0;
      Check(ReadNumber(text, back) == ReadOutcome::Read);
      Check(std::fabs(back - value) <= std::fabs(value) * 1e-8 || std::fabs(value) < 1e-300);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  double real = 0;
  float single = 0;
  std::int32_t integer = 0;
  ReadNumber(text, real);
  ReadNumber(text, single);
  ReadNumber(text, integer);
  if (ReadRealText(text, real)) Check(!std::isinf(real) && !std::isnan(real));
  ReadIntegerText(text, integer);
  double numeral = 0;
  if (ReadNumeral(text, numeral)) Check(std::isfinite(numeral));
  FormatEverywhere(real);
  FormatEverywhere(static_cast<double>(integer));
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    double value = 0;
    std::memcpy(&value, data + i, 8);
    FormatEverywhere(value);
  }
  return 0;
}
