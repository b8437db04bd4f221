// curvimo-cli plot with the proof of its picture, run as a program: the breaks and located band
// edges that --faults names (in lines and in JSON), and --sampled, the picture as the samples
// fall, which is the proven one wherever the proof finds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <numbers>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"
#include "picture_columns.h"
#include "platform/image/image_files.h"
#include "scratch_folder.h"

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// The widest interval a break may be named in; the samples lie about 1e-3 apart.
constexpr double kTiny = 1e-9;

testsupport::CommandRun RunPlot(const std::string& arguments) {
  return testsupport::RunCommand(std::string(CURVIMO_CLI) + " plot " + arguments);
}

// A break or a band's edge as printed: its cause, its interval and (for a break) its value.
struct Located {
  std::string side;  // an edge's "left" or "right"
  std::string cause;
  double lo = 0, hi = 0;
  std::optional<double> value;

  bool operator==(const Located&) const = default;
};

struct Report {
  double ymin = kNoValue, ymax = kNoValue;
  std::vector<std::string> faultLines;
  std::vector<std::vector<Located>> edges;  // per fault line, the edge lines after it
  std::vector<Located> breaks;
  std::vector<Located> derivativeBreaks;
};

double Number(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  EXPECT_EQ(*end, '\0') << "not a number: " << text;
  return value;
}

Report ReadReport(const std::string& out) {
  Report report;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name, equals;
    words >> name >> equals;
    std::vector<std::string> fields;
    for (std::string field; words >> field;) fields.push_back(field);
    if (name == "ymin") report.ymin = Number(fields.at(0));
    if (name == "ymax") report.ymax = Number(fields.at(0));
    if (name == "fault") {
      report.faultLines.push_back(line);
      report.edges.emplace_back();
    }
    if (name == "edge") {
      EXPECT_EQ(fields.size(), 4u) << line;
      if (report.edges.empty() || fields.size() != 4) {
        ADD_FAILURE() << "an edge line without its fault line: " << line;
        continue;
      }
      report.edges.back().push_back(
          {fields[0], fields[1], Number(fields[2]), Number(fields[3]), std::nullopt});
    }
    if (name == "dbreak") {
      EXPECT_EQ(fields.size(), 3u) << line;
      if (fields.size() != 3) continue;
      report.derivativeBreaks.push_back(
          {"", fields[0], Number(fields[1]), Number(fields[2]), std::nullopt});
    }
    if (name == "break") {
      EXPECT_TRUE(fields.size() == 3 || fields.size() == 4) << line;
      if (fields.size() < 3) continue;
      Located b{"", fields[0], Number(fields[1]), Number(fields[2]), std::nullopt};
      if (fields.size() == 4) b.value = Number(fields[3]);
      report.breaks.push_back(b);
    }
  }
  return report;
}

// What a case must show: a cause at a point (the interval within kTiny of it) and, for a hole
// or a domain edge, the value when it is checked.
struct Trouble {
  const char* cause;
  double at;
  double value = kNoValue;
};

struct Edge {
  std::size_t band;  // which fault line it follows
  const char* side;
  Trouble trouble;
};

void ExpectAt(const Located& found, const Trouble& expected, const std::string& what) {
  EXPECT_EQ(found.cause, expected.cause) << what;
  EXPECT_LE(found.lo, found.hi) << what;
  EXPECT_LE(found.hi - found.lo, kTiny) << what;
  EXPECT_LE(found.lo - kTiny, expected.at) << what;
  EXPECT_GE(found.hi + kTiny, expected.at) << what;
  if (!std::isnan(expected.value)) {
    ASSERT_TRUE(found.value.has_value()) << what;
    EXPECT_NEAR(*found.value, expected.value, kTiny) << what;
  }
}

const std::string kDomain = " -16 Math Exception - argument domain error...";
// Where exp(1/x) leaves the doubles: 1/x = ln(DBL_MAX).
const double kExpOverflow = 1 / std::log(DBL_MAX);

struct Case {
  std::string arguments;
  std::vector<std::string> faultLines;  // exactly as before the proof
  std::vector<Trouble> breaks;          // left to right
  std::vector<Edge> edges;
};

