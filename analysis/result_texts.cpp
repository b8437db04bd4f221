// The method groups' texts and the result lines built from them.
#include "analysis/result_texts.h"

#include <cstdlib>

#include "analysis/method_checks.h"
#include "interpreter/numeric_text.h"
#include "interpreter/status_table.h"

namespace analysis {

namespace {

using interpreter::FormatNumber;

// Indexed by MethodText.
constexpr const char* kTexts[] = {
    "Correct,please...",
    "Problem with function evaluation...",
    "The sign(F(left point))==sign(F(right point)) !!!",
    "Singular properties are not defined...",
    "OK. Your input was accepted. Wait please...",
    "Problem in function evaluation",
    "Failure to converge within ITMAX iterations",
    "Select other initial point(s), please... ",
    "   ",
    "???????",
    "????????",
    "The maximum number of subintervals allowed",
    "has been reached",
    "Roundoff error, preventing the requested tolerance",
    "from being achieved, has been detected",
    "Critical error...",
    "A degradation in precision has been detected",
    "Roundoff error in the extrapolation table, preventing",
    "the requested tolerance from being achieved...",
    "Integral is probably divergent or slowly convergent",
};
static_assert(std::size(kTexts) == static_cast<std::size_t>(MethodText::ProbablyDivergent) + 1);

// The two lines of each integration failure number 1 to 5.
constexpr MethodText kIntegrationFailures[][2] = {
    {MethodText::SubintervalLimit, MethodText::SubintervalLimitReached},
    {MethodText::Roundoff, MethodText::RoundoffDetected},
    {MethodText::CriticalError, MethodText::PrecisionDegraded},
    {MethodText::ExtrapolationRoundoff, MethodText::ExtrapolationTolerance},
    {MethodText::CriticalError, MethodText::ProbablyDivergent},
};

std::string Text(MethodText text) {
  return std::string(TextOf(text));
}

// The message of a fault inside F (|status| 1 to 22), or nothing for any other status.
const char* FaultMessage(std::int32_t status) {
  const std::int32_t s = std::abs(status);
  if (s < 1 || s > interpreter::kStatusMessageCount) return nullptr;
  return interpreter::StatusMessages[s];
}

// The count in INT5, or in all its digits where five do not hold it: the limits go up to
// 2147483647, and a field of stars would read as no count at all.
std::string CountText(std::int32_t count) {
  const std::string digits = std::to_string(count);
  if (static_cast<int>(digits.size()) > interpreter::FormatWidth(interpreter::INT5)) return digits;
  return FormatNumber(count, interpreter::INT5);
}

std::string ToleranceStatement(std::int32_t code) {
  return std::string(code == 1 ? "ERRABS" : "ERRREL") +
         " must be a number greater than 0 and less than 1";
}

}  // namespace

std::string_view TextOf(MethodText text) {
  return kTexts[static_cast<int>(text)];
}

ResultLines ZeroRefusalLines(std::int32_t code) {
  MethodText line1 = MethodText::CorrectPlease;
  if (code == 6 || code == 7) line1 = MethodText::EvaluationProblem;
  if (code == 8) line1 = MethodText::SameSign;
  return {Text(line1), Text(MethodText::LineCleared)};
}

ResultLines IntegralRefusalLines() {
  return {"", Text(MethodText::CorrectPlease)};
}

ResultLines SingularPointsMissingLines() {
  return {Text(MethodText::SingularPointsUndefined), Text(MethodText::CorrectPlease)};
}

ResultLines RunStartLines() {
  return {Text(MethodText::InputAccepted), Text(MethodText::LineCleared)};
}

ResultLines ZeroResultLines() {
  const MethodResultsRecord& r = MethodResults;
  const std::int32_t status = interpreter::ProgramStatus;
  if (status == 0) {
    return {"Number of iterations used = " + CountText(r.countUsed),
            "Xzero = " + FormatNumber(r.zero, interpreter::SCI15_8) +
                " Y(Xzero) = " + FormatNumber(r.fAtZero, interpreter::SCI15_8)};
  }
  if (const char* message = FaultMessage(status)) {
    return {message, Text(MethodText::SelectOtherPoints)};
  }
  return {Text(MethodText::RunProblem), Text(MethodText::NoConvergence)};
}

ResultLines IntegrationResultLines() {
  const MethodResultsRecord& r = MethodResults;
  const std::int32_t status = interpreter::ProgramStatus;
  if (status == 0) {
    return {"Integral = " + FormatNumber(r.integral, interpreter::SCI15_8),
            "Error estimation = " + FormatNumber(r.errorEstimate, interpreter::SCI15_8)};
  }
  if (const char* message = FaultMessage(status)) return {message, Text(MethodText::LineCleared)};
  // Failure 0, or a status without text of its own: the lines stay as the run's start left them.
  ResultLines lines = IntegrationFailureLines(r.failureNumber);
  if (status != interpreter::status::kLibraryFailure || lines.line1.empty()) {
    lines = RunStartLines();
  }
  return lines;
}

ResultLines IntegrationFailureLines(int failureNumber) {
  if (failureNumber < 1 || failureNumber > 5) return {};
  const MethodText* pair = kIntegrationFailures[failureNumber - 1];
  return {Text(pair[0]), Text(pair[1])};
}

std::string PointReadout(double value) {
  return "f= " + FormatNumber(value, interpreter::SCI15_8);
}

std::string PointFaultLine(std::int32_t status) {
  const char* message = FaultMessage(status);
  return message ? message : Text(MethodText::RunProblem);
}

std::string ZeroRefusalStatement(ZeroMethod method, std::int32_t code) {
  const bool bracket = method == ZeroMethod::DZBREN;
  switch (code) {
    case 1:
    case 2:
      return ToleranceStatement(code);
    case 3:
      return std::string(bracket ? "MAXFN" : "ITMAX") + " must be an integer of at least 1";
    case 4:
      return bracket ? "the left point A is not a number" : "the initial point X0 is not a number";
    case 5:
      return "the right point B is not a number";
    case 6:
    case 7:
      return Text(MethodText::EvaluationProblem) + " (F at " +
             (code == 7 ? "B"
              : bracket ? "A"
                        : "X0") +
             ": " + interpreter::StatusText(refusedPointFault, 0) + ")";
    case 8:
      return Text(MethodText::SameSign);
    default:
      return "";
  }
}

std::string IntegralRefusalStatement(std::int32_t code) {
  switch (code) {
    case 1:
    case 2:
      return ToleranceStatement(code);
    case 3:
      return "IRULE must be an integer from 1 to 6";
    case 4:
      return "the left point A is not a number";
    case 5:
      return "the right point B is not a number";
    case 6:
      return "the right point B must be greater than the left point A";
    default:
      return "";
  }
}

std::string SingularCountRefusalStatement(std::size_t declared) {
  if (declared == 0) return Text(MethodText::SingularPointsUndefined);
  const std::string most = std::to_string(kMaxSingularPoints);
  return "N must be an integer from 1 to " + most + ": at most " + most + " singular points, not " +
         std::to_string(declared);
}

}  // namespace analysis
