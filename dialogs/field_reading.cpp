// The field readers: a buffer of the reader's size, then the interpreter's text reader.
#include "dialogs/field_reading.h"

#include <array>

#include "interpreter/numeric_text.h"

namespace dialogs {

// The value starts as `current` because the reader may succeed without writing its target, as with
// a text that starts with a comma.
std::optional<double> RealFieldValue(const platform::Window& field, double current) {
  std::array<char, interpreter::kRealFieldBuffer> buffer{};
  const std::int32_t n = field.GetText(buffer.data(), buffer.size());
  double value = current;
  // Only the n characters that GetText reports are read, not the zeroed rest of the buffer. A
  // refusal becomes nullopt, so callers can tell it from a typed 0.
  if (!interpreter::ReadRealText({buffer.data(), static_cast<std::size_t>(n)}, value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> IntegerFieldValue(const platform::Window& field, std::int32_t current) {
  std::array<char, interpreter::kIntegerFieldBuffer> buffer{};
  const std::int32_t n = field.GetText(buffer.data(), buffer.size());
  std::int32_t value = current;
  if (!interpreter::ReadIntegerText({buffer.data(), static_cast<std::size_t>(n)}, value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace dialogs
