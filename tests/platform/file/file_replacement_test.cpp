// Files replaced through a temporary file: the target holds the old bytes or all the new ones,
// never a part, and no temporary file stays; devices are written directly.
#include "platform/file/file_replacement.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// ReplaceFile's answer in a child process that runs as the user nobody, for tests run as root.
std::string ReplaceAsNobody(const std::string& path, std::string_view bytes) {
  int channel[2];
  if (::pipe(channel) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    std::string failure = "cannot become nobody";
    if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0) {
      failure = platform::ReplaceFile(path, bytes);
    }
    const bool sent =
        ::write(channel[1], failure.data(), failure.size()) == static_cast<ssize_t>(failure.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(channel[1]);
  std::string failure;
  char piece[256];
  for (ssize_t n; (n = ::read(channel[0], piece, sizeof piece)) > 0;) failure.append(piece, n);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return failure;
}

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

// The temporary file's name must fit the folder's limit of 255 bytes as well as the target's.
TEST_F(FileReplacementTest, NamesUpToTheLongestAFolderTakesAreReplaced) {
  for (const std::size_t length : {1, 243, 255}) {
    const std::string path = Path(std::string(length, 'n'));
    { std::ofstream(path) << "earlier"; }
    EXPECT_EQ(platform::ReplaceFile(path, "bytes"), "") << length;
    EXPECT_EQ(Content(path), "bytes") << length;
    EXPECT_EQ(Entries(), std::vector<std::string>{std::string(length, 'n')}) << length;
    fs::remove(path);
  }
}

// As cp: a file the user may not write is not replaced, though the folder lets anyone rename
// over it. Root may write any file, so there the refusal is tried as nobody.
TEST_F(FileReplacementTest, AFileTheUserMayNotWriteIsRefused) {
  fs::permissions(folder_, fs::perms::all);
  const std::string path = Path("read-only.png");
  { std::ofstream(path) << "earlier"; }
  ::chmod(path.c_str(), 0444);
  const std::string failure =
      ::geteuid() == 0 ? ReplaceAsNobody(path, "new") : platform::ReplaceFile(path, "new");
  EXPECT_EQ(failure, "cannot write " + path + ": Permission denied");
  EXPECT_EQ(Content(path), "earlier");
  EXPECT_EQ(Entries(), std::vector<std::string>{"read-only.png"});
}

// The new file takes the old one's permission bits and, where the user may give it (root
// may), its owner and group.
TEST_F(FileReplacementTest, AReplacedFileKeepsItsModeAndOwner) {
  const std::string path = Path("shared.png");
  { std::ofstream(path) << "earlier"; }
  ::chmod(path.c_str(), 0444);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  }
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  EXPECT_EQ(platform::ReplaceFile(path, "new"), "");
  EXPECT_EQ(Content(path), "new");
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "a new file in its place";
  EXPECT_EQ(after.st_mode & 07777, 0444u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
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
