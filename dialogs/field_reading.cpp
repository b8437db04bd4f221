// The field readers: a buffer of the reader's size, then the interpreter's text reader.
#include "dialogs/field_reading.h"

#include <array>

#include "interpreter/numeric_text.h"

namespace dialogs {

// The count from GetControlText, not a terminating zero, sets the length of the text handed to the
// parser, and the buffer size caps what the field can deliver. The result is the parser's own
// verdict, so nothing here touches `value` itself.
bool ReadRealField(const platform::Dialog& dialog, std::int32_t control, double& value) {
  std::array<char, interpreter::kRealFieldBuffer> buffer{};
  const std::int32_t n = dialog.GetControlText(control, buffer.data(), buffer.size());
  return interpreter::ReadRealText({buffer.data(), static_cast<std::size_t>(n)}, value);
}

bool ReadIntegerField(const platform::Dialog& dialog, std::int32_t control, std::int32_t& value) {
  std::array<char, interpreter::kIntegerFieldBuffer> buffer{};
  const std::int32_t n = dialog.GetControlText(control, buffer.data(), buffer.size());
  return interpreter::ReadIntegerText({buffer.data(), static_cast<std::size_t>(n)}, value);
}

// Takes the field's window directly, for callers that already hold it, as the singular-point
// fields in method_groups.cpp do; the buffer and parser are those of ReadRealField.
bool ReadRealWindow(const platform::Window& field, double& value) {
  std::array<char, interpreter::kRealFieldBuffer> buffer{};
  const std::int32_t n = field.GetText(buffer.data(), buffer.size());
  return interpreter::ReadRealText({buffer.data(), static_cast<std::size_t>(n)}, value);
}

std::optional<double> RealFieldValue(const platform::Dialog& dialog, std::int32_t control,
                                     double current) {
  // The reader may succeed without storing a number, and then this seed is the result: with
  // `current` at 0.5 the caller gets 0.5, not an empty optional.
  double value = current;
  if (!ReadRealField(dialog, control, value)) return std::nullopt;
  return value;
}

std::optional<std::int32_t> IntegerFieldValue(const platform::Dialog& dialog, std::int32_t control,
                                              std::int32_t current) {
  std::int32_t value = current;
  if (!ReadIntegerField(dialog, control, value)) return std::nullopt;
  return value;
}

std::optional<double> RealWindowValue(const platform::Window& field, double current) {
  double value = current;
  if (!ReadRealWindow(field, value)) return std::nullopt;
  return value;
}

}  // namespace dialogs