const std::vector<Case>& Cases() {
  constexpr double pi = std::numbers::pi;
  static const std::vector<Case> cases = {
      {"'tan(x)' --from -5 --to 5",
       {},
       {{"pole", -1.5 * pi}, {"pole", -0.5 * pi}, {"pole", 0.5 * pi}, {"pole", 1.5 * pi}},
       {}},
      {"'1/x' --from -5 --to 5", {}, {{"pole", 0}}, {}},
      // 0 is a sample: its failure is the band, both of whose ends the proof puts at 0.
      {"'1/x' --from -1 --to 2",
       {"fault = 0 0 1 -10 Floating-Point Exception - divide problems..."},
       {{"domain-edge", 0}, {"domain-edge", 0}},
       {{0, "left", {"domain-edge", 0}}, {0, "right", {"domain-edge", 0}}}},
      {"'1/(x-1d-9)' --from -1 --to 1", {}, {{"pole", 1e-9}}, {}},
      {"'atan(1/x)' --from -5 --to 5", {}, {{"jump", 0}}, {}},
      {"'abs(x-0.3)/(x-0.3)' --from -5 --to 5", {}, {{"jump", 0.3}}, {}},
      {"'sin(x)/x' --from -5 --to 5", {}, {{"hole", 0, 1}}, {}},
      {"'(x^2-1)/(x-1)' --from -5 --to 5", {}, {{"hole", 1, 2}}, {}},
      // The samples right of 0 overflow: the band ends where f comes back into the doubles,
      // and the curve from the left meets the edge at 0.
      {"'exp(1/x)' --from -1 --to 1",
       {"fault = 0.00031655587211143477 0.0009496676163343043 2 -18 Math Exception - Overflow "
        "range error..."},
       {{"domain-edge", 0, 0}, {"domain-edge", kExpOverflow}},
       {{0, "left", {"domain-edge", 0}}, {0, "right", {"domain-edge", kExpOverflow}}}},
      {"'sqrt(x)' --from -2 --to 2",
       {"fault = -2 -0.00063311174422286953 1580" + kDomain},
       {{"domain-edge", 0, 0}},
       {{0, "right", {"domain-edge", 0}}}},
      {"'ln(x)' --from -2 --to 2",
       {"fault = -2 -0.00063311174422286953 1580" + kDomain},
       {{"domain-edge", 0}},
       {{0, "right", {"domain-edge", 0}}}},
      {"'sin(3.14*x)' --from -3 --to 3", {}, {}, {}},
  };
  return cases;
}

// Every break is named where it lies, every band keeps its fault line and says where the proof
// put its ends, and each located end is the break beside the band.
TEST(CliPlotProof, FaultsNameEachBreakAndEdgeWithItsProvenInterval) {
  const std::filesystem::path file = clitest::Folder() / "picture.png";
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.arguments);
    const testsupport::CommandRun run = RunPlot(c.arguments + " --faults -o " + file.string());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const Report report = ReadReport(run.out);
    EXPECT_EQ(report.faultLines, c.faultLines);

    ASSERT_EQ(report.breaks.size(), c.breaks.size()) << run.out;
    for (std::size_t i = 0; i < c.breaks.size(); ++i) {
      const Located& found = report.breaks[i];
      ExpectAt(found, c.breaks[i], "break " + std::to_string(i));
      if (i > 0) {
        EXPECT_LE(report.breaks[i - 1].hi, found.lo) << "left to right";
      }
      const bool valued = found.cause == "hole" || found.cause == "domain-edge";
      if (!valued) {
        EXPECT_FALSE(found.value.has_value()) << "break " << i;
      }
    }

    std::size_t edges = 0;
    for (const std::vector<Located>& band : report.edges) edges += band.size();
    EXPECT_EQ(edges, c.edges.size()) << run.out;
    for (const Edge& expected : c.edges) {
      ASSERT_LT(expected.band, report.edges.size());
      const std::vector<Located>& band = report.edges[expected.band];
      const auto found = std::find_if(band.begin(), band.end(), [&](const Located& edge) {
        return edge.side == expected.side;
      });
      ASSERT_NE(found, band.end()) << expected.side << " edge of band " << expected.band;
      ExpectAt(*found, expected.trouble, std::string(expected.side) + " edge");
      const auto same = std::find_if(report.breaks.begin(), report.breaks.end(), [&](auto& b) {
        return b.cause == found->cause && b.lo == found->lo && b.hi == found->hi;
      });
      EXPECT_NE(same, report.breaks.end()) << "an edge that is no break";
    }
  }
}

