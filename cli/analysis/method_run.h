// Shared pieces of curvimo-cli zero and integrate: the arguments, option texts read as the
// method groups read their fields, and the printed refusals, failures and results.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/method_checks.h"
#include "analysis/result_texts.h"

namespace cli {

// A method command: METHOD FORMULA [--option TEXT]... [--json].
struct MethodArguments {
  std::string method;
  std::string formula;
  std::map<std::string, std::string> options;  // option name (without "--") to its text
  bool json = false;
};

// Parses `args` taking only the options in `allowed`; false on anything else.
bool ParseMethodArguments(const std::vector<std::string>& args,
                          const std::vector<std::string>& allowed, MethodArguments& out);

// The option's text, or `fallback` (a field's default text, or empty) when it is absent.
std::string OptionText(const MethodArguments& a, const std::string& name,
                       const std::string& fallback = "");

// A text read as a real or an integer field reads it.
analysis::FieldValue RealValue(const std::string& text);
analysis::IntegerValue IntegerValue(const std::string& text);

// Prints the usage line on stderr and returns the exit code 2.
int PrintUsage(const char* usage);

// Compiles the formula with the variable "x"; on a compile fault prints its refusal, puts the
// exit code 1 in `exitCode` and returns false.
bool CompileMethodFormula(const MethodArguments& a, int& exitCode);

// The library's messages go to stderr, as the log file receives them in the program.
void AttachLogUnit();

// Prints "status N: STATEMENT" (or its JSON object) and returns the exit code 1.
int PrintRefusal(std::int32_t code, const std::string& statement, bool json);

// After a run that left ProgramStatus not 0, prints the lines the group shows (or their JSON
// object with the status and failure number) and returns 1.
int PrintFailedRun(const analysis::ResultLines& lines, bool json);

// Prints "name = value" lines, or one JSON object with status 0 and the same members.
void PrintResults(const std::vector<std::pair<std::string, std::string>>& members, bool json);

}  // namespace cli
