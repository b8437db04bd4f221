// curvimo-cli zero and integrate run as a program: results, the field defaults, every refusal
// code, library failures with their texts on stdout and the library's messages on stderr.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_run.h"

namespace {

// curvimo-cli with ARGUMENTS.
testsupport::CommandRun RunCli(const std::string& arguments) {
  return testsupport::RunCommand(std::string(CURVIMO_CLI) + " " + arguments);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

TEST(CliMethods, ResultsInFullPrecision) {
  struct Case {
    const char* args;
    const char* expectedStart;
    const char* countLine;
  };
  const Case cases[] = {
      {"zero brent 'sin(3.14*x)' --a 0.5 --b 1.5", "zero = 1.0005", "evaluations = "},
      {"zero muller 'sin(3.14*x)' --x0 0.9", "zero = 1.000", "iterations = "},
      {"zero brent 'x-1' --a 1 --b 0", "zero = 1\nf = 0\nevaluations = 2\n",
       ""},  // F(A) = 0, F(B) < 0
      {"integrate qag 'exp(x)' --a 0 --b 1", "integral = 1.718281828459045",
       "evaluations = 21\n"},  // IRULE 2 by default: one 21-point rule
      {"integrate qag 'exp(x)' --a 0 --b 1 --irule 1", "integral = 1.718281828459045",
       "evaluations = 15\n"},
      {"integrate qagp 'ln(abs(x-1))' --a 0 --b 3 --points 1", "integral = -1.6137056388801",
       "evaluations = 462\n"},
  };
  for (const Case& c : cases) {
    const testsupport::CommandRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, 0) << c.args << "\n" << run.out << run.err;
    EXPECT_TRUE(StartsWith(run.out, c.expectedStart)) << c.args << "\n" << run.out;
    EXPECT_NE(run.out.find(c.countLine), std::string::npos) << c.args << "\n" << run.out;
    EXPECT_EQ(run.err, "") << c.args;
  }
}

TEST(CliMethods, JsonObjects) {
  const testsupport::CommandRun ok = RunCli("integrate qag 'x*x' --a 0 --b 3 --json");
  EXPECT_EQ(ok.exitCode, 0);
  EXPECT_TRUE(StartsWith(ok.out, "{\"status\": 0, \"integral\": 9")) << ok.out;
  EXPECT_NE(ok.out.find("\"evaluations\": 21}"), std::string::npos) << ok.out;
  const testsupport::CommandRun refused = RunCli("zero brent 'x' --a 1 --b 2 --json");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(
      refused.err,
      "{\"status\": 8, \"message\": \"The sign(F(left point))==sign(F(right point)) !!!\"}\n");
}

// Each parameter check in its order, with the status it leaves, on stderr.
TEST(CliMethods, RefusalsCarryTheirStatusCode) {
  struct Case {
    const char* args;
    const char* expectedStart;
  };
  const Case cases[] = {
      {"zero brent 'x-0.5' --a 0 --b 1 --errabs 1", "status 1: ERRABS"},
      {"zero brent 'x-0.5' --a 0 --b 1 --errabs 0", "status 1: ERRABS"},
      {"zero brent 'x-0.5' --a 0 --b 1 --errabs 1d0", "status 1: ERRABS"},
      {"zero brent 'x-0.5' --a 0 --b 1 --errrel -0.1", "status 2: ERRREL"},
      {"zero brent 'x-0.5' --a 0 --b 1 --maxfn 0", "status 3: MAXFN"},
      {"zero muller 'x-0.5' --x0 0 --itmax -3", "status 3: ITMAX"},
      {"zero brent 'x-0.5' --b 1", "status 4: "},
      {"zero muller 'x-0.5'", "status 4: "},
      {"zero brent 'x-0.5' --a 0", "status 5: "},
      {"zero brent 'ln(x)' --a 0 --b 2",
       "status 6: Problem with function evaluation... (F at A: Math Exception - argument "
       "singularity...)"},
      {"zero muller 'sqrt(x)' --x0 -1", "status 6: Problem with function evaluation..."},
      {"zero brent 'ln(x)' --a 1 --b -1", "status 7: Problem with function evaluation..."},
      {"zero brent 'x-1' --a 1 --b 2",
       "status 8: The sign(F(left point))==sign(F(right point)) !!!"},  // 0 counts as positive
      {"integrate qag 'x' --a 0 --b 1 --errabs 2", "status 1: ERRABS"},
      {"integrate qag 'x' --a 0 --b 1 --errrel 0", "status 2: ERRREL"},
      {"integrate qag 'x' --a 0 --b 1 --irule 7", "status 3: IRULE"},
      {"integrate qag 'x' --a 0 --b 1 --irule 0", "status 3: IRULE"},
      {"integrate qag 'x' --b 1", "status 4: "},
      {"integrate qagp 'x' --a 0 --points 0.5", "status 5: "},
      {"integrate qag 'x' --a 1 --b 1", "status 6: "},
      {"integrate qagp 'x' --a 0 --b 1", "status 2: Singular properties are not defined..."},
      {"integrate qag 'x+' --a 0 --b 1", "status -1: Check your expression, please..."},
      {"zero brent 'p*x' --a 0 --b 1", "status -99: Undeclared variable - p"},
  };
  for (const Case& c : cases) {
    const testsupport::CommandRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, 1) << c.args;
    EXPECT_TRUE(StartsWith(run.err, c.expectedStart)) << c.args << "\n" << run.err;
    EXPECT_EQ(run.out, "") << c.args;
  }
}

