// The German locale of the locale tests: localedef into a folder of this process's own.
#include "german_locale.h"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "command_run.h"

namespace testsupport {
namespace {

// Made once a process in a folder of its own (parallel test processes each have theirs), which
// goes when the process ends.
struct MadeLocale {
  std::filesystem::path folder;
  std::string failure;  // empty when the locale is ready

  explicit MadeLocale(const std::string& parent);
  ~MadeLocale() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

MadeLocale::MadeLocale(const std::string& parent)
    : folder(std::filesystem::path(parent) / ("locale-" + std::to_string(getpid()))) {
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  if (!std::filesystem::create_directories(folder, error)) {
    failure = "cannot make the folder " + folder.string() + ": " + error.message();
    return;
  }
  const std::string target = (folder / kGermanLocale).string();
  // Exit code 1 is localedef's "written, with warnings"; whether it loads decides below.
  const CommandRun run = RunCommand("localedef -i de_DE -f UTF-8 '" + target + "' 2>&1");
  const std::string hint = "; scripts/setup.sh installs the locales package (localedef, de_DE)";
  if (run.exitCode != 0 && run.exitCode != 1) {
    failure = "localedef could not make " + target + " (exit " + std::to_string(run.exitCode) +
              "): " + run.out + run.err + hint;
    return;
  }
  setenv("LOCPATH", folder.c_str(), 1);
  // Tried with setlocale, not newlocale: glibc's newlocale leaks its copy of LOCPATH.
  if (std::setlocale(LC_ALL, kGermanLocale) == nullptr) {
    failure = std::string(kGermanLocale) + " does not load from " + folder.string() +
              " after localedef said: " + run.out + hint;
    return;
  }
  const std::string point = std::localeconv()->decimal_point;
  std::setlocale(LC_ALL, "C");
  if (point != ",") failure = "the made locale's decimal point is '" + point + "', not ','";
}

}  // namespace

::testing::AssertionResult MakeGermanLocale(const std::string& folder) {
  static const MadeLocale made(folder);
  if (!made.failure.empty()) return ::testing::AssertionFailure() << made.failure;
  return ::testing::AssertionSuccess();
}

GermanLocaleScope::GermanLocaleScope() {
  if (std::setlocale(LC_ALL, kGermanLocale) == nullptr) {
    ADD_FAILURE() << "setlocale(LC_ALL, \"" << kGermanLocale << "\") failed: call "
                  << "MakeGermanLocale first";
  }
}

GermanLocaleScope::~GermanLocaleScope() {
  std::setlocale(LC_ALL, "C");
}

}  // namespace testsupport
