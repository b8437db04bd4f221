// The shared part of curvimo-cli's method commands (zero, integrate, and track, which runs them
// across a family): their options, the option values handed to the method checks as their fields
// would give them, the integration group's checks, and the printed failures and results.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/method_checks.h"
#include "analysis/method_runs.h"
#include "analysis/receipts.h"
#include "analysis/result_texts.h"
#include "option_parser.h"
#include "output.h"

namespace cli {

// The options of every method command; those of the zero group's iteration limits; those of the
// integration group's rule and singular points.
inline constexpr Option kMethodOptions[] = {
    {"--a", OptionKind::Number},      {"--b", OptionKind::Number},
    {"--errabs", OptionKind::Number}, {"--errrel", OptionKind::Number},
    {"--json", OptionKind::Flag},     {"--receipt", OptionKind::Flag},
};
inline constexpr Option kZeroLimitOptions[] = {
    {"--maxfn", OptionKind::WholeNumber},
    {"--itmax", OptionKind::WholeNumber},
};
inline constexpr Option kIntegralOptions[] = {
    {"--irule", OptionKind::WholeNumber},
    {"--points", OptionKind::NumberList},
};
inline constexpr OperandCount kMethodOperands{2, "a method and one formula are needed"};

// A method command's line: METHOD FORMULA [--option VALUE]... [--json] [--receipt].
struct MethodArguments {
  explicit MethodArguments(const ParsedOptions& options)
      : method(options.operands.at(0)),
        formula(options.operands.at(1)),
        options(options),
        json(options.Has("--json")),
        receipt(options.Has("--receipt")) {}

  bool Has(std::string_view option) const { return options.Has(option); }

  std::string method;
  std::string formula;  // as given; CompileMethodFormula keeps it as compiled
  const ParsedOptions& options;
  bool json;
  bool receipt;  // the run's receipt after its results
};

// An option's value as its field gives it to the checks: the option's value, else the value
// of `fallback` (the field's default text), else nothing (an empty field).
analysis::FieldValue RealValue(const MethodArguments& a, std::string_view option,
                               const char* fallback = nullptr);
analysis::IntegerValue IntegerValue(const MethodArguments& a, std::string_view option,
                                    const char* fallback = nullptr);

// Compiles the formula with the variable x (and p for a family); false after printing its
// refusal (the exit code is 1 then).
bool CompileMethodFormula(MethodArguments& a, bool family = false);

// The integration group's checks of `method`: the singular points for DQDAGP, then the
// parameters. Returns the exit code 1 after printing a refusal, or 0.
int ReadIntegralFields(const MethodArguments& a, analysis::IntegrationMethod method, bool json);

// The library's messages go to stderr, as the log file receives them in the program.
void AttachLogUnit();

// After a run that left ProgramStatus not 0, prints the lines the group shows (or their JSON
// object with the status and failure number) and returns 1. A library failure, or an integral
// its proof overturned, also prints the run's best `estimate`, marked as failed ("failed: name =
// value" lines, or the member "estimate"), so that one sees how far it got; a zero run whose
// point the proof refuted prints it as the point ("point: name = value" lines, or the member
// "point"). `receipt`, when given, follows.
int PrintFailedRun(const analysis::ResultLines& lines, const Members& estimate, bool json,
                   const analysis::Receipt* receipt);

// Prints "name = value" lines, or one JSON object with status 0 and the same members; then
// `receipt`, when given: its lines, or the member "receipt" with "verdict" and "items".
void PrintResults(const Members& members, bool json, const analysis::Receipt* receipt);

}  // namespace cli
