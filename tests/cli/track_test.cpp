// curvimo-cli track run as a program: every member's result against its closed form, the result
// carried from member to member, members counted from the start of the range, failures kept in
// the table and drawn as gray lines, refusals and usage errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"
#include "picture_columns.h"
#include "platform/image/image_files.h"

namespace {

testsupport::CommandRun RunTrack(const std::string& arguments) {
  return testsupport::RunCommand(std::string(CURVIMO_CLI) + " track " + arguments);
}

struct Row {
  double p = 0;
  std::string result, check, count, failure, verdict, message;
  int status = -1;
};

// The fields of one CSV line: quoted ones with their quotes doubled.
std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (ch == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (ch == '"') {
      quoted = !quoted;
    } else if (ch == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += ch;
    }
  }
  return fields;
}

// The table's rows after its header, each of the header's eight fields.
std::vector<Row> ReadTable(const std::string& text, std::string& header) {
  std::istringstream lines(text);
  std::getline(lines, header);
  std::vector<Row> rows;
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> f = CsvFields(line);
    EXPECT_EQ(f.size(), 8u) << line;
    if (f.size() != 8) continue;
    rows.push_back({std::stod(f[0]), f[1], f[2], f[3], f[5], f[6], f[7], std::stoi(f[4])});
  }
  return rows;
}

TEST(CliTrack, EveryMembersResultMatchesItsClosedForm) {
  struct Case {
    std::string arguments;
    std::function<double(double)> exact;
    double tolerance;
    std::size_t members;
    double first, last;
    std::string verdict;  // of every member's receipt
  };
  const auto sqrtOf = [](double p) { return std::sqrt(p); };
  const auto decay = [](double p) { return (1 - std::exp(-p)) / p; };
  const auto itself = [](double p) { return p; };
  const std::vector<Case> cases = {
      {"zero brent 'x^2-p' --a 0 --b 3 --p 0.25:4:0.25", sqrtOf, 1e-3, 16, 0.25, 4,
       "zero, proven, unique"},
      {"zero muller 'x^2-p' --a 1 --p 4:0.25:0.25", sqrtOf, 1e-3, 16, 4, 0.25,
       "zero, proven, unique"},  // walked down
      {"integral qag 'exp(-p*x)' --a 0 --b 1 --p 0.5:5:0.5", decay, 1e-10, 10, 0.5, 5,
       "agrees, proven"},
      {"integral qagp 'exp(-p*x)' --a 0 --b 1 --points 0.5 --p 0.5:5:0.5", decay, 1e-10, 10, 0.5, 5,
       "agrees, proven"},
      // Ten steps of 0.1 added up fall short of 1: counted from the start they land on it.
      {"integral qag 'p' --a 0 --b 1 --p 0:1:0.1", itself, 1e-12, 11, 0, 1, "agrees, proven"},
      // Muller from the last zero follows x = p; from --a 0 it would find p - k pi.
      {"zero muller 'sin(x-p)' --a 0 --p 0:6:0.5", itself, 1e-4, 13, 0, 6, "zero, proven, unique"},
      // F(2) = 0 for p = 2 and one sign on [0, 2] after it: the bracket around the last zero
      // keeps x = 1, where [a, b] alone would lose it.
      {"zero brent '(x-1)*(x-p)' --a 0 --b 2 --p 3:1.5:0.5", [](double) { return 1.0; }, 1e-4, 4, 3,
       1.5, "zero, proven, unique"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const testsupport::CommandRun run = RunTrack(c.arguments);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::string header;
    const std::vector<Row> rows = ReadTable(run.out, header);
    EXPECT_EQ(header.rfind("p,", 0), 0u) << header;
    ASSERT_EQ(rows.size(), c.members) << run.out;
    EXPECT_EQ(rows.front().p, c.first);
    EXPECT_EQ(rows.back().p, c.last);
    for (const Row& row : rows) {
      ASSERT_EQ(row.status, 0) << row.p << " " << row.message;
      EXPECT_NEAR(std::stod(row.result), c.exact(row.p), c.tolerance) << "p = " << row.p;
      EXPECT_EQ(row.verdict, c.verdict) << "p = " << row.p;
    }
  }
}

TEST(CliTrack, AVanishingZeroFailsWhereItIsGoneAndTheRunStillSucceeds) {
  const testsupport::CommandRun run = RunTrack("zero brent 'x^2+p' --a 0 --b 2 --p -1:1:0.25");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  std::string header;
  const std::vector<Row> rows = ReadTable(run.out, header);
  EXPECT_EQ(header, "p,zero,f,evaluations,status,failure,verdict,message");
  ASSERT_EQ(rows.size(), 9u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.p);
    if (row.p < 0) {
      ASSERT_EQ(row.status, 0) << row.message;
      EXPECT_NEAR(std::stod(row.result), std::sqrt(-row.p), 1e-3);
      EXPECT_EQ(row.message, "");
      EXPECT_EQ(row.verdict, "zero, proven, unique");
    } else {
      // x = 0 at p = 0 touches without a sign change: no bracket holds it either.
      EXPECT_EQ(row.status, 8);
      EXPECT_EQ(row.result + row.check + row.count, "") << "no value shown for a failure";
      EXPECT_NE(row.message.find("sign"), std::string::npos) << row.message;
      EXPECT_EQ(row.verdict, "") << "refused before any run: no receipt";
    }
  }
  // Muller's failures are the library's: status 23 with its failure number.
  const testsupport::CommandRun muller = RunTrack("zero muller 'x^2+p' --a 1 --p -1:1:1");
  const std::vector<Row> mullerRows = ReadTable(muller.out, header);
  ASSERT_EQ(mullerRows.size(), 3u) << muller.out;
  EXPECT_EQ(mullerRows.back().status, 23);
  EXPECT_EQ(mullerRows.back().failure, "1");
  EXPECT_EQ(header, "p,zero,f,iterations,status,failure,verdict,message");
  EXPECT_EQ(mullerRows.back().verdict, "no zero here") << "x^2+1 has no zero";
}

