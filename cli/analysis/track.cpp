// curvimo-cli track: the zero or integral of every member of a family f(x,p), each member's run
// checked and run as the zero and integration groups check and run it, the result carried on.
#include "analysis/track.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "analysis/family_walk.h"
#include "analysis/integral_receipts.h"
#include "analysis/method_checks.h"
#include "analysis/method_commands.h"
#include "analysis/method_runs.h"
#include "analysis/receipts.h"
#include "analysis/result_texts.h"
#include "analysis/stage_rules.h"
#include "analysis/zero_receipts.h"
#include "arguments.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"

namespace cli {

namespace {

using analysis::IntegrationMethod;
using analysis::ZeroMethod;

// What remains after track's own options: KIND, then a method command's line, read with the
// options that the zero or the integration group takes.
constexpr OptionGroup kZeroGroups[] = {kMethodOptions, kZeroLimitOptions};
constexpr OptionTable kZeroLine{kZeroGroups, kMethodOperands};
constexpr OptionGroup kIntegralGroups[] = {kMethodOptions, kIntegralOptions};
constexpr OptionTable kIntegralLine{kIntegralGroups, kMethodOperands};

struct TrackRequest {
  std::string kind;        // "zero" or "integral"
  ParsedOptions method;    // the method command's line
  std::string range;       // FROM:TO:STEP
  std::string output;      // empty: no picture; "-" for standard output
  std::int32_t width = 0;  // 0: the single-function window's size
  std::int32_t height = 0;
};

// A Brent bracket that lost its sign change is looked for around the member's last zero, centred
// on it and these fractions of [a, b] wide, widest first: near enough to follow the zero as p
// moves, narrow enough to leave its neighbours out.
constexpr double kBracketFractions[] = {1.0 / 2, 1.0 / 8, 1.0 / 32};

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

// Reads the rest of the line after track's own options (`own`) into `request`; an empty text, or
// why not.
std::string ReadRequest(const ParsedOptions& own, TrackRequest& request) {
  const std::vector<std::string>& rest = own.operands;
  if (rest.empty() || (rest[0] != "zero" && rest[0] != "integral")) {
    return "zero or integral comes first";
  }
  request.kind = rest[0];
  const bool zero = request.kind == "zero";
  ParsedOptions& m = request.method;
  if (std::string why =
          ParseOptions({rest.begin() + 1, rest.end()}, zero ? kZeroLine : kIntegralLine, m);
      !why.empty()) {
    return why;
  }
  if (m.Has("--json")) return "track prints a CSV table; it takes no --json";
  if (m.Has("--receipt")) return "track prints each run's verdict already; it takes no --receipt";
  if (std::string why = CheckNeeds(kTrackOptions, own); !why.empty()) return why;
  request.range = own.Find("--p")->text;
  if (const OptionValue* output = own.Find("-o")) request.output = output->text;
  if (const OptionValue* size = own.Find("--size")) {
    request.width = size->width;
    request.height = size->height;
  }
  const std::string& method = m.operands[0];
  if (zero) {
    if (method == "brent") return m.Has("--itmax") ? "brent takes --maxfn" : "";
    if (method == "muller") {
      return m.Has("--b") || m.Has("--maxfn") ? "muller takes --a and --itmax" : "";
    }
    return "the method is brent or muller";
  }
  if (method == "qag") return m.Has("--points") ? "qag takes no --points" : "";
  if (method == "qagp") return m.Has("--irule") ? "qagp takes no --irule" : "";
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
        method, RealValue(a, "--errabs", analysis::kDefaultTolerance),
        RealValue(a, "--errrel", analysis::kDefaultTolerance),
        IntegerValue(a, brent ? "--maxfn" : "--itmax", analysis::kDefaultIterationLimit), start,
        end);
  }

  // Muller starts from the last zero found; Brent takes [a, b] while F changes sign on it (and
  // is defined at its ends), else the first bracket around the last zero that does.
  std::int32_t Read() const {
    if (method == ZeroMethod::DZREAL) {
      return Read(lastZero ? lastZero : RealValue(a, "--a"), std::nullopt);
    }
    const analysis::FieldValue left = RealValue(a, "--a"), right = RealValue(a, "--b");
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

std::string RowText(const TrackRow& row) {
  const bool found = row.status == 0;
  return RoundTrip(row.p) + "," + (found ? RoundTrip(row.result) : "") + "," +
         (found ? RoundTrip(row.check) : "") + "," + (found ? std::to_string(row.count) : "") +
         "," + std::to_string(row.status) + "," +
         (row.failure >= 0 ? std::to_string(row.failure) : "") + "," + CsvField(row.verdict) + "," +
         CsvField(row.message) + "\n";
}

}  // namespace

int RunTrack(const CommandLine& line, const TrackPictureWriter& writer) {
  TrackRequest request;
  if (std::string why = ReadRequest(line.options, request); !why.empty()) {
    return line.UsageError(why);
  }
  double range[3] = {};
  if (std::string why = ReadRange(request.range, range); !why.empty()) {
    return line.UsageError(why);
  }
  MethodArguments a(request.method);
  if (!CompileMethodFormula(a, true)) return 1;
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
    if (const int exitCode = ReadIntegralFields(a, integration, false); exitCode != 0) {
      return exitCode;
    }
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
    std::string rows;
    if (result.rows.empty()) {
      rows = "p," + request.kind + "," + (zero ? "f" : "error") + "," +
             (a.method == "muller" ? "iterations" : "evaluations") +
             ",status,failure,verdict,message\n";
    }
    rows += RowText(row);
    // Standard output that fails ends the run (the command's end says why); the table on
    // stderr beside a picture does not.
    if (!WriteNow(table, rows) && table == stdout) return 1;
    result.rows.push_back(row);
  }
  if (request.output.empty()) return 0;
  if (!writer) return PrintFailure("track", "this program draws no picture");
  return writer(result, request.output, request.width, request.height);
}

}  // namespace cli
