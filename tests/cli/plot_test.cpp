// curvimo-cli plot end to end: the printed window and counts, the PNG it writes, the system's
// texts and exit codes for refused input, a picture without its face, and the GUI libraries that
// no command loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"
#include "loaded_libraries.h"
#include "platform/image/image_files.h"
#include "scratch_folder.h"

namespace {

struct CliRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// (Under the sanitizers, leak checking would add the suppressions it used at the exit, after the
// lines.)
CliRun RunCli(const std::string& arguments) {
  const testsupport::CommandRun run =
      testsupport::RunCommand("LSAN_OPTIONS=print_suppressions=0 " + std::string(CURVIMO_CLI) +
                              " plot " + arguments + " 2>&1");
  return {run.exitCode, run.out};
}

std::string TempPng(const std::string& name) {
  return std::string(CURVIMO_TEST_OUTPUT) + "plot_" + name + ".png";
}

TEST(CliPlot, DrawsTheLogarithmWithItsFaultBandAndPrintsTheWindow) {
  const std::string file = TempPng("ln");
  const CliRun run = RunCli("'ln(x)' --from -2 --to 2 -o " + file);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("ymax = 0.7046"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("ymin = -1.6"), std::string::npos) << run.output;
  // The single-function window's 439 x 370 pixels: a plot area 316 columns wide.
  EXPECT_NE(run.output.find("samples = 3160\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("failed = 1580\n"), std::string::npos) << run.output;

  const auto picture = platform::LoadImageFile(file);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->Width(), 439);
  EXPECT_EQ(picture->Height(), 370);
  EXPECT_EQ(picture->PixelAt(0, 200), platform::colours::White);
  EXPECT_EQ(picture->PixelAt(100, 200), (platform::Colour{160, 160, 164})) << "gray band";
  int red = 0;
  for (int y = 20; y < 370; ++y) {
    for (int x = 220; x < 439; ++x) red += picture->PixelAt(x, y) == platform::Colour{255, 0, 0};
  }
  EXPECT_GT(red, 300) << "the curve on the right half";
  std::remove(file.c_str());
}

// --faults adds one line per gray band after the counts: its first and last abscissa, its
// samples, the status code and its message; a run with two codes is two bands. The proof adds
// its lines after them and leaves these as they are; --sampled adds none.
TEST(CliPlot, FaultsListsEveryBandAfterTheCounts) {
  const std::string file = TempPng("faults");
  struct Case {
    std::string arguments;
    std::string lines;  // what follows "failed = N\n"
  };
  const std::string domain = " -16 Math Exception - argument domain error...\n";
  const std::vector<Case> cases = {
      {"'ln(x)' --from -2 --to 2", "fault = -2 -0.00063311174422286953 1580" + domain},
      {"'sqrt(1-x^2)' --from -1.5 --to 1.5", "fault = -1.5 -1.000474833808167 527" + domain +
                                                 "fault = 1.0004748338081675 1.5 527" + domain},
      {"'1/x' --from 0 --to 1",
       "fault = 0 0 1 -10 Floating-Point Exception - divide problems...\n"},
      {"'sqrt(x)+exp(1/x)' --from -1 --to 1",
       "fault = -1 -0.00031655587211143477 1580" + domain +
           "fault = 0.00031655587211143477 0.0009496676163343043 2 -18 Math Exception - "
           "Overflow range error...\n"},
      {"'sin(x)' --from -3 --to 3", ""},
  };
  for (const Case& c : cases) {
    const CliRun sampled = RunCli(c.arguments + " --faults --sampled -o " + file);
    ASSERT_EQ(sampled.exitCode, 0) << c.arguments << "\n" << sampled.output;
    const std::size_t failed = sampled.output.find("failed = ");
    ASSERT_NE(failed, std::string::npos) << sampled.output;
    EXPECT_EQ(sampled.output.substr(sampled.output.find('\n', failed) + 1), c.lines) << c.arguments;

    const CliRun proven = RunCli(c.arguments + " --faults -o " + file);
    ASSERT_EQ(proven.exitCode, 0) << c.arguments << "\n" << proven.output;
    std::istringstream lines(proven.output);
    std::string faultLines;
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("fault = ")) faultLines.append(line).append("\n");
    }
    EXPECT_EQ(faultLines, c.lines) << c.arguments;
  }
  std::remove(file.c_str());
}

