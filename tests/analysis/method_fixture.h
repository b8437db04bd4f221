// A compiled formula, fresh method records and the library's messages on the log unit caught,
// for the tests of the method checks and runs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "analysis/method_parameters.h"
#include "analysis/method_runs.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "numerics/error_state.h"

namespace analysistest {

class MethodTest : public ::testing::Test {
 protected:
  void SetUp() override {
    analysis::ResetMethodRecords();
    analysis::SetRunInterruption(nullptr);
    numerics::ResetLibraryState();
    numerics::DisconnectUnit(numerics::kDefaultOutputUnit);
    numerics::ConnectUnit(analysis::kLogUnit,
                          [this](std::string_view line) { logLines.emplace_back(line); });
  }
  void TearDown() override {
    analysis::SetRunInterruption(nullptr);
    numerics::ResetLibraryState();
  }

  // Compiles `formula` with the variable "x"; the test stops on a compile fault.
  static void Compile(const char* formula) {
    interpreter::InitInterpreter();
    interpreter::PrepareFormulaText(formula, "x");
    ASSERT_EQ(interpreter::ProgramStatus, 0) << formula;
  }

  std::vector<std::string> logLines;  // what the library wrote to the log file's unit
};

}  // namespace analysistest
