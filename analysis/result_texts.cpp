// The product's texts and the result lines and readouts built from them.
#include "analysis/result_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "analysis/integral_proof.h"
#include "analysis/method_checks.h"
#include "analysis/stage_rules.h"
#include "interpreter/numeric_text.h"
#include "interpreter/point_derivative.h"
#include "interpreter/status_table.h"

namespace analysis {

namespace {

using interpreter::FormatNumber;

// Indexed by ProductText.
constexpr const char* kTexts[] = {
    "Compiling... Wait, please...",
    "OK. Your expression is accepted...",
    "Analysing... Wait, please...",
    "OK. Your input values are accepted...",
    "Correct, please...",
    "Correct...",
    "OK...",
    "Analyse now...",
    "Wait, please...",
    "Wait please...",
    "    ",
    "Drawing is complete. Select the method you want,",
    "or experiment with mouse on graphical window...",
    "Drawing is complete. Experiment with mouse,",
    "or click PREV/NEXT to continue...",
    "Drawing is complete.",
    "Next picture is preparing now...",
    "Stopped at p = ",
    "p = ",
    "Drawing is complete...",
    " ",
    "Y-scale limits are searching now...",
    "Drawing now...",
    "parameter value now =",
    "Your function has computational problems",
    "within the interval. Wait, please...",
    "stage to do",
    "stage accepted",
    "stage refused",
    "Select method",
    "All in one...",
    "Init point =",
    "Correct,please...",
    "Problem with function evaluation...",
    "The sign(F(left point))==sign(F(right point)) !!!",
    "Singular properties are not defined...",
    "OK. Your input was accepted. Wait please...",
    "Problem in function evaluation",
    "Failure to converge within ITMAX iterations",
    "The iterate or F at it is not finite",
    "Stopped at your request after ",
    " iterations",
    " evaluations",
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
    "zero",
    "pole, not a zero",
    "no sign change seen",
    "zero, proven",
    "zero, proven, unique",
    "jump, not a zero",
    "no zero here",
    "not proven",
    "The point found is a pole of F, not a zero",
    "The point found is a jump of F, not a zero",
    "agrees",
    "estimate optimistic",
    "the integrand is unbounded near x = ",
    "probably divergent",
    "stopped at your request",
    "agrees, proven",
    "wrong: the integral is ",
    "the run failed; the integral is ",
    " (proven)",
    "not proven",
    "F is undefined on part of the interval",
    "F fails at every x in ",
    "Result is wrong: the proven integral is",
    "the left point A is not a number",
    "the right point B is not a number",
    "the size leaves no room for a plot area",
    "pole near x = ",
    "jump at x = ",
    "undefined at x = ",
    ", a hole",
    "undefined left of x = ",
    "undefined right of x = ",
    "undefined from x = ",
    " to x = ",
    "not proven between x = ",
    " and x = ",
    "proven in ",
    " and ",
    "Refused: X interval too narrow to map",
    "Refused: X interval too wide to map",
    "Refused: Y limits too narrow to map",
    "Refused: Y limits too wide to map",
    interpreter::kNotDifferentiableText,
};
// This holds only while NotDifferentiable is the last enumerator. It catches a text that was added
// or dropped, and a lost comma, since two adjacent literals merge into one entry. It does not
// catch two texts in swapped places, so the order has to be kept by hand.
static_assert(std::size(kTexts) == static_cast<std::size_t>(ProductText::NotDifferentiable) + 1);

// The two lines of each integration failure number 1 to 5.
constexpr ProductText kIntegrationFailures[][2] = {
    {ProductText::SubintervalLimit, ProductText::SubintervalLimitReached},
    {ProductText::Roundoff, ProductText::RoundoffDetected},
    {ProductText::CriticalError, ProductText::PrecisionDegraded},
    {ProductText::ExtrapolationRoundoff, ProductText::ExtrapolationTolerance},
    {ProductText::CriticalError, ProductText::ProbablyDivergent},
};

std::string Text(ProductText text) {
  return TextString(text);
}

// The message of a fault inside F (|status| 1 to 22), or nothing for any other status.
const char* FaultMessage(std::int32_t status) {
  // The sign is dropped first, so a status of -3 and one of 3 give the same message.
  const std::int32_t s = std::abs(status);
  if (s < 1 || s > interpreter::kStatusMessageCount) return nullptr;
  // Indexed by s itself, not s - 1, so entry 0 of the table is never reached from here.
  return interpreter::StatusMessages[s];
}

// The count in INT5, or in all its digits where five do not hold it: the limits go up to
// 2147483647, and a field of stars would read as no count at all.
std::string CountText(std::int32_t count) {
  const std::string digits = std::to_string(count);
  // With a field of five, 12345 still goes through INT5, while 123456 is returned as its plain
  // digits, one character wider than the field.
  if (static_cast<int>(digits.size()) > interpreter::FormatWidth(interpreter::INT5)) return digits;
  return FormatNumber(count, interpreter::INT5);
}

std::string ToleranceStatement(std::int32_t code) {
  return std::string(code == kZeroErrAbsRefused ? "ERRABS" : "ERRREL") +
         " must be a number greater than 0 and less than 1";
}

// The double a decimal text reads back as.
double ReadBack(const std::string& text) {
  double value = 0.0;
  // from_chars takes no leading blank or plus sign, and a text it cannot read leaves value at 0.0.
  // Both callers pass the output of SignificantDigits; a padded text from FormatNumber would read
  // as 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The value of one unit in the last of `digits` significant digits of x.
double LastDigitUnit(double x, int digits) {
  // Zero has no leading digit to count from. A unit of 0 is never greater than a width, so an end
  // at zero leaves the choice of digits to the other end.
  if (x == 0.0) return 0.0;
  // For x = 0.2523 and two digits, log10 floors to -1, and -1 - 2 + 1 = -2 gives a unit of 0.01.
  return std::pow(10.0, std::floor(std::log10(std::fabs(x))) - digits + 1);
}

// The two ends of an interval as IntervalText writes them: digits no coarser than the interval
// is wide, so that [0.25, 0.2523] does not read [0.2, 0.3].
std::pair<std::string, std::string> IntervalEnds(double lo, double hi) {
  constexpr int kRoundTrip = 17;  // every double reads back as itself
  const double width = hi - lo;
  // Takes the fewest digits that pass both tests below. For [0.25, 0.2523] the width is 0.0023:
  // one and two digits have units of 0.1 and 0.01, too coarse; at three, 0.252 would fall short of
  // the upper end; four digits hold it.
  for (int digits = 1; digits < kRoundTrip; ++digits) {
    if (LastDigitUnit(lo, digits) > width || LastDigitUnit(hi, digits) > width) continue;
    std::string low = interpreter::SignificantDigits(lo, digits);
    std::string high = interpreter::SignificantDigits(hi, digits);
    // The written interval must contain the real one, because the text claims a proof for it. An
    // end that was rounded inwards, or two ends that read the same, send the loop on to one more
    // digit.
    if (low != high && ReadBack(low) <= lo && ReadBack(high) >= hi) return {low, high};
  }
  // Reached by very narrow intervals and by lo == hi, where the width is 0 or both ends read the
  // same. At this length each end reads back exactly, so nothing is lost even without the
  // containment test.
  return {interpreter::SignificantDigits(lo, kRoundTrip),
          interpreter::SignificantDigits(hi, kRoundTrip)};
}

// The cause's words, the abscissa, and the line with the interval that holds it.
std::string CauseLines(ProductText cause, double lo, double hi, std::string_view after = {}) {
  // With lo = -0.001, hi = 0.001 and the hole's words in `after`, the first line reads "undefined
  // at x = 0, a hole". `after` follows the number directly, so it brings its own comma and blank.
  std::string text = Text(cause);
  text.append(NumberInInterval(lo, hi)).append(after);
  text.append("\n").append(TextOf(ProductText::ProvenIn)).append(IntervalText(lo, hi));
  return text;
}

}  // namespace

// The view points into static storage and may be kept. The index is not checked, so the value must
// be a real enumerator.
std::string_view TextOf(ProductText text) {
  return kTexts[static_cast<int>(text)];
}

// An owning copy, for the callers that join texts with +.
std::string TextString(ProductText text) {
  return std::string(TextOf(text));
}

// Every code except the two point faults and the equal signs gets the general request to correct
// the input; ZeroRefusalStatement gives the detailed reason for a code.
ResultLines ZeroRefusalLines(std::int32_t code) {
  ProductText line1 = ProductText::CorrectPlease;
  if (code == kFaultAtA || code == kFaultAtB) line1 = ProductText::EvaluationProblem;
  if (code == kSameSign) line1 = ProductText::SameSign;
  return {Text(line1), Text(ProductText::LineCleared)};
}

ResultLines IntegralRefusalLines() {
  return {"", Text(ProductText::CorrectPlease)};
}

ResultLines SingularPointsMissingLines() {
  return {Text(ProductText::SingularPointsUndefined), Text(ProductText::CorrectPlease)};
}

ResultLines RunStartLines() {
  return {Text(ProductText::InputAccepted), Text(ProductText::LineCleared)};
}

// The count is written in all its digits, without the INT5 field of CountText. The unit text
// starts with its own blank: 12 and IterationsUnit give "Stopped at your request after 12
// iterations".
ResultLines StoppedLines(std::int64_t count, ProductText unit) {
  return {Text(ProductText::StoppedAfter) + std::to_string(count) + Text(unit),
          Text(ProductText::LineCleared)};
}

namespace {

// The point the proof refuted, in the failure's words, and where it lies.
ResultLines NotAZeroLines() {
  const MethodResultsRecord& r = MethodResults;
  // Anything other than Pole is worded as a jump, so the caller must already have ruled out
  // NotAZero::No, as ZeroResultLines does.
  return {Text(r.notAZero == NotAZero::Pole ? ProductText::PointIsPole : ProductText::PointIsJump),
          "X = " + FormatNumber(r.zero, interpreter::SCI15_8) +
              " Y(X) = " + FormatNumber(r.fAtZero, interpreter::SCI15_8)};
}

}  // namespace

// Reads the outcome from the globals MethodResults and ProgramStatus, so it must be called before
// another run or evaluation changes them. The order of the tests matters: a user's stop and a
// refuted point share the library failure status with a failure to converge, and would get that
// text if they were not asked for first.
ResultLines ZeroResultLines() {
  const MethodResultsRecord& r = MethodResults;
  const std::int32_t status = interpreter::ProgramStatus;
  if (status == interpreter::status::kLibraryFailure && r.stoppedByUser) {
    return StoppedLines(r.countUsed, ProductText::IterationsUnit);
  }
  if (status == interpreter::status::kLibraryFailure && r.notAZero != NotAZero::No) {
    return NotAZeroLines();
  }
  if (status == 0) {
    return {"Number of iterations used = " + CountText(r.countUsed),
            "Xzero = " + FormatNumber(r.zero, interpreter::SCI15_8) +
                " Y(Xzero) = " + FormatNumber(r.fAtZero, interpreter::SCI15_8)};
  }
  if (const char* message = FaultMessage(status)) {
    return {message, Text(ProductText::SelectOtherPoints)};
  }
  // What remains is a failure of the run itself, not of F: either the iteration left the finite
  // numbers or it did not converge.
  return {Text(ProductText::RunProblem),
          Text(r.iterateNotFinite ? ProductText::IterateNotFinite : ProductText::NoConvergence)};
}

// Like ZeroResultLines it reads globals, here also IntegralProof. A user's stop comes first, then
// a proof that overturned the result, and only then the status, so an overturned result is not
// shown as an ordinary integral even when the status is 0.
ResultLines IntegrationResultLines() {
  const MethodResultsRecord& r = MethodResults;
  const std::int32_t status = interpreter::ProgramStatus;
  if (status == interpreter::status::kLibraryFailure && r.stoppedByUser) {
    return StoppedLines(r.evaluations, ProductText::EvaluationsUnit);
  }
  const IntegralProofRecord& proof = IntegralProof;
  if (proof.overturned && proof.verdict == IntegralVerdict::Wrong) {
    // Value and radius come from MethodResults, not from the proof record, so those two fields
    // must hold the proven integral and its radius by the time this is called.
    return {Text(ProductText::ResultWrong), ProvenIntegralLine(r.integral, r.errorEstimate)};
  }
  // Any overturning verdict other than Wrong is worded as F being undefined on a part, so
  // undefinedPart has to be filled in for it.
  if (proof.overturned) {
    const UndefinedPart& part = proof.undefinedPart;
    std::string where = Text(ProductText::UndefinedWhere);
    where += "[";
    where += NumberInSentence(part.lo, interpreter::SCI10_3);
    where += ", ";
    where += NumberInSentence(part.hi, interpreter::SCI10_3);
    where += "]";
    return {Text(ProductText::UndefinedOnPart), where};
  }
  if (status == 0) {
    return {"Integral = " + FormatNumber(r.integral, interpreter::SCI15_8),
            "Error estimation = " + FormatNumber(r.errorEstimate, interpreter::SCI15_8)};
  }
  if (const char* message = FaultMessage(status)) return {message, Text(ProductText::LineCleared)};
  // Failure 0, or a status without text of its own: the lines stay as the run's start left them.
  ResultLines lines = IntegrationFailureLines(r.failureNumber);
  // The failure number counts only together with the library failure status; with another status,
  // whatever it holds is ignored. An empty first line is how IntegrationFailureLines reports a
  // number it has no text for.
  if (status != interpreter::status::kLibraryFailure || lines.line1.empty()) {
    lines = RunStartLines();
  }
  return lines;
}

// The fixed formats are used here, with their padding removed; ProvenIntegralText writes the same
// pair in significant digits instead.
std::string ProvenIntegralLine(double value, double radius) {
  std::string line = NumberInSentence(value, interpreter::SCI15_8);
  line += " +- ";
  line += NumberInSentence(radius, interpreter::SCI10_3);
  return line;
}

std::string ProvenIntegralText(double value, double radius) {
  std::string text = interpreter::SignificantDigits(value, 12);
  text += " +- ";
  text += interpreter::SignificantDigits(radius, 3);
  return text;
}

// Numbers start at 1 and the table at 0, so failure 2 takes row 1, the roundoff pair. Outside 1 to
// 5 both lines come back empty, which IntegrationResultLines relies on.
ResultLines IntegrationFailureLines(int failureNumber) {
  if (failureNumber < 1 || failureNumber > 5) return {};
  const ProductText* pair = kIntegrationFailures[failureNumber - 1];
  return {Text(pair[0]), Text(pair[1])};
}

std::string PointReadout(double value) {
  return "f= " + FormatNumber(value, interpreter::SCI15_8);
}

// A status without a message of its own gets the general evaluation problem text, so the line is
// never left without a reason.
std::string PointFaultLine(std::int32_t status) {
  const char* message = FaultMessage(status);
  return message ? message : Text(ProductText::RunProblem);
}

std::string CursorReadoutText(char axis, double value) {
  // The braces make a one-character string. Adding the bare char to the literal would move a
  // pointer instead of joining text.
  return std::string{axis} + " = " + FormatNumber(value, interpreter::SCI10_3);
}

std::string SlopeReadoutText(double slope, std::int32_t status) {
  // The status is asked first: after a fault the slope is not looked at, and only a NaN with
  // status 0 is worded as not differentiable.
  if (status != 0) return interpreter::StatusText(status, interpreter::undeclaredLetter);
  if (std::isnan(slope)) return Text(ProductText::NotDifferentiable);
  return NumberInSentence(slope, interpreter::SCI10_3);
}

std::string RangeReadoutText(bool high, double limit) {
  return (high ? "Vmax=" : "Vmin=") + FormatNumber(limit, interpreter::SCI10_3);
}

std::string ParameterReadoutText(double p) {
  return "parameter=" + FormatNumber(p, interpreter::SCI12_5);
}

std::string FramingRefusalText(std::int32_t code, double low, double high) {
  // Too wide where the span itself overflows; too narrow where it is empty or its scale does.
  const bool wide = !std::isfinite(high - low);
  // From -1e308 to 1e308 the span overflows and counts as too wide; from 3 to 3 it is 0 and counts
  // as too narrow. Every code other than kLimitsRefused is worded as an X interval.
  if (code == kLimitsRefused) {
    return Text(wide ? ProductText::FramingLimitsWide : ProductText::FramingLimitsNarrow);
  }
  return Text(wide ? ProductText::FramingIntervalWide : ProductText::FramingIntervalNarrow);
}

std::string ParameterNowLine(double p) {
  return Text(ProductText::ParameterNow) + FormatNumber(p, interpreter::GEN18_10);
}

std::string NumberInSentence(double value, interpreter::DisplayFormat format) {
  const std::string number = FormatNumber(value, format);
  // For a text of blanks only, find_first_not_of gives npos, and substr would throw on it. Cutting
  // the position back to the size gives an empty string instead.
  return number.substr(std::min(number.find_first_not_of(' '), number.size()));
}

std::string NumberInInterval(double lo, double hi) {
  // Zero is the shortest number there is, so it wins whenever the interval holds it. The return
  // also protects the next line: hi - lo can overflow for finite ends only when they have opposite
  // signs, and then zero lies between them.
  if (lo <= 0.0 && 0.0 <= hi) return "0";
  const double middle = lo + (hi - lo) / 2;
  constexpr int kMostDigits = 8;
  // The nearest decimal of so many digits to the middle lies inside whenever any does.
  for (int digits = 1; digits < kMostDigits; ++digits) {
    // For [0.25, 0.2523] the middle is 0.25115. One digit gives 0.3, which is outside; two digits
    // give 0.25, which is inside and is returned.
    std::string text = interpreter::SignificantDigits(middle, digits);
    const double value = ReadBack(text);
    if (lo <= value && value <= hi) return text;
  }
  // The last try is not tested: in a very narrow interval away from zero the text is close to the
  // middle but may read back just outside it. CauseLines therefore adds the interval itself on the
  // next line.
  return interpreter::SignificantDigits(middle, kMostDigits);
}

std::string IntervalText(double lo, double hi) {
  const auto [low, high] = IntervalEnds(lo, hi);
  std::string text = "[";
  text.append(low).append(", ").append(high).append("]");
  return text;
}

std::string CurveBreakText(const plot::CurveBreak& b) {
  switch (b.cause) {
    case plot::BreakCause::Pole:
      return CauseLines(ProductText::PoleNear, b.lo, b.hi);
    case plot::BreakCause::Jump:
      return CauseLines(ProductText::JumpAt, b.lo, b.hi);
    case plot::BreakCause::Hole:
      return CauseLines(ProductText::UndefinedAt, b.lo, b.hi, TextOf(ProductText::HoleAfter));
    case plot::BreakCause::NotProven: {
      // Nothing inside the interval was shown, so there is no "proven in" to add.
      const auto [low, high] = IntervalEnds(b.lo, b.hi);
      std::string text = Text(ProductText::NotProvenBetween);
      text.append(low).append(TextOf(ProductText::AndX)).append(high);
      return text;
    }
    // An edge gets no text here; BandEdgesText words the edges, because it knows on which side the
    // undefined stretch lies.
    case plot::BreakCause::DomainEdge:
      return {};
  }
  return {};
}

// Takes the two edges together where they tell one story: a pole, a single point or a stretch.
// Otherwise each located edge gets its own lines, and with neither located the text is empty.
std::string BandEdgesText(const plot::FaultBand& band) {
  const plot::BandEdge& left = band.left;
  const plot::BandEdge& right = band.right;
  // The cause counts only for a located edge; without that test, an edge that was not found could
  // be worded as a pole.
  const bool leftPole = left.located && left.cause == plot::BreakCause::Pole;
  const bool rightPole = right.located && right.cause == plot::BreakCause::Pole;
  // Overflow on both sides: one pole, somewhere in the band between them.
  if (leftPole && rightPole) return CauseLines(ProductText::PoleNear, left.lo, right.hi);
  if (left.located && right.located && !leftPole && !rightPole) {
    const std::string from = NumberInInterval(left.lo, left.hi);
    const std::string to = NumberInInterval(right.lo, right.hi);
    // A band of one sample, such as 1/x at a sample 0: one point, not a stretch.
    if (from == to) return CauseLines(ProductText::UndefinedAt, left.lo, right.hi);
    // With edges located in [1, 1.001] and [2, 2.001] the first line reads "undefined from x = 1
    // to x = 2"; the second gives both intervals, as each edge is proven on its own.
    std::string text = Text(ProductText::UndefinedFrom);
    text.append(from)
        .append(TextOf(ProductText::ToX))
        .append(to)
        .append("\n")
        .append(TextOf(ProductText::ProvenIn))
        .append(IntervalText(left.lo, left.hi))
        .append(TextOf(ProductText::AlsoIn))
        .append(IntervalText(right.lo, right.hi));
    return text;
  }
  std::string text;
  // Reached with one edge located, or with a pole on one side and a plain edge on the other. The
  // band lies to the right of its left edge, hence "undefined right of" here and "undefined left
  // of" for the other edge.
  if (left.located) {
    text = CauseLines(leftPole ? ProductText::PoleNear : ProductText::UndefinedRightOf, left.lo,
                      left.hi);
  }
  if (right.located) {
    if (!text.empty()) text.push_back('\n');
    text.append(CauseLines(rightPole ? ProductText::PoleNear : ProductText::UndefinedLeftOf,
                           right.lo, right.hi));
  }
  return text;
}

std::string SweepStoppedLine(double p) {
  return Text(ProductText::SweepStoppedAt) + NumberInSentence(p, interpreter::SCI12_5);
}

std::string MemberToolTipText(double p) {
  return Text(ProductText::MemberIs) + NumberInSentence(p, interpreter::SCI12_5);
}

std::string ZeroRefusalStatement(ZeroMethod method, std::int32_t code) {
  // DZBREN is worded with two points A and B and the limit MAXFN; the other methods with one
  // initial point X0 and ITMAX.
  const bool bracket = method == ZeroMethod::DZBREN;
  switch (code) {
    case kZeroErrAbsRefused:
    case kZeroErrRelRefused:
      return ToleranceStatement(code);
    case kIterationLimitRefused:
      return std::string(bracket ? "MAXFN" : "ITMAX") + " must be an integer of at least 1";
    case kZeroAUnreadable:
      return bracket ? Text(ProductText::LeftPointNotANumber)
                     : "the initial point X0 is not a number";
    case kZeroBUnreadable:
      return Text(ProductText::RightPointNotANumber);
    case kFaultAtA:
    case kFaultAtB:
      // The code tells only at which point F failed. The reason is read from the global
      // refusedPointFault, so it must still belong to this refusal when the text is built.
      return Text(ProductText::EvaluationProblem) + " (F at " +
             (code == kFaultAtB ? "B"
              : bracket         ? "A"
                                : "X0") +
             ": " + interpreter::StatusText(refusedPointFault, 0) + ")";
    case kSameSign:
      return Text(ProductText::SameSign);
    default:
      return "";
  }
}

std::string IntegralRefusalStatement(std::int32_t code) {
  switch (code) {
    case kIntegralErrAbsRefused:
    case kIntegralErrRelRefused:
      return ToleranceStatement(code);
    case kIruleRefused:
      // The bounds come from the constants, so the sentence follows when they change.
      return "IRULE must be an integer from " + std::to_string(kIruleMin) + " to " +
             std::to_string(kIruleMax);
    case kIntegralAUnreadable:
      return Text(ProductText::LeftPointNotANumber);
    case kIntegralBUnreadable:
      return Text(ProductText::RightPointNotANumber);
    case kBNotAboveA:
      return "the right point B must be greater than the left point A";
    default:
      return "";
  }
}

std::string SingularCountRefusalStatement(std::size_t declared) {
  // None declared is worded as missing points, the same text as the first of
  // SingularPointsMissingLines; the sentence below, with its limit, is for any other refused
  // count.
  if (declared == 0) return Text(ProductText::SingularPointsUndefined);
  const std::string most = std::to_string(kMaxSingularPoints);
  return "N must be an integer from 1 to " + most + ": at most " + most + " singular points, not " +
         std::to_string(declared);
}

}  // namespace analysis