TEST(CliPlot, ManualLimitsSizeAndParameterAreUsed) {
  const std::string file = TempPng("manual");
  const CliRun run =
      RunCli("'p*x' --from 0 --to 1 --p 3 --ymin -1 --ymax 5 --size 300x200 -o " + file);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("ymin = -1\nymax = 5\n"), std::string::npos) << run.output;
  const auto picture = platform::LoadImageFile(file);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->Width(), 300);
  EXPECT_EQ(picture->Height(), 200);
  std::remove(file.c_str());
}

TEST(CliPlot, RefusedInputGetsTheSystemsTextAndExitCodeOne) {
  struct Case {
    std::string arguments;
    int exitCode;
    std::string text;
  };
  const std::string file = TempPng("refused");
  const std::vector<Case> cases = {
      {"'p*x' --from 0 --to 1", 1, "Undeclared variable - p"},
      {"'sin(x' --from 0 --to 1", 1, "Mismatched parentheses..."},
      {"'' --from 0 --to 1", 1, "What about expression?..."},
      {"x --from 1 --to 1", 1, "Correct, please..."},
      {"x --from 0 --to 1 --ymin 2 --ymax 2", 1, "Correct..."},
      // Intervals and limits whose width is no finite double, or too narrow to map.
      {"x --from -9d307 --to 9d307", 1, "Correct, please..."},
      {"x --from 0 --to 1d-320", 1, "Correct, please..."},
      {"x --from 0 --to 1 --ymin -1.7d308 --ymax 1.7d308", 1, "Correct..."},
      {"x --from 0 --to 1 --ymin 0 --ymax 1d-320", 1, "Correct..."},
      // Longer than the dialog's field takes: refused, not cut.
      {"'x" + std::string(258, ' ') + "+1' --from 0 --to 1", 1,
       "the formula is longer than the 259 characters its field takes"},
      {"'ln(-1-x*x)' --from 0 --to 1", 1, "Sorry, but your function lies out of selected"},
      {"x --from 0", 2, "--from and --to are required"},
      {"x --from 0 --to 1 --ymin 2", 2, "--ymin and --ymax go together"},
      {"x --from 0 --to 1 --size 20x20", 2, "no room for a plot area"},
      {"x --from 0 --to 1 --size 440x70", 2, "no room for a plot area"},  // one row: no mapping
      {"x --from 0 --to 1 --size 0x5", 2, "--size takes WIDTHxHEIGHT, each from 1 to 8000"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.arguments + " -o " + file);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.text), std::string::npos) << c.arguments << "\n" << run.output;
  }
  std::remove(file.c_str());
}

// Without its face a picture is not drawn at all: no file, a reason, exit code 1; plot and
// track alike. Fontconfig is given a configuration that names no font folder.
TEST(CliPlot, APictureWithoutItsFaceIsAnError) {
  const std::string config = std::string(CURVIMO_TEST_OUTPUT) + "plot_no_fonts.conf";
  std::ofstream(config) << "<fontconfig></fontconfig>\n";
  const std::string file = TempPng("faceless");
  std::remove(file.c_str());
  for (const std::string command : {"plot 'sin(x)' --from 0 --to 1 -o ",
                                    "track zero brent 'x^2-p' --a 0 --b 3 --p 1:2:1 -o "}) {
    const testsupport::CommandRun run = testsupport::RunCommand(
        "FONTCONFIG_FILE=" + config + " LSAN_OPTIONS=print_suppressions=0 " +
        std::string(CURVIMO_CLI) + " " + command + file);
    EXPECT_EQ(run.exitCode, 1) << command << run.err;
    EXPECT_NE(run.err.find("cannot draw the picture's text: fontconfig finds no face of the "
                           "family DejaVu Sans Mono"),
              std::string::npos)
        << command << run.err;
    EXPECT_FALSE(std::ifstream(file).good()) << command;
  }
  std::remove(config.c_str());
}

