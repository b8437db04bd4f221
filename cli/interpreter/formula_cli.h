// Shared pieces of the formula commands of curvimo-cli: compiling a formula argument, the
// refusal line "status N: TEXT" and JSON strings.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"

namespace cli {

// Shortest text that reads back as the same double.
inline std::string RoundTrip(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// The system's own text for a status, -99 with the offending letter.
inline std::string StatusLine(std::int32_t code) {
  return "status " + std::to_string(code) + ": " +
         interpreter::StatusText(code, interpreter::undeclaredLetter);
}

// Escapes a text for a JSON string.
inline std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out.push_back(c);
    }
  }
  return out + "\"";
}

// Initialises the interpreter and compiles `formula` (as ReadFormula gave it) with the
// variables "x" or "xp"; returns ProgramStatus.
inline std::int32_t CompileArgument(const std::string& formula, bool family) {
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(formula, family ? "xp" : "x");
  return interpreter::ProgramStatus;
}

}  // namespace cli
