// The printed forms of curvimo-cli.
#include "output.h"

#include <charconv>

#include "interpreter/status_table.h"

namespace cli {

std::string RoundTrip(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string StatusMessage(std::int32_t code) {
  return interpreter::StatusText(code, interpreter::undeclaredLetter);
}

std::string JsonString(std::string_view text) {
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

std::string JsonObject(const Members& members) {
  std::string object = "{";
  for (const auto& [name, value] : members) {
    if (object.size() > 1) object += ", ";
    object += JsonString(name) + ": " + value;
  }
  return object + "}";
}

std::string JsonArray(const std::vector<std::string>& items) {
  std::string array = "[";
  for (const std::string& item : items) {
    if (array.size() > 1) array += ", ";
    array += item;
  }
  return array + "]";
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  return quoted + "\"";
}

int PrintRefusal(std::int32_t code, std::string_view statement, bool json, std::FILE* to) {
  const std::string status = std::to_string(code);
  const std::string line =
      json ? JsonObject({{"status", status}, {"message", JsonString(statement)}})
           : "status " + status + ": " + std::string(statement);
  std::fprintf(to, "%s\n", line.c_str());
  return 1;
}

}  // namespace cli
