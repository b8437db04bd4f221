// The log file keeps its old content until the first line, then holds only this run's lines;
// a log file that cannot be opened drops lines without failing.
#include "shell/log_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class LogFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("curvimo-log-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "kvel.log").string();
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  std::string Content() const {
    std::ifstream in(path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Seed(const std::string& text) const { std::ofstream(path_) << text; }

  fs::path dir_;
  std::string path_;
};

TEST_F(LogFileTest, CreatedEmptyWhenMissing) {
  shell::LogFile log;
  ASSERT_TRUE(log.Open(path_));
  EXPECT_TRUE(fs::exists(path_));
  log.Close();
  EXPECT_EQ(Content(), "");
}

TEST_F(LogFileTest, KeepsEarlierContentWhenNothingIsWritten) {
  Seed("an earlier run\nwrote this\n");
  {
    shell::LogFile log;
    ASSERT_TRUE(log.Open(path_));
  }
  EXPECT_EQ(Content(), "an earlier run\nwrote this\n");
}

TEST_F(LogFileTest, FirstLineStartsTheFileAndTheFileEndsAfterTheLast) {
  Seed("a long earlier content that is longer than what follows\nsecond line\n");
  shell::LogFile log;
  ASSERT_TRUE(log.Open(path_));
  log.WriteLine("*** FATAL ERROR 1 from DZBREN.");
  log.WriteLine("second");
  EXPECT_EQ(Content(), "*** FATAL ERROR 1 from DZBREN.\nsecond\n");
  log.Close();
  EXPECT_EQ(Content(), "*** FATAL ERROR 1 from DZBREN.\nsecond\n");
}

TEST_F(LogFileTest, ReopeningStartsOverAtTheBeginning) {
  shell::LogFile log;
  ASSERT_TRUE(log.Open(path_));
  log.WriteLine("first run");
  ASSERT_TRUE(log.Open(path_));
  log.WriteLine("two");
  EXPECT_EQ(Content(), "two\n");
}

TEST_F(LogFileTest, UnopenableFileIsReportedOnceAndLinesAreDropped) {
  if (::geteuid() == 0) {
    // Root writes into read-only folders; a folder where the file would go stands in.
    fs::create_directories(path_);
  } else {
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  }
  shell::LogFile log;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(log.Open(path_));
  log.WriteLine("dropped");
  log.WriteLine("dropped too");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(log.IsOpen());
  EXPECT_NE(err.find("kvel.log"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line only: " << err;
}

// A disk that is full stands in as a file-size limit: the line that does not fit is not in the
// file, and what the file held before stays whole.
TEST_F(LogFileTest, LinesThatDoNotFitLeaveWholeContent) {
  Seed("an earlier run\n");
  const auto limited = [](rlim_t bytes, const auto& write) {
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = bytes;
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    write();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, handler);
  };
  shell::LogFile log;
  ASSERT_TRUE(log.Open(path_));
  testing::internal::CaptureStderr();
  // The captured stderr is a file too: the limit leaves room for the message.
  const std::string tooLong(500, '*');
  limited(400, [&] { log.WriteLine(tooLong); });
  EXPECT_EQ(Content(), "an earlier run\n") << "the first line replaces the file or nothing";
  log.WriteLine("first");
  log.WriteLine("second");
  limited(400, [&] { log.WriteLine(tooLong); });
  log.WriteLine("third");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Content(), "first\nsecond\nthird\n");
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line only: " << err;
  EXPECT_NE(err.find("File too large"), std::string::npos) << err;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"kvel.log"}) << "no temporary file left";
}

}  // namespace
