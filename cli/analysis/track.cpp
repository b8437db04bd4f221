// curvimo-cli track: the zero or integral of every member of a family f(x,p), each member's run
// checked and run as the zero and integration groups check and run it, the result carried on.
#include "analysis/track.h"

#include <cstdio>
#include <optional>
#include <set>
#include <string_view>

#include "analysis/family_walk.h"
#include "analysis/integral_receipts.h"
#include "analysis/method_checks.h"
#include "analysis/method_run.h"
#include "analysis/method_runs.h"
#include "analysis/receipts.h"
#include "analysis/result_texts.h"
#include "analysis/stage_rules.h"
#include "analysis/zero_receipts.h"
#include "arguments.h"
#include "interpreter/evaluator.h"
#include "interpreter/formula_cli.h"
#include "interpreter/status_table.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"

namespace cli {

namespace {

using analysis::IntegrationMethod;
using analysis::ZeroMethod;

struct TrackRequest {
  std::string kind;  // "zero" or "integral"
  MethodArguments method;
  std::string range;                   // FROM:TO:STEP
  std::string output;                  // empty: no picture; "-" for standard output
  std::int32_t width = 0, height = 0;  // 0: the single-function window's
};

// A Brent bracket that lost its sign change is looked for around the member's last zero, centred
// on it and these fractions of [a, b] wide, widest first: near enough to follow the zero as p
// moves, narrow enough to leave its neighbours out.
constexpr double kBracketFractions[] = {1.0 / 2, 1.0 / 8, 1.0 / 32};

int Usage(std::string_view why) {
  return UsageError("track", why, kTrackUsage);
}

// Takes track's own options (--p, --size, -o) out of `args`, leaving those that the method
// commands read; the first "--" ends them as it ends every option. An empty text, or why not.
std::string TakeTrackOptions(std::vector<std::string>& args, TrackRequest& request) {
  std::vector<std::string> rest;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
    if (arg != "--p" && arg != "--size" && arg != "-o") {
      rest.push_back(arg);
      continue;
    }
    if (i + 1 >= args.size()) return arg + " needs a value";
    if (!seen.insert(arg).second) return arg + " is given twice";
    const std::string& value = args[++i];
    if (arg == "--p") {
      request.range = value;
    } else if (arg == "-o") {
      request.output = value;
    } else if (std::string why =
                   ReadSize(arg, value, plot::kLargestPictureSide, request.width, request.height);
               !why.empty()) {
      return why;
    }
  }
  args = std::move(rest);
  return {};
}

// FROM:TO:STEP, each a number written whole.
std::string ReadRange(const std::string& text, double (&values)[3]) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(':', start);
    pieces.push_back(std::string_view(text).substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  bool read = pieces.size() == 3;
  for (std::size_t i = 0; read && i < 3; ++i)
    read = ReadNumber("--p", pieces[i], values[i]).empty();
  return read ? std::string{} : "--p takes FROM:TO:STEP, three numbers";
}

std::string ParseRequest(std::vector<std::string> args, TrackRequest& request) {
  if (std::string why = TakeTrackOptions(args, request); !why.empty()) return why;
  if (args.empty() || (args[0] != "zero" && args[0] != "integral")) {
    return "zero or integral comes first";
  }
  request.kind = args[0];
  args.erase(args.begin());
  const bool zero = request.kind == "zero";
  std::vector<OptionSpec> allowed = {{"a", OptionKind::Number},
                                     {"b", OptionKind::Number},
                                     {"errabs", OptionKind::Number},
                                     {"errrel", OptionKind::Number}};
  if (zero) {
    allowed.insert(allowed.end(),
                   {{"maxfn", OptionKind::WholeNumber}, {"itmax", OptionKind::WholeNumber}});
  } else {
    allowed.insert(allowed.end(),
                   {{"irule", OptionKind::WholeNumber}, {"points", OptionKind::NumberList}});
  }
  MethodArguments& a = request.method;
  if (std::string why = ParseMethodArguments(args, allowed, a); !why.empty()) return why;
  if (a.json) return "track prints a CSV table; it takes no --json";
  if (a.receipt) return "track prints each run's verdict already; it takes no --receipt";
  if (request.range.empty()) return "--p FROM:TO:STEP is required";
  if (zero) {
    if (a.method == "brent") return a.Has("itmax") ? "brent takes --maxfn" : "";
    if (a.method == "muller") {
      return a.Has("b") || a.Has("maxfn") ? "muller takes --a and --itmax" : "";
    }
    return "the method is brent or muller";
  }
  if (a.method == "qag") return a.list ? "qag takes no --points" : "";
  if (a.method == "qagp") return a.Has("irule") ? "qagp takes no --irule" : "";
  return "the method is qag or qagp";
}

// p of the member being run, for the formula and for whatever reads the family's state.
void SelectMember(double p) {
  plot::AnalysisInputs.pCurrent = p;
  interpreter::SetVariable('p', p);
}

// The two result lines as one text, for the table's last column, without the blanks that pad
// an empty second line.
std::string OneLine(const analysis::ResultLines& lines) {
  std::string line = lines.line1 + " " + lines.line2;
  line.erase(line.find_last_not_of(' ') + 1);
  line.erase(0, line.find_first_not_of(' '));
  return line;
}

// A row after a finished run: its results, or its status, failure and lines, and its receipt's
// verdict either way.
TrackRow FinishedRow(double p, double result, double check, std::int64_t count,
                     const analysis::ResultLines& lines, const analysis::Receipt& receipt) {
  TrackRow row{p, result, check, count, interpreter::ProgramStatus, -1, receipt.verdict, {}};
  if (row.status == interpreter::status::kLibraryFailure) {
    row.failure = analysis::MethodResults.failureNumber;
  }
  if (row.status != 0) row.message = OneLine(lines);
  return row;
}

class ZeroTracker {
 public:
  ZeroTracker(const MethodArguments& a, ZeroMethod method) : a(a), method(method) {}

