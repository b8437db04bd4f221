// Files replaced through a temporary file: the target holds the old bytes or all the new ones,
// never a part, and no temporary file stays; devices are written directly.
#include "platform/file/file_replacement.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs ReplaceFile and AppendWhole on real files, pipes and devices and checks the bytes and
// directory entries they leave. ReplaceFile reports success as an empty string and failure as a
// message, while AppendWhole returns false and leaves the cause in errno. Each test works in its
// own folder, so listing that folder reveals any temporary file left behind. Write failures are
// provoked by FileSizeLimit, which acts on the whole process and is therefore kept to small
// scopes.
class FileReplacementTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test and emptied first, so remains of an interrupted
    // run cannot appear in Entries.
    folder_ = fs::path(CURVIMO_TEST_OUTPUT) /
              testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  // Binary mode keeps zero bytes and line ends as they are; a file that cannot be opened reads as
  // empty.
  static std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted for comparison with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

// Writes beyond `bytes` fail with EFBIG while it lives, as on a disk that is full.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // The signal has to be ignored before the limit applies: by default SIGXFSZ ends the process,
    // and only when it is ignored does the write return EFBIG.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    // Only the soft limit is lowered; with the hard limit unchanged, the destructor can raise it
    // again without privileges.
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  // Undone in reverse order, so the limit is never in force with the previous handler back in
  // place.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST_F(FileReplacementTest, NewAndReplacedFilesHoldExactlyTheBytes) {
  const std::string path = Path("picture.png");
  // The length is given because the text holds a zero byte, at which a plain literal would end: 3
  // + 1 + 5 = 9.
  EXPECT_EQ(platform::ReplaceFile(path, std::string("new\0bytes", 9)), "");
  EXPECT_EQ(Content(path), std::string("new\0bytes", 9));

  { std::ofstream(path) << "a longer earlier content than the new one"; }
  ::chmod(path.c_str(), 0640);
  // Shorter than the earlier content, so a leftover tail would be noticed.
  EXPECT_EQ(platform::ReplaceFile(path, "short"), "");
  EXPECT_EQ(Content(path), "short");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u) << "a replaced file keeps its permissions";

  // A link stays a link; the file it names gets the bytes.
  fs::create_symlink("picture.png", Path("link.png"));
  EXPECT_EQ(platform::ReplaceFile(Path("link.png"), "through the link"), "");
  EXPECT_TRUE(fs::is_symlink(Path("link.png")));
  EXPECT_EQ(Content(path), "through the link");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"link.png", "picture.png"}));
}

TEST_F(FileReplacementTest, FailuresLeaveTheTargetAsItWasAndNoTemporaryFile) {
  const std::string kept = Path("kept.png");
  { std::ofstream(kept) << "earlier"; }
  { std::ofstream(Path("plain")) << "a file, not a folder"; }
  fs::create_directories(Path("folder"));
  struct Case {
    std::string path;
    std::string failureStart;
  };
  const std::vector<Case> cases = {
      {"/dev/full", "cannot write /dev/full: No space left on device"},
      {Path("missing/x.png"), "cannot write " + Path("missing/x.png") + ": No such file"},
      {Path("plain/x.png"), "cannot write " + Path("plain/x.png") + ": Not a directory"},
      {Path("folder"), "cannot write " + Path("folder") + ": Is a directory"},
      {"", "cannot write an empty file name"},
  };
  for (const Case& c : cases) {
    const std::string failure = platform::ReplaceFile(c.path, "bytes");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(failure.rfind(c.failureStart, 0), 0u) << c.path << ": " << failure;
  }
  {
    const FileSizeLimit limit(100);
    const std::string failure = platform::ReplaceFile(kept, std::string(1000, 'x'));
    EXPECT_NE(failure.find("File too large"), std::string::npos) << failure;
  }
  EXPECT_EQ(Content(kept), "earlier");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "kept.png", "plain"}));
}

// A pipe stands in for /dev/stdout: it cannot be renamed over, only written.
TEST_F(FileReplacementTest, PipesAndDevicesAreWrittenDirectly) {
  const std::string pipe = Path("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // The reader comes first, since opening a pipe for writing normally waits for one; O_NONBLOCK
  // lets this open return before there is a writer.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(platform::ReplaceFile(pipe, "through the pipe"), "");
  char received[32] = {};
  EXPECT_EQ(::read(reader, received, sizeof received), 16);
  EXPECT_STREQ(received, "through the pipe");
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(pipe)) << "the pipe is still there";
  EXPECT_EQ(Entries(), std::vector<std::string>{"pipe"});
}

TEST_F(FileReplacementTest, AppendsAreWholeOrCutBack) {
  const std::string path = Path("log");
  { std::ofstream(path) << "line 1\n"; }
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(platform::AppendWhole(fd, "line 2\n"));
  {
    // The file holds 14 bytes, so 6 of the 30 in the next line still fit before writing fails.
    // Those 6 have to be removed again.
    const FileSizeLimit limit(20);
    EXPECT_FALSE(platform::AppendWhole(fd, "a line too long for the limit\n"));
    // The cause has to survive the cutting back that follows the failed write.
    EXPECT_EQ(errno, EFBIG);
  }
  EXPECT_TRUE(platform::AppendWhole(fd, "line 3\n"));
  ::close(fd);
  EXPECT_EQ(Content(path), "line 1\nline 2\nline 3\n");
}

}  // namespace
