// Shared pieces of curvimo-cli zero and integrate: option texts read as the method groups read
// their fields, the function F, the library run and its outcome, and the printed lines.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "numerics/run_failure.h"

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

// The first two checks of both groups: ERRABS (code 1) and ERRREL (code 2) readable and strictly
// between 0 and 1, "0.0001" when absent. Returns the code of the refusal (why in `why`) or 0.
std::int32_t ReadTolerances(const MethodArguments& a, double& errAbs, double& errRel,
                            std::string& why);

// Prints the usage line on stderr and returns the exit code 2.
int PrintUsage(const char* usage);

// Compiles the formula with the variable "x"; on a compile fault prints its refusal, puts the
// exit code 1 in `exitCode` and returns false.
bool CompileMethodFormula(const MethodArguments& a, int& exitCode);

// F of the method runs: "x" set, then the compiled formula, ProgramStatus left as it comes.
double MethodFunction(double x);

// F at one point as a field's live evaluation computes it: ProgramStatus reset first.
// Returns false on a fault, ProgramStatus then holding its code.
bool EvaluateAtPoint(double x, double& value);

// Sends the library's messages to stderr, as the log file receives them in the program, and
// makes every error print without stopping.
void PrepareLibraryRun();

// After a run of `routine` that started with ProgramStatus 0: a library failure sets
// ProgramStatus to 23 and gives its failure number; otherwise the failure number is -1 and
// ProgramStatus is what the evaluations left.
int FinishLibraryRun(numerics::Routine routine);

// Prints "status N: STATEMENT" (or its JSON object) and returns the exit code 1.
int PrintRefusal(std::int32_t code, const std::string& statement, bool json);

// After a run that left ProgramStatus not 0, prints what the group shows (or its JSON object)
// and returns 1: a fault inside F shows its status message and `faultLine2`; a library failure
// the lines `libraryLines`.
int PrintFailedRun(int failureNumber, numerics::FailureLines libraryLines,
                   const std::string& faultLine2, bool json);

// Prints "name = value" lines, or one JSON object with status 0 and the same members.
void PrintResults(const std::vector<std::pair<std::string, std::string>>& members, bool json);

}  // namespace cli
