// The compiled formula and the compiler's function table, made from the function list.
#include "interpreter/compiled_formula.h"

#include <cstddef>
#include <string_view>

namespace interpreter {

CompiledFormulaRecord CompiledFormula{};

namespace {

constexpr bool NamesFit() {
  for (const FunctionRow& row : kFunctionRows) {
    if (row.name.empty() || row.name.size() > kFunctionNameLength) return false;
  }
  return true;
}
static_assert(NamesFit(), "a function name must fit FunctionEntry::name");

// A name as the compiler compares it: blank-padded, with its length.
constexpr FunctionEntry EntryOf(std::string_view name) {
  FunctionEntry entry{};
  for (std::size_t i = 0; i < kFunctionNameLength; ++i)
    entry.name[i] = i < name.size() ? name[i] : ' ';
  entry.length = static_cast<std::int16_t>(name.size());
  return entry;
}

}  // namespace

#define CURVIMO_FUNCTION_ENTRY(id, name, ...) EntryOf(name),
constinit const FunctionEntry FunctionTable[kFunctionCount] = {
    CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_ENTRY)};
#undef CURVIMO_FUNCTION_ENTRY

}  // namespace interpreter
