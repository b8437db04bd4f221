// curvimo-cli compile: prints the postfix code of a formula as tokens and its constant table.
#include <cstdio>

#include "analysis/formula_argument.h"
#include "command_registry.h"
#include "interpreter/compiled_formula.h"
#include "interpreter/formula_limits.h"
#include "interpreter/status_table.h"
#include "output.h"

namespace {

constexpr const char* kUsage = "compile FORMULA [--p]";

// D<k>, V<letter>, M, + - * / ^, F<k>, with k the raw operand byte as a number.
std::string CodeListing() {
  const interpreter::CompiledFormulaRecord& f = interpreter::CompiledFormula;
  std::string listing;
  for (int pc = 0; pc < f.codeLength; ++pc) {
    if (!listing.empty()) listing.push_back(' ');
    const char c = f.code[pc];
    listing.push_back(c);
    if ((c == 'D' || c == 'F') && pc + 1 < f.codeLength) {
      listing += std::to_string(static_cast<unsigned char>(f.code[++pc]));
    } else if (c == 'V' && pc + 1 < f.codeLength) {
      listing.push_back(f.code[++pc]);
    }
  }
  return listing;
}

// Any other word is the formula, also one starting with "--" (as "--p=1"): the compiler says
// what it makes of it.
constexpr cli::Option kCompileOptions[] = {{"--p", cli::OptionKind::Flag}};
constexpr cli::OptionGroup kGroups[] = {kCompileOptions};
constexpr const char* kFormulaAndFamily = "one formula, and --p for a family";
constexpr cli::OptionTable kOptions{kGroups, cli::OperandCount{1, kFormulaAndFamily},
                                    cli::OtherWords::Operands};

int RunCompile(const cli::CommandLine& line) {
  if (line.options.Count("--p") > 1) return line.UsageError(kFormulaAndFamily);
  if (!cli::CompileFormulaArgument(line.options.operands[0], line.options.Has("--p"), false)) {
    return 1;
  }
  // The prefix keeps its blank even for an empty table, so scripts can strip it as one piece.
  std::string constants = "constants: ";
  for (int k = 0; k < interpreter::CompiledFormula.constantCount; ++k) {
    if (k > 0) constants.push_back(' ');
    constants.append(cli::RoundTrip(interpreter::CompiledFormula.constants[k]));
  }
  std::printf("%s\n%s\n", CodeListing().c_str(), constants.c_str());
  return 0;
}

cli::Registration registration{"compile", {kUsage, kOptions, RunCompile}};

}  // namespace