  // Reads the member's parameters as the zero group does and runs it. A code from 1 to 5 refuses
  // the whole command (no member reads otherwise); in `refusal` then.
  TrackRow Run(double p, std::int32_t& refusal) {
    SelectMember(p);
    const std::int32_t code = Read();
    refusal = code >= 1 && code <= 5 ? code : 0;
    if (code != 0) {
      return TrackRow{p, 0, 0, 0, code, -1, {}, analysis::ZeroRefusalStatement(method, code)};
    }
    analysis::RunZeroFinder(method);
    const analysis::MethodResultsRecord& r = analysis::MethodResults;
    if (interpreter::ProgramStatus == 0) lastZero = r.zero;
    return FinishedRow(p, r.zero, r.fAtZero, r.countUsed, analysis::ZeroResultLines(),
                       analysis::ZeroReceipt(method));
  }

 private:
  std::int32_t Read(analysis::FieldValue start, analysis::FieldValue end) const {
    const bool brent = method == ZeroMethod::DZBREN;
    return analysis::ReadZeroParameters(
        method, RealValue(a, "errabs", analysis::kDefaultTolerance),
        RealValue(a, "errrel", analysis::kDefaultTolerance),
        IntegerValue(a, brent ? "maxfn" : "itmax", analysis::kDefaultIterationLimit), start, end);
  }

  // Muller starts from the last zero found; Brent takes [a, b] while F changes sign on it (and
  // is defined at its ends), else the first bracket around the last zero that does.
  std::int32_t Read() const {
    if (method == ZeroMethod::DZREAL) {
      return Read(lastZero ? lastZero : RealValue(a, "a"), std::nullopt);
    }
    const analysis::FieldValue left = RealValue(a, "a"), right = RealValue(a, "b");
    const std::int32_t code = Read(left, right);
    if (code < 6 || !lastZero) return code;
    for (const double fraction : kBracketFractions) {
      const double half = (*right - *left) * fraction / 2;
      if (Read(*lastZero - half, *lastZero + half) == 0) return 0;
    }
    return Read(left, right);  // the bracket's own refusal, and its fault code
  }