// The picture as the samples fall has the same bands and neither breaks nor located edges.
TEST(CliPlotProof, SampledReportsTheBandsAlone) {
  const std::filesystem::path file = clitest::Folder() / "picture.png";
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.arguments);
    const testsupport::CommandRun run =
        RunPlot(c.arguments + " --sampled --faults -o " + file.string());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t counts = run.out.find("\n", run.out.find("failed = "));
    ASSERT_NE(counts, std::string::npos) << run.out;
    std::string expected;
    for (const std::string& line : c.faultLines) expected.append(line).append("\n");
    EXPECT_EQ(run.out.substr(counts + 1), expected);
  }
}

// The breaks and edges of the JSON object, read back.
std::vector<Located> JsonLocated(const std::string& json, const std::regex& pattern,
                                 bool withSide) {
  std::vector<Located> found;
  for (std::sregex_iterator it(json.begin(), json.end(), pattern), end; it != end; ++it) {
    const std::smatch& m = *it;
    const int first = withSide ? 2 : 1;
    Located item{withSide ? m[1].str() : "", m[first].str(), Number(m[first + 1].str()),
                 Number(m[first + 2].str()), std::nullopt};
    if (!withSide && m[4].matched) item.value = Number(m[4].str());
    found.push_back(item);
  }
  return found;
}

// --json carries the very numbers of the lines: the breaks as an array, each band's located
// ends inside its object; with --sampled an empty array and no ends.
TEST(CliPlotProof, JsonCarriesTheBreaksAndEdgesOfTheLines) {
  const std::filesystem::path file = clitest::Folder() / "picture.png";
  const std::regex breakObject(
      R"re(\{"cause": "([a-z-]+)", "lo": ([^,}]+), "hi": ([^,}]+)(?:, "value": ([^,}]+))?\})re");
  const std::regex edgeMember(
      R"re("(left|right)": \{"cause": "([a-z-]+)", "lo": ([^,}]+), "hi": ([^,}]+)\})re");
  for (const char* arguments : {"'tan(x)' --from -5 --to 5", "'sin(x)/x' --from -5 --to 5",
                                "'exp(1/x)' --from -1 --to 1", "'sqrt(x)' --from -2 --to 2"}) {
    SCOPED_TRACE(arguments);
    const std::string common = std::string(arguments) + " --faults -o " + file.string();
    const testsupport::CommandRun lines = RunPlot(common);
    const testsupport::CommandRun json = RunPlot(common + " --json");
    ASSERT_EQ(json.exitCode, 0) << json.out << json.err;
    const Report report = ReadReport(lines.out);

    const std::size_t breaksAt = json.out.find("\"breaks\": [");
    ASSERT_NE(breaksAt, std::string::npos) << json.out;
    const std::string faults = json.out.substr(0, breaksAt), breaks = json.out.substr(breaksAt);
    std::vector<Located> edges;
    for (const std::vector<Located>& band : report.edges) {
      edges.insert(edges.end(), band.begin(), band.end());
    }
    EXPECT_EQ(JsonLocated(faults, edgeMember, true), edges);
    EXPECT_EQ(JsonLocated(breaks, breakObject, false), report.breaks);
    EXPECT_FALSE(report.breaks.empty());

    const testsupport::CommandRun sampled = RunPlot(common + " --json --sampled");
    ASSERT_EQ(sampled.exitCode, 0) << sampled.out << sampled.err;
    EXPECT_NE(sampled.out.find("\"breaks\": []}"), std::string::npos) << sampled.out;
    EXPECT_TRUE(JsonLocated(sampled.out, edgeMember, true).empty()) << sampled.out;
  }
}

// Where the proof finds nothing, the picture and the lines are the sampled ones, byte for byte.
TEST(CliPlotProof, SmoothFormulasDrawTheSampledPicture) {
  const std::filesystem::path folder = clitest::Folder();
  for (const char* arguments :
       {"'sin(3.14*x)' --from -3 --to 3", "'exp(x)' --from -2 --to 3",
        "'x^3-2*x-5' --from -3 --to 3", "'x^3-2*x-5' --from -1 --to 4 --size 900x500"}) {
    SCOPED_TRACE(arguments);
    const std::filesystem::path proven = folder / "proven.png", sampled = folder / "sampled.png";
    const testsupport::CommandRun a = RunPlot(std::string(arguments) + " -o " + proven.string());
    const testsupport::CommandRun b =
        RunPlot(std::string(arguments) + " --sampled -o " + sampled.string());
    ASSERT_EQ(a.exitCode, 0) << a.out << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.out << b.err;
    EXPECT_EQ(a.out, b.out);
    const std::string bytes = clitest::Content(proven);
    EXPECT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes == clitest::Content(sampled)) << "the pictures differ";
  }
}

