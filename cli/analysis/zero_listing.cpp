// curvimo-cli zeros and extrema: every zero, or every minimum and maximum, of a formula in an
// interval, each with its proven interval and verdict, and what the balls left unresolved.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "analysis/formula_argument.h"
#include "analysis/picture_commands.h"
#include "analysis/result_texts.h"
#include "analysis/stage_rules.h"
#include "analysis/zero_listing.h"
#include "command_registry.h"
#include "interpreter/evaluator.h"
#include "output.h"

namespace {

using analysis::ListedKind;

// The table below declares only --budget and --json itself, so the other options named in these
// usage lines have to come from kPictureOptions.
constexpr const char* kZerosUsage = "zeros FORMULA --from A --to B [--p P] [--budget N] [--json]";
constexpr const char* kExtremaUsage =
    "extrema FORMULA --from A --to B [--p P] [--budget N] [--json]";

// Follows the same convention as the argument readers: an empty text accepts the value and any
// other text is the refusal. A budget of 1 passes, 0 or -5 is refused.
std::string BudgetCheck(const cli::OptionValue& value) {
  if (value.number >= 1) return {};
  return "--budget takes a whole number of ball evaluations from 1";
}

constexpr cli::Option kListingOptions[] = {
    {"--budget", cli::OptionKind::WholeNumber, cli::Need::Optional, nullptr, {}, BudgetCheck},
    {"--json", cli::OptionKind::Flag},
};
constexpr cli::OptionGroup kGroups[] = {cli::kPictureOptions, kListingOptions};
constexpr cli::OptionTable kOptions{kGroups, cli::kOneFormula};

// JSON has no infinity: an end no ball bounded is null.
std::string JsonNumber(double value) {
  // The test also turns a NaN into null. Passing either straight to RoundTrip would put a word
  // such as inf or nan into the object, which a JSON parser rejects.
  return std::isfinite(value) ? cli::RoundTrip(value) : "null";
}

// Both ends go through RoundTrip, so the printed interval reads back as the same doubles and
// rounding for display can't cut a proven end short. Infinite ends are not replaced here, unlike
// in JsonNumber.
std::string Interval(double lo, double hi) {
  std::string text = "[";
  return text.append(cli::RoundTrip(lo)).append(", ").append(cli::RoundTrip(hi)).append("]");
}

double Middle(double lo, double hi) {
  // Halving the difference keeps large ends of one sign in range: 1e308 and 1.5e308 give 1.25e308,
  // while their sum would overflow. When both ends are equal the result is exactly that point.
  return lo + (hi - lo) / 2;
}

bool IsZero(ListedKind kind) {
  return kind == ListedKind::UniqueZero || kind == ListedKind::PossibleZero;
}

// PossibleExtremum is left out on purpose, so PointLine has to name it separately when it decides
// whether to print a verdict.
bool IsUniqueExtremum(ListedKind kind) {
  return kind == ListedKind::UniqueMinimum || kind == ListedKind::UniqueMaximum;
}

// "zero in [A, B]: unique", "minimum in [A, B]: f in [C, D]",
// "minimum in [A, B]: unique, f in [C, D]", "maximum in [A, A]: unique, at the end, f in [C, D]",
// "extremum in [A, B]: possible (multiple or not proven), f in [C, D]".
std::string PointLine(const analysis::ListedPoint& point) {
  std::string line = analysis::ListedKindName(point.kind);
  line.append(" in ").append(Interval(point.lo, point.hi)).append(": ");
  // A zero ends here with its verdict alone; the range of f is left to the JSON form, which gives
  // it for zeros as well.
  if (IsZero(point.kind)) return line.append(analysis::ListedVerdictText(point.kind));
  // A minimum or maximum that is neither unique nor merely possible gets no verdict words, and its
  // line goes straight on to the end note and the range of f.
  if (point.kind == ListedKind::PossibleExtremum || IsUniqueExtremum(point.kind)) {
    line.append(analysis::ListedVerdictText(point.kind)).append(", ");
  }
  if (point.atEnd) line.append("at the end, ");
  return line.append("f in ").append(Interval(point.value.lo, point.value.hi));
}

std::string PointObject(const analysis::ListedPoint& point) {
  // "x" is just the midpoint, a handy single number: for [2, 2.5] it is 2.25. What was established
  // is about lo and hi, so a reader that needs the guarantee must use those.
  cli::Members members = {{"x", cli::RoundTrip(Middle(point.lo, point.hi))},
                          {"lo", cli::RoundTrip(point.lo)},
                          {"hi", cli::RoundTrip(point.hi)}};
  // Zeros carry no "kind" because PrintListing already puts them under the key "zeros"; under
  // "extrema" the entries differ and need it.
  if (!IsZero(point.kind)) {
    members.emplace_back("kind", cli::JsonString(analysis::ListedKindName(point.kind)));
  }
  members.emplace_back("verdict", cli::JsonString(analysis::ListedVerdictText(point.kind)));
  members.emplace_back("sign_change", point.signChange ? "true" : "false");
  // Member values are raw JSON text, hence the unquoted true and false above. The ends of f go
  // through JsonNumber since they may be unbounded.
  members.emplace_back("f",
                       cli::JsonArray({JsonNumber(point.value.lo), JsonNumber(point.value.hi)}));
  // Present only when true, so a consumer must read a missing "at_end" as false; "sign_change" is
  // written either way.
  if (point.atEnd) members.emplace_back("at_end", "true");
  return cli::JsonObject(members);
}

// "not proven on [A, B]", "undefined on [A, B]", "not proven on [A, B]: budget spent".
std::string UnresolvedLine(const analysis::UnresolvedPiece& piece) {
  const bool undefined = piece.cause == analysis::UnresolvedCause::Undefined;
  std::string line = undefined ? "undefined on " : "not proven on ";
  line.append(Interval(piece.lo, piece.hi));
  // A spent budget shares the "not proven on" wording and differs only by this suffix; causes
  // other than these two print the bare interval.
  if (piece.cause == analysis::UnresolvedCause::BudgetSpent) line.append(": budget spent");
  return line;
}

void PrintListing(const analysis::Listing& listing, bool extrema, bool json) {
  if (json) {
    std::vector<std::string> points, unresolved;
    for (const analysis::ListedPoint& point : listing.points) points.push_back(PointObject(point));
    for (const analysis::UnresolvedPiece& piece : listing.unresolved) {
      unresolved.push_back(cli::JsonObject(
          {{"lo", cli::RoundTrip(piece.lo)},
           {"hi", cli::RoundTrip(piece.hi)},
           {"cause", cli::JsonString(analysis::UnresolvedCauseName(piece.cause))}}));
    }
    // The status repeats the exit code that RunListing returns for the same listing, so the two
    // have to change together.
    const cli::Members members = {{"status", listing.budgetSpent ? "1" : "0"},
                                  {extrema ? "extrema" : "zeros", cli::JsonArray(points)},
                                  {"unresolved", cli::JsonArray(unresolved)},
                                  {"budget_spent", listing.budgetSpent ? "true" : "false"},
                                  {"evaluations", std::to_string(listing.ballEvaluations)}};
    std::printf("%s\n", cli::JsonObject(members).c_str());
    return;
  }
  for (const analysis::ListedPoint& point : listing.points) {
    std::printf("%s\n", PointLine(point).c_str());
  }
  for (const analysis::UnresolvedPiece& piece : listing.unresolved) {
    std::printf("%s\n", UnresolvedLine(piece).c_str());
  }
  // The count covers the listed points only, not the unresolved pieces, and picks the noun: 1
  // gives "1 zero", 0 gives "0 zeros". The cast matches %lld whatever type the 64-bit count has on
  // the platform.
  std::printf("%zu %s, %lld ball evaluations%s\n", listing.points.size(),
              extrema ? (listing.points.size() == 1 ? "extremum" : "extrema")
                      : (listing.points.size() == 1 ? "zero" : "zeros"),
              static_cast<long long>(listing.ballEvaluations),
              listing.budgetSpent ? ", budget spent" : "");
}

// Exit code 0, or 1 when the budget ran out before the whole interval was examined.
int RunListing(const cli::CommandLine& line, bool extrema) {
  const cli::ParsedOptions& options = line.options;
  const bool json = options.Has("--json");
  const std::optional<double> p = options.Number("--p");
  // Whether --p was given is passed along because it decides if the formula may use p; the value
  // itself is set later, once the interval is accepted.
  if (!cli::CompileFormulaArgument(options.operands[0], p.has_value(), json)) return 1;
  const std::int32_t code =
      analysis::AcceptAbscissa(options.Number("--from"), options.Number("--to"));
  if (code != 0) {
    return cli::PrintRefusal(
        code, std::string(analysis::TextOf(analysis::ProductText::StageCorrectPlease)), json);
  }
  if (p) interpreter::SetVariable('p', *p);
  // Both ends must be present by now, as dereferencing an empty optional is undefined; keep these
  // reads below the interval check.
  const double from = *options.Number("--from"), to = *options.Number("--to");
  // Option numbers arrive as doubles, so the default is converted to double to match and the
  // result goes back to an integer.
  const std::int64_t budget = static_cast<std::int64_t>(
      options.Number("--budget").value_or(static_cast<double>(analysis::kListingBudget)));
  // Only the ends and the budget are passed, so the compiled formula and p must already be in the
  // interpreter when this runs.
  const analysis::Listing listing =
      extrema ? analysis::ListExtrema(from, to, budget) : analysis::ListZeros(from, to, budget);
  PrintListing(listing, extrema, json);
  return listing.budgetSpent ? 1 : 0;
}

// The constructor enters the command in Commands() during static initialisation, before main. Both
// commands share one runner and table; the lambda just fixes the flag.
cli::Registration zeros{"zeros", {kZerosUsage, kOptions, [](const cli::CommandLine& line) {
                                    return RunListing(line, false);
                                  }}};
cli::Registration extrema{"extrema", {kExtremaUsage, kOptions, [](const cli::CommandLine& line) {
                                        return RunListing(line, true);
                                      }}};

}  // namespace