bool IsGuiLibrary(const std::string& library) {
  for (const char* gui :
       {"libQt", "libX", "libxcb", "libxkb", "libEGL", "libGL", "libOpenGL", "libicu"}) {
    if (library.find(gui) != std::string::npos) return true;
  }
  return false;
}

// One program for every command, and none loads a GUI library: also the PNG pictures, whose text
// the drawing library renders itself. (SVG and PDF pictures load the export module, below.)
TEST(CliPlot, NoCommandLoadsGuiLibraries) {
  const std::string file = TempPng("libraries");
  const std::vector<std::string> commands = {
      "eval 'sin(x)/x' --x 0.5",
      "compile '2*x-sin(x)'",
      "format SCI9_2 1.5",
      "read real 1d3",
      "zero brent 'cos(x)-x' --a 0 --b 1",
      "integrate qag 'x*x' --a 0 --b 1",
      "eval 'x' --x",  // a usage error
      "sample 'sin(x)' --from 0 --to 1 --n 10",
      "plot 'ln(x)' --from -2 --to 2 -o " + file,
      "track zero brent 'x^2-p' --a 0 --b 3 --p 1:2:0.5",
      "track zero brent 'x^2-p' --a 0 --b 3 --p 1:2:0.5 -o " + file,
  };
  for (const std::string& command : commands) {
    const std::vector<std::string> libraries = clitest::LoadedLibraries(CURVIMO_CLI, command);
    ASSERT_FALSE(libraries.empty()) << "the loader reported nothing for " << command;
    std::string gui;
    for (const std::string& library : libraries) {
      if (IsGuiLibrary(library)) gui += " " + library;
    }
    EXPECT_EQ(gui, "") << command << " loads GUI libraries";
  }
  EXPECT_TRUE(std::ifstream(file).good()) << "the picture was drawn";
  std::remove(file.c_str());
}

// With every glyph cached a picture loads no font library at all, and is byte for byte the one
// drawn with FreeType: without any cache, and on the run that fills the cache.
TEST(CliPlot, WarmGlyphCacheDrawsTheSamePictureWithoutFreeType) {
  const std::filesystem::path folder = clitest::Folder();
  const std::string cached = "XDG_CACHE_HOME=" + (folder / "cache").string() + " " + CURVIMO_CLI;
  // A cache folder that cannot be made: every run renders.
  const std::string uncached = std::string("XDG_CACHE_HOME=/dev/null ") + CURVIMO_CLI;
  auto loads = [](const std::vector<std::string>& libraries, const char* name) {
    return std::any_of(libraries.begin(), libraries.end(), [name](const std::string& library) {
      return library.find(name) != std::string::npos;
    });
  };
  for (const std::string formula : {"x*sin(1/x)", "tan(x)"}) {
    SCOPED_TRACE(formula);
    std::filesystem::remove_all(folder / "cache");
    const std::string arguments = "plot '" + formula + "' --from -2 --to 2 -o ";
    const std::string none = (folder / "none.png").string();
    const std::string cold = (folder / "cold.png").string();
    const std::string warm = (folder / "warm.png").string();
    EXPECT_TRUE(loads(clitest::LoadedLibraries(uncached, arguments + none), "libfreetype"));
    EXPECT_TRUE(loads(clitest::LoadedLibraries(cached, arguments + cold), "libfreetype"));
    const std::vector<std::string> libraries = clitest::LoadedLibraries(cached, arguments + warm);
    ASSERT_FALSE(libraries.empty());
    EXPECT_FALSE(loads(libraries, "libfreetype"));
    EXPECT_FALSE(loads(libraries, "libfontconfig"));
    const std::string picture = clitest::Content(none);
    EXPECT_GT(picture.size(), 1000u);
    EXPECT_EQ(clitest::Content(cold), picture);
    EXPECT_EQ(clitest::Content(warm), picture);
  }
}

