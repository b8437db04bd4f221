// The argument reading and output shared by curvimo-cli zero and integrate.
#include "analysis/method_run.h"

#include <cstdio>

#include "analysis/method_runs.h"
#include "interpreter/formula_cli.h"
#include "interpreter/numeric_text.h"
#include "numerics/error_state.h"

namespace cli {

namespace {

bool IsOption(const std::string& text) {
  return text.size() > 2 && text[0] == '-' && text[1] == '-';
}

}  // namespace

bool ParseMethodArguments(const std::vector<std::string>& args,
                          const std::vector<std::string>& allowed, MethodArguments& out) {
  std::vector<std::string> positional;
  bool optionsEnded = false;  // after "--" even "--a" is the method or the formula
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded) {
      positional.push_back(a);
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "--json") {
      out.json = true;
    } else if (IsOption(a)) {
      const std::string name = a.substr(2);
      bool known = false;
      for (const std::string& option : allowed) known = known || option == name;
      if (!known || i + 1 >= args.size()) return false;
      out.options[name] = args[++i];
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() != 2) return false;
  out.method = positional[0];
  out.formula = positional[1];
  return true;
}

std::string OptionText(const MethodArguments& a, const std::string& name,
                       const std::string& fallback) {
  const auto found = a.options.find(name);
  return found == a.options.end() ? fallback : found->second;
}

// A field's value starts at 0: a text that reads as "unchanged" leaves that.
analysis::FieldValue RealValue(const std::string& text) {
  double value = 0;
  if (!interpreter::ReadRealText(text, value)) return std::nullopt;
  return value;
}

analysis::IntegerValue IntegerValue(const std::string& text) {
  std::int32_t value = 0;
  if (!interpreter::ReadIntegerText(text, value)) return std::nullopt;
  return value;
}

int PrintUsage(const char* usage) {
  std::fprintf(stderr, "usage: curvimo-cli %s\n", usage);
  return 2;
}

bool CompileMethodFormula(const MethodArguments& a, int& exitCode) {
  const std::int32_t code = CompileArgument(a.formula, false);
  if (code == 0) return true;
  exitCode =
      PrintRefusal(code, interpreter::StatusText(code, interpreter::undeclaredLetter), a.json);
  return false;
}

void AttachLogUnit() {
  numerics::ConnectUnit(analysis::kLogUnit, numerics::FileSink(stderr));
}

int PrintRefusal(std::int32_t code, const std::string& statement, bool json) {
  if (json) {
    std::printf("{\"status\": %d, \"message\": %s}\n", code, JsonString(statement).c_str());
  } else {
    std::printf("status %d: %s\n", code, statement.c_str());
  }
  return 1;
}

int PrintFailedRun(const analysis::ResultLines& lines, bool json) {
  if (json) {
    std::printf("{\"status\": %d, \"failure\": %d, \"line1\": %s, \"line2\": %s}\n",
                interpreter::ProgramStatus, analysis::MethodResults.failureNumber,
                JsonString(lines.line1).c_str(), JsonString(lines.line2).c_str());
  } else {
    std::printf("%s\n%s\n", lines.line1.c_str(), lines.line2.c_str());
  }
  return 1;
}

void PrintResults(const std::vector<std::pair<std::string, std::string>>& members, bool json) {
  if (!json) {
    for (const auto& [name, value] : members) std::printf("%s = %s\n", name.c_str(), value.c_str());
    return;
  }
  std::string object = "{\"status\": 0";
  for (const auto& [name, value] : members) object += ", \"" + name + "\": " + value;
  std::printf("%s}\n", object.c_str());
}

}  // namespace cli