TEST(CliTrack, RefusalsAndUsageErrorsHaveTheirCodesAndTexts) {
  struct Case {
    std::string arguments;
    int exitCode;
    std::string text;  // in stdout or stderr
  };
  const std::vector<Case> cases = {
      {"zero brent 'x+q' --a 0 --b 1 --p 0:1:1", 1, "status -99: Undeclared variable - q"},
      {"zero brent 'x-p' --a 0 --b 1 --p 0:1:0", 1, "status 4: Correct, please..."},
      {"zero brent 'x-p' --a 0 --b 1 --p 0:1e9:1e-3", 1, "status 4: Correct, please..."},
      {"zero brent 'x-p' --a 0 --b 1 --p 0:1:1 --errabs 2", 1, "status 1: "},
      {"zero muller 'x-p' --p 0:1:1", 1, "status 4: "},
      {"integral qag 'x' --a 1 --b 0 --p 0:1:1", 1, "status 6: "},
      {"integral qagp 'x' --a 0 --b 1 --p 0:1:1", 1, "status 2: "},
      {"zero brent 'x-p' --a 0 --b 1", 2, "--p FROM:TO:STEP is required"},
      {"zero brent 'x-p' --a 0 --b 1 --p 0:1", 2, "--p takes FROM:TO:STEP"},
      {"zero brent 'x-p' --a 0 --b 1 --p 0:1:x", 2, "--p takes FROM:TO:STEP"},
      {"zero brent 'x-p' --a 0 --b 1 --p 0:1:1 --p 0:1:1", 2, "--p is given twice"},
      {"zero muller 'x-p' --a 0 --b 1 --p 0:1:1", 2, "muller takes --a and --itmax"},
      {"zero brent 'x-p' --a 0 --b 1 --p 0:1:1 --irule 2", 2, "unknown option --irule"},
      {"integral qag 'x' --a 0 --b 1 --points 0.5 --p 0:1:1", 2, "qag takes no --points"},
      {"zero newton 'x-p' --a 0 --p 0:1:1", 2, "the method is brent or muller"},
      {"brent 'x-p' --a 0 --b 1 --p 0:1:1", 2, "zero or integral comes first"},
      {"zero brent 'x-p' --a 0 --b 1 --p 0:1:1 --json", 2, "takes no --json"},
      {"zero brent 'x-p' --a 0 --b 1 --p 0:1:1 --receipt", 2, "takes no --receipt"},
      {"zero brent 'x-p' --a 0 --b 1 --p 1:1:1 -o /dev/null", 1, "two members or more"},
  };
  for (const Case& c : cases) {
    const testsupport::CommandRun run = RunTrack(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.out << run.err;
    EXPECT_NE((run.out + run.err).find(c.text), std::string::npos) << c.arguments << "\n"
                                                                   << run.out << run.err;
  }
}

TEST(CliTrack, PictureBreaksTheCurveWithAGrayLineAtEveryFailedMember) {
  const std::string file = std::string(CURVIMO_TEST_OUTPUT) + "track_vanishing.png";
  const testsupport::CommandRun run =
      RunTrack("zero brent 'x^2+p' --a 0 --b 2 --p -1:1:0.25 --size 400x300 -o " + file);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("p,zero,f,"), std::string::npos) << "the table still on stdout";
  const auto picture = platform::LoadImageFile(file);
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->Width(), 400);
  ASSERT_EQ(picture->Height(), 300);
  const std::vector<int> faults = clitest::FaultColumns(*picture);
  ASSERT_EQ(faults.size(), 5u) << "p = 0, 0.25, 0.5, 0.75 and 1";
  int redLeft = 0, redRight = 0;  // the curve, left and right of the first fault line
  for (int y = 20; y < picture->Height(); ++y) {
    for (int x = 0; x < picture->Width(); ++x) {
      if (picture->PixelAt(x, y) != platform::Colour{255, 0, 0}) continue;
      ++(x < faults.front() ? redLeft : redRight);
    }
  }
  EXPECT_GT(redLeft, 100) << "the zero while it exists";
  EXPECT_EQ(redRight, 0) << "no curve where it is gone";
  std::remove(file.c_str());

  // Onto standard output the picture goes alone; the table moves to standard error.
  const testsupport::CommandRun piped =
      RunTrack("integral qag 'exp(-p*x)' --a 0 --b 1 --p 0.5:5:0.5 -o - | head -c 8 | od -An -c");
  EXPECT_NE(piped.out.find("P   N   G"), std::string::npos) << piped.out;
  EXPECT_NE(piped.err.find("p,integral,error,evaluations"), std::string::npos) << piped.err;
}

TEST(CliTrack, VerdictsComeFromTheReceipts) {
  // 1/(x-p) changes sign at x = p without a zero, and has no integral across it.
  const testsupport::CommandRun pole = RunTrack("zero brent '1/(x-p)' --a 0 --b 2 --p 0.5:1.5:0.5");
  std::string header;
  const std::vector<Row> poles = ReadTable(pole.out, header);
  ASSERT_EQ(poles.size(), 3u) << pole.out << pole.err;
  for (const Row& row : poles) EXPECT_EQ(row.verdict, "pole, not a zero") << row.p;
  // The pole moves with p, and the receipt finds it at each member's own p.
  const testsupport::CommandRun unbounded =
      RunTrack("integral qag '1/(x-p)' --a 0 --b 1 --p 0.3:0.7:0.4");
  const std::vector<Row> rows = ReadTable(unbounded.out, header);
  ASSERT_EQ(rows.size(), 2u) << unbounded.out;
  EXPECT_EQ(rows[0].verdict, "the integrand is unbounded near x = 0.3");
  EXPECT_EQ(rows[1].verdict, "the integrand is unbounded near x = 0.7");
}

}  // namespace
