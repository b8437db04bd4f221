// Entry point of the GUI tests: runs GoogleTest inside a QApplication on the offscreen platform.
#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

// Read by AddressSanitizer at start-up (unused otherwise): Qt keeps font and platform caches
// until the process ends, which leak checking would report on every GUI test.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

int main(int argc, char** argv) {
  // The tests drive real widgets without a display unless the caller chose a platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The toolkit's own settings (the file dialog's history) go beside the test, not into the
  // user's home.
  const std::filesystem::path config =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "toolkit-config";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
