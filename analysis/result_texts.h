// The product's texts from one table, keyed by name: the stage lines, the drawing runs' message
// lines, the method groups' lines, and the result lines and readouts built from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/method_parameters.h"
#include "interpreter/numeric_text.h"
#include "plot/curve_breaks.h"
#include "plot/fault_bands.h"

namespace analysis {

enum class ProductText {
  // The input stages.
  Compiling,            // the expression line while the formula compiles
  ExpressionAccepted,   //
  Analysing,            // the abscissa or parameter line while its stage is checked
  InputValuesAccepted,  //
  StageCorrectPlease,   // a refused abscissa or parameter stage
  LimitsCorrect,        // refused ordinate limits
  LimitsAccepted,       // the ordinate line once drawing starts
  AnalyseNow,           // the message lines when drawing starts
  WaitComma,            //
  // The drawing runs' message lines.
  WaitPlease,          // before a family picture
  FourBlanks,          //
  SingleDrawn,         // a single-function picture is finished
  SingleDrawnMouse,    //
  StepDrawn,           // a family member's picture is finished
  StepDrawnPrevNext,   //
  SweepDrawn,          // one picture of the sweep; also the sweep's end
  SweepNextPreparing,  //
  SweepStoppedAt,
  MemberIs,  // "p = ", the tooltip over a member's curve      // followed by the parameter of the
             // picture on screen
  AllInOneDrawn,      // the whole family in one picture
  OneBlank,           //
  SearchingLimits,    // the all-in-one run's range search
  DrawingNow,         // the all-in-one run's curves
  ParameterNow,       // followed by the member's p
  SingularityNotice,  // failed samples beside valid ones: the automatic search goes on
  SingularityWait,    //
  // What a screen reader hears of a stage marker.
  MarkerPending,
  MarkerAccepted,
  MarkerRejected,
  // The buttons and labels that change with the stage.
  SelectMethod,  // button 1 of the single-function dialog once drawn
  AllInOne,      // button 1 of the family dialog once drawn
  InitPoint,     // DZREAL's point, where DZBREN has its left point
  // The method groups.
  CorrectPlease,            // a parameter was refused
  EvaluationProblem,        // F faults at a checked point
  SameSign,                 // the bracket holds no sign change
  SingularPointsUndefined,  // DQDAGP without singular points
  InputAccepted,            // shown while the run works
  RunProblem,               // zero run failed; also a point fault without a message of its own
  NoConvergence,            // zero run failed, second line
  IterateNotFinite,         // DZREAL failed on an iterate or F value that is not finite
  StoppedAfter,             // a run the user stopped: followed by the count and its unit
  IterationsUnit,           //
  EvaluationsUnit,          //
  SelectOtherPoints,        // after a fault inside F during a zero run
  LineCleared,              // a result line emptied at the start of a run
  RefusedField,             // overwrites a refused parameter field
  RefusedSingularPoint,     // overwrites a refused singular point
  SubintervalLimit,         // integration failure 1, two lines
  SubintervalLimitReached,  //
  Roundoff,                 // failure 2
  RoundoffDetected,         //
  CriticalError,            // first line of failures 3 and 5
  PrecisionDegraded,        // failure 3
  ExtrapolationRoundoff,    // failure 4
  ExtrapolationTolerance,   //
  ProbablyDivergent,        // failure 5
  // The receipts' verdicts; the unbounded one is followed by the abscissa.
  VerdictZero,
  VerdictPole,
  VerdictNoSignChange,
  // The zero proofs' verdicts, and the result line of a run whose point they refuted.
  VerdictZeroProven,
  VerdictZeroProvenUnique,
  VerdictJump,
  VerdictNoZeroHere,
  VerdictZeroNotProven,
  PointIsPole,
  PointIsJump,
  VerdictAgrees,
  VerdictOptimistic,
  VerdictUnboundedNear,
  VerdictDivergent,
  VerdictStopped,
  // The integral proof: its verdicts and the result lines of a success it overturns.
  VerdictAgreesProven,
  VerdictWrong,         // followed by the proven value, then ProvenMark
  VerdictFailedProven,  // the same for a failed run
  ProvenMark,
  VerdictNotProven,
  UndefinedOnPart,  // the verdict and line 1 of a run over such an interval
  UndefinedWhere,   // line 2: followed by the interval
  ResultWrong,      // line 1 of a result proven wrong; line 2 is the proven value
  // What curvimo-cli says of a refused input or picture.
  LeftPointNotANumber,
  RightPointNotANumber,
  NoRoomForPlot,
  // The causes of a break or of a band's ends, each followed by the number of its abscissa.
  PoleNear,
  JumpAt,
  UndefinedAt,  // followed by the abscissa and HoleAfter
  HoleAfter,
  UndefinedLeftOf,
  UndefinedRightOf,
  UndefinedFrom,  // followed by the abscissa, ToX and the other abscissa
  ToX,
  NotProvenBetween,  // followed by the abscissa, AndX and the other abscissa
  AndX,
  ProvenIn,  // followed by the interval; a second one after AlsoIn
  AlsoIn,
  // A framing of the picture that the stage rules refused: the abscissa line says why.
  FramingIntervalNarrow,
  FramingIntervalWide,
  FramingLimitsNarrow,
  FramingLimitsWide,
  // The f'(x) readout where f' is NaN but f is not.
  NotDifferentiable,
};

std::string_view TextOf(ProductText text);
// The same as a string, to build on.
std::string TextString(ProductText text);

// The two result lines of a group, in control order.
struct ResultLines {
  std::string line1;
  std::string line2;
};

// The zero group after "Start" refused its input with `code` 1 to 8.
ResultLines ZeroRefusalLines(std::int32_t code);
// The integration group after "Start" refused its input with any code.
ResultLines IntegralRefusalLines();
// DQDAGP started without singular points.
ResultLines SingularPointsMissingLines();
// The input was accepted and the run starts.
ResultLines RunStartLines();

// What a finished RunZeroFinder or RunIntegration shows, from ProgramStatus and MethodResults:
// the results on success, else the fault's message or the library failure's lines.
ResultLines ZeroResultLines();
ResultLines IntegrationResultLines();

// The proven value "V +- R" of an integral, as the result line and the receipt write it.
std::string ProvenIntegralLine(double value, double radius);
std::string ProvenIntegralText(double value, double radius);

// The lines of an integration failure 1 to 5; both empty for any other number.
ResultLines IntegrationFailureLines(int failureNumber);

// A point field's live evaluation: the readout beside the field, and line 1 on a fault.
std::string PointReadout(double value);
std::string PointFaultLine(std::int32_t status);

// The readouts beside the picture: "x = " or "y = " and the value under the pointer, "Vmin=" or
// "Vmax=" and an ordinate limit, "parameter=" and the family member's p.
std::string CursorReadoutText(char axis, double value);
// The f'(x) readout beside its "y' = " label, from the derivative's pass at the pointer and the
// status it left: the slope, "not differentiable", or the text of the fault of f there.
std::string SlopeReadoutText(double slope, std::int32_t status);
std::string RangeReadoutText(bool high, double limit);
std::string ParameterReadoutText(double p);
// A number in one of the display formats without the blank the format keeps for a plus sign,
// which would stand doubled in a sentence.
std::string NumberInSentence(double value, interpreter::DisplayFormat format);
// The abscissa a sentence names for trouble proven to lie in [lo, hi]: the shortest decimal of at
// most 8 significant digits inside the interval, or else its middle to 8 digits, trailing
// zeros dropped: "1.5707963" for the pole of tan at pi/2, "0" for an interval around 0.
std::string NumberInInterval(double lo, double hi);
// "[A, B]" with the fewest significant digits at which the two ends differ, each end read back
// as its own double or outside it, so that the text never claims a narrower interval.
std::string IntervalText(double lo, double hi);

// What the graph window says of a proven break: "pole near x = 1.5707963", "jump at x = 0",
// "undefined at x = 0, a hole", each with a second line "proven in [A, B]", or "not proven
// between x = A and x = B" alone. Empty for a domain edge: its band speaks for it.
std::string CurveBreakText(const plot::CurveBreak& b);
// The causes of a band's ends that the proof located, one sentence and its "proven in" line
// each: "undefined left of x = 0" (the band ends there), "undefined right of x = 1" (it starts
// there), "undefined from x = A to x = B" (both; "undefined at x = A" where both are one
// point), "pole near x = A". Empty when neither end was located.
std::string BandEdgesText(const plot::FaultBand& band);

// Why a framing was refused, for the refusal code of AcceptFraming and the span it refused
// (the abscissa interval or the ordinate limits, low and high).
std::string FramingRefusalText(std::int32_t code, double low, double high);

// The all-in-one run's second line: "parameter value now =" and p.
std::string ParameterNowLine(double p);
// The sweep's first line once Escape stopped it: "Stopped at p = " and p in SCI12_5, without
// the blank kept for a plus sign.
std::string SweepStoppedLine(double p);
// The all-in-one picture's tooltip over a member's curve: "p = " and p, written as above.
std::string MemberToolTipText(double p);

// What curvimo-cli prints for a refused input: the statement of the check that refused.
std::string ZeroRefusalStatement(ZeroMethod method, std::int32_t code);
std::string IntegralRefusalStatement(std::int32_t code);
// kSingularCountRefused after declaring `declared` points.
std::string SingularCountRefusalStatement(std::size_t declared);

}  // namespace analysis
