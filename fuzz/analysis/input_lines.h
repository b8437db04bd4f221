// The text inputs of the analysis fuzz targets: lines, and numbers read as the dialogs' fields
// read them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "interpreter/numeric_text.h"

namespace fuzzinput {

// The pieces of `text` between separators; one empty piece for an empty text.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return pieces;
}

// A real field's value: nothing when the field would refuse the text or is empty.
inline std::optional<double> RealField(std::string_view text) {
  double value = 0;
  if (!interpreter::ReadRealText(text, value)) return std::nullopt;
  return value;
}

}  // namespace fuzzinput
