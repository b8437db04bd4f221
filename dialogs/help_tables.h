// The texts that the help dialog and the method list show: the function help table and the
// method descriptions, filled once at start-up.
#pragma once

#include <array>
#include <string>

#include "interpreter/function_list.h"

namespace dialogs {

constexpr int kFunctionCount = interpreter::kFunctionCount;
constexpr int kMethodCount = 4;

struct FunctionHelpEntry {
  std::string listText;     // the function's name as the formula language spells it
  std::string description;  // at most 260 characters, Latin-1
  std::string routineName;  // the double-precision routine that computes it, at most 20
};

// The function help table, in the order of the interpreter's function list; empty until
// FillFunctionHelp.
extern std::array<FunctionHelpEntry, kFunctionCount> functionHelp;

// The method descriptions, in the order zero 1, integral 1, zero 2, integral 2: the text for
// zero method m is entry 2m - 1 (counting from 1), for integration method m entry 2m.
extern std::array<std::string, kMethodCount> methodDescriptions;

void FillFunctionHelp();
void FillMethodDescriptions();

// The description of method m (1 or 2) of the ticked kind, as the method list shows it.
const std::string& MethodDescription(bool zeroKind, int m);

// Empties both tables, as before start-up.
void ResetHelpTables();

}  // namespace dialogs
