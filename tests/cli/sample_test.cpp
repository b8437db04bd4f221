// curvimo-cli sample, and plot's --json and -o -, run as programs: the samples listed are the
// ones the picture takes, each value is the formula's at its x, and the picture written to
// standard output is the file's.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"

namespace {

// Runs the program with the command's name and its own shell quoting in arguments; out and err
// stay separate, since the tests below check which of the two a text arrives on.
testsupport::CommandRun RunCli(const std::string& arguments) {
  return testsupport::RunCommand(std::string(CURVIMO_CLI) + " " + arguments);
}

// Joined as it stands: CURVIMO_TEST_OUTPUT has to bring its own trailing separator for the file to
// land inside that folder.
std::string Scratch(const std::string& name) {
  return std::string(CURVIMO_TEST_OUTPUT) + name;
}

// Opened as binary so that no byte is translated. A file that cannot be opened gives an empty
// string, not a failure, so a comparison of two files needs a separate check that one of them has
// content.
std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Kept as the printed text, not as numbers: an x can go back to the program digit for digit, and a
// y is compared exactly, without a tolerance.
struct Row {
  std::string x, y, status, message;
};

// The rows of sample's CSV after its header (no field of these formulas holds a comma).
std::vector<Row> ReadRows(const std::string& csv) {
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_EQ(line, "x,y,status,message");
  std::vector<Row> rows;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    Row row;
    std::getline(fields, row.x, ',');
    std::getline(fields, row.y, ',');
    std::getline(fields, row.status, ',');
    // Reads to the end of the line. In a valid row such as "1,1,0," nothing follows the last
    // comma, so message stays empty; in "0,,-10,..." the two adjacent commas leave y empty.
    std::getline(fields, row.message);
    rows.push_back(row);
  }
  return rows;
}

TEST(CliSample, ListsTheSamplesThePlotTakes) {
  const std::string file = Scratch("sample_ln.png");
  const testsupport::CommandRun plot = RunCli("plot 'ln(x)' --from -2 --to 2 -o " + file);
  ASSERT_EQ(plot.exitCode, 0) << plot.err;
  const testsupport::CommandRun sample = RunCli("sample 'ln(x)' --from -2 --to 2");
  ASSERT_EQ(sample.exitCode, 0) << sample.err;
  EXPECT_EQ(sample.err, "");
  const std::vector<Row> rows = ReadRows(sample.out);
  std::size_t failed = 0;
  for (const Row& row : rows) failed += row.status != "0";
  // The line break in the searched text pins the whole number: without it a count of 316 would
  // also be found in "samples = 3160".
  EXPECT_NE(plot.out.find("samples = " + std::to_string(rows.size()) + "\n"), std::string::npos)
      << plot.out;
  EXPECT_NE(plot.out.find("failed = " + std::to_string(failed) + "\n"), std::string::npos)
      << plot.out;
  // Fatal, because front, back and the indices below need rows to exist.
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().x, "-2");
  EXPECT_EQ(rows.back().x, "2");
  // Each listed sample is what the formula gives at its x, refusal text and all.
  for (const std::size_t i : {std::size_t{0}, rows.size() / 2 - 1, rows.size() / 2,
                              rows.size() * 3 / 4, rows.size() - 1}) {
    // With 3160 rows the picks are 0, 1579, 1580, 2370 and 3159: both ends, and the neighbours at
    // the middle, where ln(x) turns from failed to valid as x passes 0.
    const Row& row = rows[i];
    const testsupport::CommandRun eval = RunCli("eval 'ln(x)' --x " + row.x);
    const bool valid = row.status == "0";
    // A valid sample prints its value on stdout and nothing on stderr, a failed one the reverse,
    // so both streams are compared whatever the status.
    EXPECT_EQ(eval.out, valid ? row.y + "\n" : "") << "sample " << i << " at x = " << row.x;
    EXPECT_EQ(eval.err, valid ? "" : "status " + row.status + ": " + row.message + "\n")
        << "sample " << i << " at x = " << row.x;
  }
  std::remove(file.c_str());
}

TEST(CliSample, TakesTheCountAndTheParameterGiven) {
  struct Case {
    std::string arguments;
    std::string csv;
  };
  // The count includes both ends, so the step is the width over n - 1: from -1 to 1 with 5 samples
  // it is 2 / 4 = 0.5. A failed sample keeps its row, with y empty, and the rows after it go on.
  const std::vector<Case> cases = {
      {"'1/x' --from -1 --to 1 --n 5",
       "x,y,status,message\n-1,-1,0,\n-0.5,-2,0,\n"
       "0,,-10,Floating-Point Exception - divide problems...\n0.5,2,0,\n1,1,0,\n"},
      {"'p*x' --from 0 --to 1 --n 3 --p 2", "x,y,status,message\n0,0,0,\n0.5,1,0,\n1,2,0,\n"},
      {"x --from 0 --to 1 --n 2", "x,y,status,message\n0,0,0,\n1,1,0,\n"},
  };
  for (const Case& c : cases) {
    const testsupport::CommandRun run = RunCli("sample " + c.arguments);
    EXPECT_EQ(run.exitCode, 0) << c.arguments << "\n" << run.err;
    EXPECT_EQ(run.out, c.csv) << c.arguments;
  }
  // Refused as every command refuses: the status and the stage's text on stderr, exit code 1.
  const testsupport::CommandRun refused = RunCli("sample x --from 1 --to 0");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "status 3: Correct, please...\n");
}

