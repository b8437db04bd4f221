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
#include <sys/wait.h>
#include <optional>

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

// Two instances in one folder: neither replaces the file the other holds, so every line of
// both is in the one file, each whole. The first instance alone still starts the file anew.
TEST_F(LogFileTest, TwoInstancesKeepEveryLineOfBoth) {
  Seed("an earlier run\n");
  shell::LogFile first, second;
  ASSERT_TRUE(first.Open(path_));
  ASSERT_TRUE(second.Open(path_));
  struct stat before {};
  ASSERT_EQ(::stat(path_.c_str(), &before), 0);
  first.WriteLine("first 1");
  second.WriteLine("second 1");
  first.WriteLine("first 2");
  second.WriteLine("second 2");
  EXPECT_EQ(Content(), "an earlier run\nfirst 1\nsecond 1\nfirst 2\nsecond 2\n");
  struct stat after {};
  ASSERT_EQ(::stat(path_.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file both hold was not replaced";
  EXPECT_FALSE(first.TakeFailureToTell());

  // Once the second has gone, a new run of the first starts the file anew.
  second.Close();
  ASSERT_TRUE(first.Open(path_));
  first.WriteLine("a new run");
  EXPECT_EQ(Content(), "a new run\n");
}

// Many lines from two processes at once: whole lines, none lost. Both hold the file before
// either writes (a slow start of the child would otherwise make it a new run after the first).
TEST_F(LogFileTest, TwoProcessesWritingAtOnceLeaveWholeLines) {
  constexpr int kLines = 2000;
  const auto writeLines = [&](shell::LogFile& log, char who) {
    for (int i = 0; i < kLines; ++i) {
      std::string line(1, who);
      line.append(std::to_string(i)).append(40, who);
      log.WriteLine(line);
    }
  };
  shell::LogFile first;
  ASSERT_TRUE(first.Open(path_));
  int opened[2], written[2];
  ASSERT_EQ(::pipe(opened), 0);
  ASSERT_EQ(::pipe(written), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    shell::LogFile second;
    const bool ok = second.Open(path_);
    const char byte = ok ? 1 : 0;
    if (::write(opened[1], &byte, 1) != 1 || !ok) ::_exit(1);
    writeLines(second, 'b');
    // Held until the parent has written too: an instance alone with the file at its first
    // line starts it anew, which is right for a later run but not what this test is about.
    char done = 0;
    if (::read(written[0], &done, 1) != 1) ::_exit(1);
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(opened[0], &byte, 1), 1);
  ::close(opened[0]);
  ::close(opened[1]);
  writeLines(first, 'a');
  ASSERT_EQ(::write(written[1], &byte, 1), 1);
  ::close(written[0]);
  ::close(written[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::istringstream lines(Content());
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    ASSERT_GE(line.size(), 42u) << line;
    const char who = line[0];
    EXPECT_EQ(line.substr(line.size() - 40), std::string(40, who)) << line;
  }
  // Whichever started the file anew did so before the other held it: no line is lost.
  EXPECT_EQ(count, 2 * kLines);
}

// A FIFO (or a device) where the log file should be neither blocks the start nor takes lines.
TEST_F(LogFileTest, AFifoIsRefusedAtOnceAndToldOnce) {
  ASSERT_EQ(::mkfifo(path_.c_str(), 0644), 0);
  shell::LogFile log;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(log.Open(path_));  // would block for a reader without O_NONBLOCK
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
  const std::optional<std::string> told = log.TakeFailureToTell();
  ASSERT_TRUE(told);
  EXPECT_NE(told->find("kvel.log"), std::string::npos);
  EXPECT_FALSE(log.TakeFailureToTell()) << "told once";
}

}  // namespace
