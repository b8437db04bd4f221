// curvimo-cli in a German locale (decimal comma): every command prints, and plot and track draw,
// the same bytes as in the "C" locale.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "command_run.h"
#include "german_locale.h"

namespace {

struct LocaleRun {
  testsupport::CommandRun run;
  std::string picture;  // the bytes of the PNG written, when the arguments name PICTURE
};

// curvimo-cli with `arguments` under LC_ALL=`locale`, PICTURE standing for a file of its own.
LocaleRun RunIn(const std::string& locale, std::string arguments) {
  const std::string file = std::string(CURVIMO_TEST_OUTPUT) + "locale_" + locale + ".png";
  const std::size_t at = arguments.find("PICTURE");
  if (at != std::string::npos) arguments.replace(at, 7, file);
  LocaleRun result;
  result.run = testsupport::RunCommand("LC_ALL=" + locale + " " + CURVIMO_CLI + " " + arguments);
  if (at != std::string::npos) {
    std::ifstream in(file, std::ios::binary);
    result.picture.assign(std::istreambuf_iterator<char>(in), {});
    std::remove(file.c_str());
  }
  return result;
}

TEST(CliLocale, EveryCommandPrintsAndDrawsTheSameBytesInAGermanLocale) {
  ASSERT_TRUE(testsupport::MakeGermanLocale(CURVIMO_TEST_OUTPUT));
  // The programs started find the locale and its comma, or the comparison would prove nothing.
  const testsupport::CommandRun point = testsupport::RunCommand(
      std::string("LC_ALL=") + testsupport::kGermanLocale + " locale decimal_point");
  ASSERT_EQ(point.out, ",\n") << point.err;

  const char* const commands[] = {
      "plot 'sin(x)*x' --from -3 --to 3 -o PICTURE",
      "plot 'ln(x)' --from -1 --to 3 --faults -o PICTURE",
      "plot 'ln(x)' --from -1 --to 3 --faults --json -o PICTURE",
      "plot 'x^2' --from -1.5 --to 2.5 --ymin -0.25 --ymax 6.5 --size 300x200 -o PICTURE",
      "zero brent 'cos(x)-x' --a 0 --b 1 --receipt",
      "zero muller 'cos(x)-x' --x0 0.5 --receipt --json",
      "zero brent 'tan(x)' --a 1 --b 2 --errabs 1.5e-6 --receipt",
      "integrate qag 'exp(x)' --a 0 --b 1 --receipt",
      "integrate qagp 'ln(abs(x-1))' --a 0 --b 3 --points 1 --receipt --json",
      "integrate qag '1/x' --a -1 --b 2 --receipt",  // fails: the library's message on stderr
      "eval 'sin(x)/x' --x 0.5",
      "eval 'p*x' --x 2.5 --p 0.125 --json",
      "sample 'sin(x)' --from -1 --to 1.5 --n 7",
      "track zero brent 'x-p' --a -1 --b 2 --p 0:1:0.25",
      "track zero brent 'x*x-p' --a 0 --b 2 --p 0.5:1.5:0.5 -o PICTURE",
      "track integral qag 'p*x' --a 0 --b 1 --p 0.5:1.5:0.5 -o PICTURE",
      "format SCI10_3 123.45",
      "format GEN18_10 -2.25",
      "read real 1.5e-3",
  };
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    const LocaleRun c = RunIn("C", command);
    // A result or a failure of the method, never a usage error.
    EXPECT_TRUE(c.run.exitCode == 0 || c.run.exitCode == 1) << c.run.out << c.run.err;
    EXPECT_NE(c.run.out, "");
    const bool draws = std::string(command).find("PICTURE") != std::string::npos;
    EXPECT_EQ(c.picture.empty(), !draws);
    const LocaleRun german = RunIn(testsupport::kGermanLocale, command);
    EXPECT_EQ(german.run.exitCode, c.run.exitCode);
    EXPECT_EQ(german.run.out, c.run.out);
    EXPECT_EQ(german.run.err, c.run.err);
    EXPECT_TRUE(german.picture == c.picture) << "the pictures differ";
  }
}

}  // namespace