// Long tables go out in blocks: every row whole across the blocks' seams, failures with their
// texts, up to ten million rows; one more is a usage error.
TEST(CliSample, ListsLongTablesWholeAndRefusesMoreThanTenMillionRows) {
  const testsupport::CommandRun run = RunCli("sample 'ln(x)' --from -1 --to 1 --n 300001");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Row> rows = ReadRows(run.out);
  // Fatal, since the row at index 150000 is read below.
  ASSERT_EQ(rows.size(), 300001u);
  std::size_t domain = 0, valid = 0;
  for (const Row& row : rows) {
    if (row.status == "0") {
      valid += !row.y.empty() && row.message.empty();
    } else {
      // A row counts only if status, empty y and text all fit, so a row damaged at a seam lowers
      // one of the two totals.
      domain += row.status == "-16" && row.y.empty() &&
                row.message == "Math Exception - argument domain error...";
    }
  }
  // The step is 2 / 300000, so index 150000 falls on x = 0, with 150000 negative abscissas before
  // it and 150000 positive ones after. The zero itself has status -17 and is in neither total:
  // 150000 + 150000 + 1 = 300001.
  EXPECT_EQ(domain, 150000u);
  EXPECT_EQ(valid, 150000u);
  EXPECT_EQ(rows[150000].x, "0");
  EXPECT_EQ(rows[150000].status, "-17");
  EXPECT_EQ(rows.back().x + "," + rows.back().y, "1,0");

  const testsupport::CommandRun tooMany = RunCli("sample x --from 0 --to 1 --n 10000001");
  EXPECT_EQ(tooMany.exitCode, 2);
  // The count is refused before any output: not even the header is printed.
  EXPECT_EQ(tooMany.out, "");
  EXPECT_NE(tooMany.err.find("--n takes a whole number from 2 to 10000000"), std::string::npos)
      << tooMany.err;
}

TEST(CliPlot, WritesThePictureToStandardOutputWithTheLinesOnStandardError) {
  const std::string file = Scratch("stdout_file.png");
  const std::string piped = Scratch("stdout_piped.png");
  const testsupport::CommandRun toFile = RunCli("plot 'ln(x)' --from -2 --to 2 -o " + file);
  // (Under the sanitizers, leak checking would add the suppressions it used to stderr.)
  const testsupport::CommandRun toStdout =
      testsupport::RunCommand("LSAN_OPTIONS=print_suppressions=0 " + std::string(CURVIMO_CLI) +
                              " plot 'ln(x)' --from -2 --to 2 -o - >" + piped);
  ASSERT_EQ(toFile.exitCode, 0) << toFile.err;
  ASSERT_EQ(toStdout.exitCode, 0) << toStdout.err;
  const std::string png = FileBytes(piped);
  // The eight bytes that open every PNG. This also keeps the comparison below from passing on two
  // empty strings.
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png, FileBytes(file));
  // The lines are the same text in both runs; only their stream changes, because with -o - stdout
  // holds nothing but the picture.
  EXPECT_EQ(toStdout.err, toFile.out);
  std::remove(file.c_str());
  std::remove(piped.c_str());
}

TEST(CliPlot, JsonReportsTheWindowTheRefusalOrTheEmptyPicture) {
  const std::string file = Scratch("json.png");
  struct Case {
    std::string arguments;
    int exitCode;
    std::string json;
    bool refused = false;  // the object on stderr, as every command's refusal
  };
  // Formula, interval and limit errors are refusals and put their object on stderr. A formula that
  // fails at all 3160 samples also exits with 1, but it was sampled, so its object goes to stdout
  // with the counts. For 1/x from 0 to 1 only the sample at x = 0 fails, hence a band from 0 to 0
  // with one sample.
  const std::vector<Case> cases = {
      {"'p*x' --from 0 --to 1 --p 3 --ymin -1 --ymax 5", 0,
       "{\"status\": 0, \"ymin\": -1, \"ymax\": 5, \"samples\": 3160, \"failed\": 0}\n"},
      {"'sin(x' --from 0 --to 1", 1,
       "{\"status\": -4, \"message\": \"Mismatched parentheses...\"}\n", true},
      {"x --from 1 --to 0", 1, "{\"status\": 3, \"message\": \"Correct, please...\"}\n", true},
      {"x --from 0 --to 1 --ymin 2 --ymax 2", 1, "{\"status\": 4, \"message\": \"Correct...\"}\n",
       true},
      {"'ln(-1-x*x)' --from 0 --to 1", 1,
       "{\"status\": 1, \"samples\": 3160, \"failed\": 3160, \"message\": \"Sorry, but your "
       "function lies out of selected interval...Try again with other parameters, please...\"}\n"},
      {"'1/x' --from 0 --to 1 --faults --sampled", 0,
       "{\"status\": 0, \"ymin\": 0.9551735015772871, \"ymax\": 10.0101261829653, \"samples\": "
       "3160, \"failed\": 1, \"faults\": [{\"from\": 0, \"to\": 0, \"samples\": 1, \"code\": -10, "
       "\"message\": \"Floating-Point Exception - divide problems...\"}], \"breaks\": []}\n"},
      {"'ln(-1-x*x)' --from 0 --to 1 --faults", 1,
       "{\"status\": 1, \"samples\": 3160, \"failed\": 3160, \"message\": \"Sorry, but your "
       "function lies out of selected interval...Try again with other parameters, please...\", "
       "\"faults\": [], \"breaks\": []}\n"},
  };
  for (const Case& c : cases) {
    const testsupport::CommandRun run = RunCli("plot " + c.arguments + " --json -o " + file);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.err;
    EXPECT_EQ(c.refused ? run.err : run.out, c.json) << c.arguments;
    if (c.refused) {
      // A reader of stdout gets no partial object when the input is refused.
      EXPECT_EQ(run.out, "") << c.arguments;
    }
  }
  std::remove(file.c_str());
}

}  // namespace