// A library failure shows the method run's texts and then its best estimate, marked as failed;
// the library's own line goes to stderr. A fault inside F has no estimate to show.
TEST(CliMethods, LibraryFailuresAndFaultsDuringARun) {
  struct Case {
    const char* args;
    const char* out;
    const char* errStart;
  };
  const Case cases[] = {
      {"integrate qag '1/x' --a 0 --b 1",
       "The maximum number of subintervals allowed\nhas been reached\n",
       "DQDAG: error type 4, code 1: "},
      {"integrate qagp 'x^(-1.5)' --a 0 --b 1 --points 0.5",
       "Critical error...\nIntegral is probably divergent or slowly convergent\n",
       "DQDAGP: error type 4, code 5: "},
      {"integrate qag 'tan(x)' --a 0 --b 2",
       "Critical error...\nA degradation in precision has been detected\n",
       "DQDAG: error type 3, code 3: "},
      // Values near 1e165: no success from a running error sum that cancelled to below 0.
      {"integrate qag 'tan(x)^20' --a 0 --b 3",
       "Critical error...\nA degradation in precision has been detected\n",
       "DQDAG: error type 3, code 3: "},
      {"integrate qag 'exp(x)' --a 0 --b 1 --errabs 1d-16 --errrel 1d-16",
       "Roundoff error, preventing the requested tolerance\nfrom being achieved, has been "
       "detected\n",
       "DQDAG: error type 3, code 2: "},
      {"zero brent 'cos(x)-x' --a 0 --b 1 --maxfn 3 --errabs 1d-12 --errrel 1d-12",
       "Problem in function evaluation\nFailure to converge within ITMAX iterations\n",
       "DZBREN: error type 4, code 1: "},
      {"zero muller 'x^2+1' --x0 0.3 --itmax 20",
       "Problem in function evaluation\nFailure to converge within ITMAX iterations\n",
       "DZREAL: error type 3, code 1: "},
      // From 0 the parabola's vertex sends the next iterate off to infinity: that is the cause.
      {"zero muller 'x^2+1' --x0 0",
       "Problem in function evaluation\nThe iterate or F at it is not finite\n",
       "DZREAL: error type 3, code 1: F or the iterate is not finite"},
      // Muller's steps dying out where F has no zero: no result; the check writes nothing.
      {"zero muller 'sin(x)+2' --x0 1",
       "Problem in function evaluation\nFailure to converge within ITMAX iterations\n", ""},
      // A sum over a break point whose pieces diverge is no result; the check writes nothing.
      {"integrate qagp '1/x' --a -1 --b 2 --points 0",
       "Critical error...\nIntegral is probably divergent or slowly convergent\n", ""},
      // A fault inside F: its status message, and no library line.
      {"integrate qag 'ln(x-0.5)' --a 0 --b 1", "Math Exception - argument domain error...\n   \n",
       ""},
  };
  for (const Case& c : cases) {
    const testsupport::CommandRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, 1) << c.args;
    ASSERT_TRUE(StartsWith(run.out, c.out)) << c.args << "\n" << run.out;
    EXPECT_TRUE(StartsWith(run.err, c.errStart)) << c.args << "\n" << run.err;
    const std::string estimate = run.out.substr(std::string(c.out).size());
    if (std::string(c.args).find("ln(x-0.5)") != std::string::npos) {
      EXPECT_EQ(estimate, "") << c.args;
      continue;
    }
    const bool zero = StartsWith(c.args, "zero");
    const std::string count = StartsWith(c.args, "zero muller") ? "iterations" : "evaluations";
    EXPECT_TRUE(StartsWith(estimate, zero ? "failed: zero = " : "failed: integral = "))
        << c.args << "\n"
        << estimate;
    EXPECT_NE(estimate.find("\nfailed: error = "), std::string::npos) << c.args;
    EXPECT_NE(estimate.find("\nfailed: " + count + " = "), std::string::npos) << c.args;
  }
  // The count is the run's own: the 21-point rule once, then the roundoff stop.
  EXPECT_NE(RunCli("integrate qag 'exp(x)' --a 0 --b 1 --errabs 1d-16 --errrel 1d-16")
                .out.find("failed: evaluations = 21\n"),
            std::string::npos);
}

