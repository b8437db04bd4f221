// curvimo-cli compile: prints the postfix code of a formula as tokens and its constant table.
#include <cstdio>

#include "arguments.h"
#include "command_registry.h"
#include "interpreter/formula_cli.h"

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

int RunCompile(const std::vector<std::string>& args) {
  bool family = false;
  bool optionsEnded = false;  // after "--" even "--p" is the formula
  const std::string* formula = nullptr;
  std::size_t operands = 0;
  for (const std::string& a : args) {
    if (!optionsEnded && a == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && a == "--p") {
      family = true;
    } else {
      formula = &a;
      ++operands;
    }
  }
  if (operands != 1 || args.size() > 2 + (optionsEnded ? 1 : 0)) {
    return cli::UsageError("compile", "one formula, and --p for a family", kUsage);
  }
  std::string text;
  if (!cli::ReadFormula(*formula, text)) return 1;
  if (const std::int32_t code = cli::CompileArgument(text, family); code != 0) {
    std::printf("%s\n", cli::StatusLine(code).c_str());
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

cli::Registration registration{"compile", {kUsage, RunCompile}};

}  // namespace
