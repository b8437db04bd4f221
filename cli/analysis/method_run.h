// Shared pieces of curvimo-cli zero and integrate: the arguments read exactly, the option values
// handed to the method checks as their fields would give them, and the printed refusals,
// failures and results.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/method_checks.h"
#include "analysis/receipts.h"
#include "analysis/result_texts.h"

namespace cli {

// How an option's text is read.
enum class OptionKind { Number, WholeNumber, NumberList };

struct OptionSpec {
  const char* name;  // without "--"
  OptionKind kind;
};

// A method command: METHOD FORMULA [--option VALUE]... [--json].
struct MethodArguments {
  std::string method;
  std::string formula;                      // as given; CompileMethodFormula lowers it
  std::map<std::string, double> numbers;    // Number and WholeNumber options given
  std::optional<std::vector<double>> list;  // the NumberList option, when given
  bool json = false;
  bool receipt = false;  // --receipt: the run's receipt after its results
  bool Has(const std::string& name) const { return numbers.count(name) != 0; }
};

// Parses `args` taking only the options in `allowed`, each at most once. An empty text when
// they are well formed; otherwise why not (a usage error).
std::string ParseMethodArguments(const std::vector<std::string>& args,
                                 const std::vector<OptionSpec>& allowed, MethodArguments& out);

// An option's value as its field gives it to the checks: the option's value, else the value
// of `fallback` (the field's default text), else nothing (an empty field).
analysis::FieldValue RealValue(const MethodArguments& a, const std::string& name,
                               const char* fallback = nullptr);
analysis::IntegerValue IntegerValue(const MethodArguments& a, const std::string& name,
                                    const char* fallback = nullptr);

// Takes the formula as the expression field would hold it (ReadFormula) and compiles it with the
// variable "x" (and "p" for a family); on a refusal prints it, puts the exit code 1 in
// `exitCode` and returns false.
bool CompileMethodFormula(MethodArguments& a, int& exitCode, bool family = false);

// The library's messages go to stderr, as the log file receives them in the program.
void AttachLogUnit();

// Prints "status N: STATEMENT" (or its JSON object) and returns the exit code 1.
int PrintRefusal(std::int32_t code, const std::string& statement, bool json);

using Members = std::vector<std::pair<std::string, std::string>>;

// After a run that left ProgramStatus not 0, prints the lines the group shows (or their JSON
// object with the status and failure number) and returns 1. A library failure also prints the
// run's best `estimate`, marked as failed ("failed: name = value" lines, or the member
// "estimate"), so that one sees how far it got. `receipt`, when given, follows.
int PrintFailedRun(const analysis::ResultLines& lines, const Members& estimate, bool json,
                   const analysis::Receipt* receipt);

// Prints "name = value" lines, or one JSON object with status 0 and the same members; then
// `receipt`, when given: its lines, or the member "receipt" with "verdict" and "items".
void PrintResults(const Members& members, bool json, const analysis::Receipt* receipt);

}  // namespace cli
