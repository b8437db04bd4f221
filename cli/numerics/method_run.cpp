// The option reading, library set-up and output shared by curvimo-cli zero and integrate.
#include "numerics/method_run.h"

#include <cstdio>

#include "interpreter/formula_cli.h"
#include "interpreter/numeric_text.h"
#include "numerics/error_state.h"

namespace cli {

namespace {

// Carries a method command from its argument texts to its printed outcome, for the steps that both
// methods' commands share. The callers parse the arguments, compile the formula, read the
// parameters, prepare the library, run it, and then finish and print. The formula and its variable
// live in the interpreter, so MethodFunction needs a successful CompileMethodFormula before it.
// Faults travel in interpreter::ProgramStatus, which the callers set to 0 just before a run.
constexpr std::int32_t kLibraryUnit = 1;             // the unit the log file has in the program
constexpr const char* kDefaultTolerance = "0.0001";  // ERRABS and ERRREL fields start so

// A single dash does not make an option, so a formula such as "-x" stays positional. A bare "--"
// is positional too, as it has only two characters.
bool IsOption(const std::string& text) {
  return text.size() > 2 && text[0] == '-' && text[1] == '-';
}

}  // namespace

bool ParseMethodArguments(const std::vector<std::string>& args,
                          const std::vector<std::string>& allowed, MethodArguments& out) {
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      out.json = true;
    } else if (IsOption(a)) {
      const std::string name = a.substr(2);
      bool known = false;
      for (const std::string& option : allowed) known = known || option == name;
      // An option in the last place has no text to take and is refused, like an unknown one. `out`
      // may already be partly filled then.
      if (!known || i + 1 >= args.size()) return false;
      // The next argument is taken whatever it looks like, so "--a -5" works. A repeated option
      // keeps its last text.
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

std::int32_t ReadTolerances(const MethodArguments& a, double& errAbs, double& errRel,
                            std::string& why) {
  // The two arrays run in parallel, and the loop index gives the refusal code: index 0, errabs,
  // returns 1 and index 1, errrel, returns 2. If both are bad, only errabs is reported.
  const char* names[] = {"errabs", "errrel"};
  double* values[] = {&errAbs, &errRel};
  for (std::int32_t i = 0; i < 2; ++i) {
    double& value = *values[i];
    if (!interpreter::ReadRealText(OptionText(a, names[i], kDefaultTolerance), value) ||
        !(value > 0 && value < 1)) {
      why = std::string(i == 0 ? "ERRABS" : "ERRREL") +
            " must be a number greater than 0 and less than 1";
      return i + 1;
    }
  }
  return 0;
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

double MethodFunction(double x) {
  // The variable must be set before the evaluation. Both calls work on the interpreter's shared
  // state, so evaluations must not overlap.
  interpreter::SetVariable('x', x);
  return interpreter::EvaluateFormula();
}

bool EvaluateAtPoint(double x, double& value) {
  interpreter::ProgramStatus = 0;
  // `value` is written even when the evaluation faults, so callers have to look at the returned
  // flag.
  value = MethodFunction(x);
  return interpreter::ProgramStatus == 0;
}

void PrepareLibraryRun() {
  // The unit is connected to stderr before the library is pointed at it, which keeps its messages
  // out of the results on stdout.
  numerics::ConnectUnit(kLibraryUnit, numerics::FileSink(stderr));
  std::int32_t unit = kLibraryUnit;
  numerics::UMACH(-2, unit);
  numerics::UMACH(-3, unit);
  numerics::ERSET(0, 1, 0);
}

int FinishLibraryRun(numerics::Routine routine) {
  const int failureNumber = numerics::RunFailureNumber(routine);
  // A failure number of 0 counts as a failure; only negative numbers mean none. The library's code
  // replaces a fault code that an evaluation may have left.
  if (failureNumber >= 0) interpreter::ProgramStatus = interpreter::status::kLibraryFailure;
  return failureNumber;
}

int PrintRefusal(std::int32_t code, const std::string& statement, bool json) {
  if (json) {
    std::printf("{\"status\": %d, \"message\": %s}\n", code, JsonString(statement).c_str());
  } else {
    std::printf("status %d: %s\n", code, statement.c_str());
  }
  return 1;
}

int PrintFailedRun(int failureNumber, numerics::FailureLines libraryLines,
                   const std::string& faultLine2, bool json) {
  const std::int32_t status = interpreter::ProgramStatus;
  // Codes from -22 to -1 count as faults inside F. Another status, such as 23 from
  // FinishLibraryRun, takes the library's lines.
  const bool fault = status >= -22 && status <= -1;
  const std::string line1 = fault ? interpreter::StatusText(status, 0) : libraryLines.line1;
  const std::string line2 = fault ? faultLine2 : libraryLines.line2;
  if (json) {
    std::printf("{\"status\": %d, \"failure\": %d, \"line1\": %s, \"line2\": %s}\n", status,
                failureNumber, JsonString(line1).c_str(), JsonString(line2).c_str());
  } else {
    std::printf("%s\n%s\n", line1.c_str(), line2.c_str());
  }
  return 1;
}

void PrintResults(const std::vector<std::pair<std::string, std::string>>& members, bool json) {
  if (!json) {
    for (const auto& [name, value] : members) std::printf("%s = %s\n", name.c_str(), value.c_str());
    return;
  }
  std::string object = "{\"status\": 0";
  // Values are inserted without quotes, so callers must pass texts that are JSON numbers. A zero
  // of 1.5 becomes {"status": 0, "zero": 1.5 and so on.
  for (const auto& [name, value] : members) object += ", \"" + name + "\": " + value;
  std::printf("%s}\n", object.c_str());
}

}  // namespace cli