  const MethodArguments& a;
  const ZeroMethod method;
  std::optional<double> lastZero;
};

TrackRow IntegralRow(double p, IntegrationMethod method) {
  SelectMember(p);
  analysis::RunIntegration(method);
  const analysis::MethodResultsRecord& r = analysis::MethodResults;
  return FinishedRow(p, r.integral, r.errorEstimate, r.evaluations,
                     analysis::IntegrationResultLines(), analysis::IntegralReceipt(method));
}

// The integration group's checks, once: none of them depends on p. Returns the exit code of a
// refusal, or 0.
int ReadIntegral(const MethodArguments& a, IntegrationMethod method) {
  if (method == IntegrationMethod::DQDAGP) {
    const std::vector<double> list = a.list.value_or(std::vector<double>{});
    const std::vector<analysis::FieldValue> points(list.begin(), list.end());
    if (const std::int32_t code = analysis::DeclareSingularPoints(points); code != 0) {
      return PrintRefusal(code, analysis::SingularCountRefusalStatement(points.size()), false);
    }
  }
  const bool rule = method == IntegrationMethod::DQDAG;
  const std::int32_t code = analysis::ReadIntegralParameters(
      method, RealValue(a, "errabs", analysis::kDefaultTolerance),
      RealValue(a, "errrel", analysis::kDefaultTolerance),
      rule ? IntegerValue(a, "irule", analysis::kDefaultRule) : std::nullopt, RealValue(a, "a"),
      RealValue(a, "b"));
  if (code != 0) return PrintRefusal(code, analysis::IntegralRefusalStatement(code), false);
  return 0;
}

// A CSV field: as it is, or quoted with its quotes doubled when it holds a comma, a quote or a
// line break.
std::string CsvText(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  return out + "\"";
}

void PrintRow(std::FILE* to, const TrackRow& row) {
  const bool found = row.status == 0;
  std::fprintf(to, "%s,%s,%s,%s,%d,%s,%s,%s\n", RoundTrip(row.p).c_str(),
               found ? RoundTrip(row.result).c_str() : "",
               found ? RoundTrip(row.check).c_str() : "",
               found ? std::to_string(row.count).c_str() : "", row.status,
               row.failure >= 0 ? std::to_string(row.failure).c_str() : "",
               CsvText(row.verdict).c_str(), CsvText(row.message).c_str());
}

}  // namespace

bool TrackDraws(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == "-o") return true;
  }
  return false;
}

int RunTrack(const std::vector<std::string>& args, const TrackPictureWriter& writer) {
  TrackRequest request;
  if (std::string why = ParseRequest(args, request); !why.empty()) return Usage(why);
  double range[3] = {};
  if (std::string why = ReadRange(request.range, range); !why.empty()) return Usage(why);
  MethodArguments& a = request.method;
  if (int exitCode = 0; !CompileMethodFormula(a, exitCode, true)) return exitCode;
  plot::ResetAnalysisInputs();
  plot::analysisMode = plot::AnalysisDialog::Funpar;
  if (const std::int32_t code = analysis::AcceptParameterRange(range[0], range[1], range[2]);
      code != 0) {
    return PrintRefusal(
        code, std::string(analysis::TextOf(analysis::ProductText::StageCorrectPlease)), false);
  }

  const bool zero = request.kind == "zero";
  const bool second = a.method == "muller" || a.method == "qagp";
  const IntegrationMethod integration =
      second ? IntegrationMethod::DQDAGP : IntegrationMethod::DQDAG;
  if (!zero) {
    if (const int exitCode = ReadIntegral(a, integration); exitCode != 0) return exitCode;
  }
  ZeroTracker tracker(a, second ? ZeroMethod::DZREAL : ZeroMethod::DZBREN);
  AttachLogUnit();

  std::FILE* table = request.output == "-" ? stderr : stdout;
  TrackTable result{request.kind, request.kind + " of " + a.formula, {}};
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  for (const double p : analysis::FamilyMembers(inputs.p_init, inputs.p_last, inputs.p_step)) {
    std::int32_t refusal = 0;
    const TrackRow row = zero ? tracker.Run(p, refusal) : IntegralRow(p, integration);
    if (refusal != 0) return PrintRefusal(refusal, row.message, false);
    if (result.rows.empty()) {
      std::fprintf(table, "p,%s,%s,%s,status,failure,verdict,message\n", request.kind.c_str(),
                   zero ? "f" : "error", a.method == "muller" ? "iterations" : "evaluations");
    }
    PrintRow(table, row);
    result.rows.push_back(row);
  }
  std::fflush(table);
  if (request.output.empty()) return 0;
  if (!writer) {
    std::fprintf(stderr, "curvimo-cli track: this program draws no picture\n");
    return 1;
  }
  return writer(result, request.output, request.width, request.height);
}

}  // namespace cli