// SVG and PDF pictures are written by the export module, which the program loads for them
// alone; the same window and counts are printed as for the PNG.
TEST(CliPlot, WritesSvgAndPdfThroughTheExportModuleLoadedForThemOnly) {
  const std::string png = TempPng("tan");
  const CliRun pixels = RunCli("'tan(x)' --from -5 --to 5 -o " + png);
  ASSERT_EQ(pixels.exitCode, 0) << pixels.output;
  for (const std::string extension : {".svg", ".pdf"}) {
    const std::string file = std::string(CURVIMO_TEST_OUTPUT) + "plot_tan" + extension;
    std::remove(file.c_str());
    const std::string arguments = "plot 'tan(x)' --from -5 --to 5 -o " + file;
    const CliRun run = RunCli(arguments.substr(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, pixels.output) << extension;
    std::ifstream written(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(written)), {});
    EXPECT_EQ(bytes.rfind(extension == ".svg" ? "<?xml" : "%PDF-", 0), 0u) << extension;
    if (extension == ".svg") {
      EXPECT_NE(bytes.find(">tan(x)<"), std::string::npos);
    }
    bool module = false;
    for (const std::string& library : clitest::LoadedLibraries(CURVIMO_CLI, arguments)) {
      module = module || library.find("curvimo-vector-export.so") != std::string::npos;
    }
    EXPECT_TRUE(module) << extension;
  }
  for (const std::string& library :
       clitest::LoadedLibraries(CURVIMO_CLI, "plot 'tan(x)' --from -5 --to 5 -o " + png)) {
    EXPECT_EQ(library.find("curvimo-vector-export"), std::string::npos);
  }
}

// --derivative draws f' in blue over the picture, on its axes: where the blue pixels of sin(x)'s
// picture lie, cos(x)'s own red curve lies, drawn in the same window.
TEST(CliPlot, DerivativeLiesWhereItsOwnCurveDoes) {
  const platform::Colour blue{0, 0, 255}, red{255, 0, 0};
  const std::string file = TempPng("derivative"), cosine = TempPng("cosine");
  const CliRun run =
      RunCli("'sin(x)' --from -5 --to 5 --ymin -1.2 --ymax 1.2 --derivative -o " + file);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const CliRun own = RunCli("'cos(x)' --from -5 --to 5 --ymin -1.2 --ymax 1.2 -o " + cosine);
  ASSERT_EQ(own.exitCode, 0) << own.output;
  const auto picture = platform::LoadImageFile(file);
  const auto reference = platform::LoadImageFile(cosine);
  ASSERT_TRUE(picture.has_value() && reference.has_value());
  int bluePixels = 0, offCurve = 0;
  for (int x = 0; x < picture->Width(); ++x) {
    for (int y = 20; y < picture->Height(); ++y) {
      if (picture->PixelAt(x, y) != blue) continue;
      ++bluePixels;
      bool near = false;  // the cosine's pen is two pixels wide
      for (int dy = -2; dy <= 2; ++dy) {
        const int row = y + dy;
        near = near || (row >= 0 && row < reference->Height() && reference->PixelAt(x, row) == red);
      }
      offCurve += near ? 0 : 1;
    }
  }
  EXPECT_GT(bluePixels, 150) << "the dashed derivative";
  EXPECT_EQ(offCurve, 0);
  int blueInPlain = 0;
  for (int x = 0; x < reference->Width(); ++x) {
    for (int y = 0; y < reference->Height(); ++y) blueInPlain += reference->PixelAt(x, y) == blue;
  }
  EXPECT_EQ(blueInPlain, 0) << "no derivative without --derivative";
  std::remove(file.c_str());
  std::remove(cosine.c_str());
}

}  // namespace