// The longest run of curve pixels in any one column: a line drawn straight through a pole.
int LongestCurveColumn(const platform::Surface& picture) {
  int longest = 0;
  for (int x = 0; x < picture.Width(); ++x) {
    int run = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      run = picture.PixelAt(x, y) == platform::Colour{255, 0, 0} ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

// tan(x) as the samples fall: the range of the spikes the samples near the poles give, the
// branches joined through each pole and no gray line; proven: the range of its branches and a
// gray line at each of the four poles.
TEST(CliPlotProof, SampledTangentIsThePictureOfTheUnprovenSamples) {
  const std::filesystem::path folder = clitest::Folder();
  const std::filesystem::path proven = folder / "proven.png", sampled = folder / "sampled.png";
  const testsupport::CommandRun a = RunPlot("'tan(x)' --from -5 --to 5 -o " + proven.string());
  const testsupport::CommandRun b =
      RunPlot("'tan(x)' --from -5 --to 5 --sampled -o " + sampled.string());
  ASSERT_EQ(a.exitCode, 0) << a.out << a.err;
  ASSERT_EQ(b.exitCode, 0) << b.out << b.err;

  const Report provenReport = ReadReport(a.out), sampledReport = ReadReport(b.out);
  // tan at the samples nearest the poles reaches 2.22e3; the branches alone stay within 8.
  EXPECT_GT(sampledReport.ymax, 2.2e3) << b.out;
  EXPECT_LT(sampledReport.ymin, -2.2e3) << b.out;
  EXPECT_LT(provenReport.ymax, 8.5) << a.out;
  EXPECT_GT(provenReport.ymin, -8.5) << a.out;

  const auto provenPicture = platform::LoadImageFile(proven.string());
  const auto sampledPicture = platform::LoadImageFile(sampled.string());
  ASSERT_TRUE(provenPicture && sampledPicture);
  EXPECT_EQ(clitest::FaultColumns(*provenPicture).size(), 4u);
  EXPECT_TRUE(clitest::FaultColumns(*sampledPicture).empty());
  const int height = sampledPicture->Height();
  EXPECT_GT(LongestCurveColumn(*sampledPicture), height / 3) << "a branch joined to the next";
  EXPECT_LT(LongestCurveColumn(*provenPicture), height / 3);
}

// With --derivative, the breaks of f''s curve are named where they lie; none with --sampled, and
// none without --derivative.
TEST(CliPlotProof, DerivativeBreaksAreNamedWhereTheyLie) {
  constexpr double pi = std::numbers::pi;
  const struct {
    std::string arguments;
    std::vector<Trouble> breaks;
  } cases[] = {
      {"'abs(x)' --from -2 --to 2", {{"jump", 0}}},
      {"'ln(abs(x))' --from -2 --to 2", {{"pole", 0}}},
      {"'tan(x)' --from -5 --to 5",
       {{"pole", -1.5 * pi}, {"pole", -0.5 * pi}, {"pole", 0.5 * pi}, {"pole", 1.5 * pi}}},
      {"'sqrt(x)' --from 0 --to 1", {{"domain-edge", 0}}},
      {"'sin(x)' --from -5 --to 5", {}},
  };
  const std::filesystem::path file = clitest::Folder() / "picture.png";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const testsupport::CommandRun run =
        RunPlot(c.arguments + " --faults --derivative -o " + file.string());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const Report report = ReadReport(run.out);
    ASSERT_EQ(report.derivativeBreaks.size(), c.breaks.size()) << run.out;
    for (std::size_t i = 0; i < c.breaks.size(); ++i) {
      ExpectAt(report.derivativeBreaks[i], c.breaks[i], "dbreak " + std::to_string(i));
    }
    for (const char* other : {" --sampled --derivative", ""}) {
      const testsupport::CommandRun plain =
          RunPlot(c.arguments + " --faults" + other + " -o " + file.string());
      EXPECT_EQ(plain.out.find("dbreak"), std::string::npos) << other;
    }
  }
}

}  // namespace