// The commands that once reported a pole or a jump as a zero, or called a failed run's result
// one: each gets its proven verdict, and a refuted point fails the run with its words.
TEST(CliMethods, ProvenVerdictsOfTheCommandsThatOnceMisled) {
  struct Case {
    const char* args;
    int exitCode;
    std::vector<std::string> pieces;  // in this order in the output
  };
  const Case cases[] = {
      {"zero brent 'tan(x)' --a 1 --b 2 --json",
       1,
       {"{\"status\": 23, \"failure\": -1, \"line1\": \"The point found is a pole of F, not a "
        "zero\", \"line2\": \"X =  1.57087829D+00 Y(X) = -1.22009860D+04\", \"point\": {\"x\": "
        "1.5708782873837634, \"f\": -12200.986005427803, \"evaluations\": 19}}\n"}},
      {"zero brent 'abs(x-0.3)/(x-0.3)' --a 0 --b 1 --receipt",
       1,
       {"The point found is a jump of F, not a zero\n", "point: x = 0.29998779296875\n",
        "point: f = -1\n", "Verdict: jump, not a zero\n",
        "proof: F has no zero on [0.299987792969, 0.300048828125] outside [0.3, 0.3], where it "
        "is not continuous, and changes sign across it\n",
        "evaluations: 16\n"}},
      {"zero brent 'x^2-1' --a 0 --b 2 --maxfn 2 --receipt",
       1,
       {"Failure to converge within ITMAX iterations\n", "failed: zero = 0\n",
        "Verdict: no zero here\n", "proof: |F| >= 0.9999999975 on [-5e-05, 5e-05]: no zero there\n",
        "evaluations: 2\n"}},
      {"zero muller 'x^2+1' --x0 0.3 --receipt",
       1,
       {"Verdict: no zero here\n", "proof: |F| >= 1 on "}},
      // Accepted by |F| < ERRABS: the result stands, its receipt says what the proof showed.
      {"zero muller '(x-0.2)^2+1d-5' --x0 0.3 --receipt",
       0,
       {"zero = 0.2", "Verdict: no zero here\n", "proof: |F| >= 1e-05 on [0.19995, 0.20005]",
        "accepted by: |F| <= ERRABS alone\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const testsupport::CommandRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    std::size_t at = 0;
    for (const std::string& piece : c.pieces) {
      const std::size_t found = run.out.find(piece, at);
      ASSERT_NE(found, std::string::npos) << piece << "\n" << run.out;
      at = found + piece.size();
    }
  }
}

// --receipt: the verdict and what the run did after the results, a failed run's too; with
// --json the member "receipt".
TEST(CliMethods, Receipts) {
  struct Case {
    const char* args;
    int exitCode;
    const char* verdictLine;
  };
  const Case cases[] = {
      {"zero brent 'cos(x)-x' --a 0 --b 1 --receipt", 0, "Verdict: zero, proven, unique\n"},
      {"zero brent 'tan(x)' --a 1 --b 2 --receipt", 1, "Verdict: pole, not a zero\n"},
      {"zero muller '(x-1)^2*(x+3)' --x0 0 --receipt", 0, "Verdict: no zero here\n"},
      {"integrate qag 'exp(x)' --a 0 --b 1 --receipt", 0, "Verdict: agrees, proven\n"},
      {"integrate qagp '1/x' --a -1 --b 2 --points 0 --receipt", 1,
       "Verdict: the integrand is unbounded near x = 0\n"},
  };
  for (const Case& c : cases) {
    const testsupport::CommandRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
    const std::size_t at = run.out.find(c.verdictLine);
    ASSERT_NE(at, std::string::npos) << c.args << "\n" << run.out;
    EXPECT_NE(run.out.substr(0, at).find(" = "), std::string::npos) << c.args;  // results first
    const std::string count = StartsWith(c.args, "zero muller") ? "iterations" : "evaluations";
    EXPECT_NE(run.out.find("\n" + count + ": ", at), std::string::npos) << c.args;
  }
  const testsupport::CommandRun json =
      RunCli("integrate qagp '1/x' --a -1 --b 2 --points 0 --receipt --json");
  EXPECT_EQ(json.exitCode, 1);
  EXPECT_NE(json.out.find("\"estimate\": {\"integral\": 0, \"error\": "), std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find(", \"receipt\": {\"verdict\": \"the integrand is unbounded near x = "
                          "0\", \"items\": {\"proof\": \"not proven: "),
            std::string::npos)
      << json.out;
  EXPECT_EQ(json.out.substr(json.out.size() - 4), "}}}\n") << json.out;
}

TEST(CliMethods, MisuseShowsTheUsage) {
  for (const char* args : {"zero", "zero secant 'x' --a 0 --b 1", "zero muller 'x' --x0 1 --b 2",
                           "integrate qag 'x' --a 0 --b 1 --points 0.5",
                           "integrate qagp 'x' --irule 2", "integrate qag 'x' --a"}) {
    const testsupport::CommandRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_NE(run.err.find("\nusage: curvimo-cli "), std::string::npos) << args << "\n" << run.err;
  }
}

}  // namespace
