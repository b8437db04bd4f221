// Writing the log file with plain descriptors, so that opening never truncates it, and with
// advisory locks, so that instances in one folder never lose each other's lines.
#include "shell/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/file/file_replacement.h"

namespace shell {

LogFile logFile;

namespace {

// Locks of the open file itself (not of the process), so that a refused upgrade keeps the lock
// held, and two instances, or two opens in one process, see each other.
bool Lock(int fd, short type, bool wait) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0;
}

// The file at `path`, opened for appending without waiting on a FIFO or a device, and held by
// this instance (a shared lock, which wants the file open for reading too), or -1 with `why`
// set. What is not a regular file is refused.
int OpenHeld(const std::string& path, std::string& why) {
  for (;;) {
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
      why = std::strerror(errno);
      return -1;
    }
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      why = "not a regular file";
      ::close(fd);
      return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Lock(fd, F_RDLCK, true);
    // Another instance may have put a new file in its place while this one waited for the lock.
    struct stat named {};
    if (::stat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino &&
        named.st_dev == held.st_dev) {
      return fd;
    }
    ::close(fd);
  }
}

// A new file holding `text` renamed over `path`, locked for writing from before it is seen
// there, so that no other instance can start it anew before this one holds it; returned held
// for reading (shared), ready for appending. -1 with `why` set, and `path` untouched, on failure.
int ReplaceHeld(const std::string& path, const std::string& text, mode_t mode, std::string& why) {
  std::string name = path + ".XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  const auto fail = [&] {
    why = std::strerror(errno);
    ::unlink(name.c_str());
    ::close(fd);
    return -1;
  };
  if (::fcntl(fd, F_SETFD, FD_CLOEXEC) != 0 || ::fcntl(fd, F_SETFL, O_APPEND) != 0 ||
      ::fchmod(fd, mode) != 0 || !Lock(fd, F_WRLCK, false) || !platform::AppendWhole(fd, text) ||
      ::fsync(fd) != 0 || ::rename(name.c_str(), path.c_str()) != 0) {
    return fail();
  }
  Lock(fd, F_RDLCK, true);
  return fd;
}

}  // namespace

LogFile::~LogFile() {
  Close();
}

bool LogFile::Open(const std::string& path) {
  Close();
  path_ = path;
  if (!path.empty() && path[0] != '/') {
    char folder[4096];
    if (::getcwd(folder, sizeof folder) != nullptr) path_ = std::string(folder) + "/" + path;
  }
  written_ = false;
  writeFailed_ = false;
  failure_.clear();
  failureTold_ = false;
  std::string why;
  fd_ = OpenHeld(path_, why);
  if (fd_ < 0) {
    Fail("cannot open the log file " + path + " (" + why + "); its messages are dropped");
    return false;
  }
  return true;
}

void LogFile::Fail(const std::string& message) {
  if (writeFailed_) return;
  writeFailed_ = true;
  failure_ = message;
  std::fprintf(stderr, "curvimo: %s\n", message.c_str());
}

// Alone with the file, the first line becomes a new file renamed over the old one, so a failure
// leaves that content whole; another instance holding it keeps it, and the line goes to its end.
bool LogFile::StartWithFirstLine(const std::string& text) {
  if (!Lock(fd_, F_WRLCK, false)) return AppendLine(text);
  struct stat held {};
  const mode_t mode = ::fstat(fd_, &held) == 0 ? held.st_mode & 07777 : 0644;
  std::string why;
  const int replaced = ReplaceHeld(path_, text, mode, why);
  if (replaced < 0) {
    Lock(fd_, F_RDLCK, true);
    Fail("the log file: " + why);
    return false;
  }
  // The new file is held before the old one is let go, so an instance waiting on the old one
  // finds the new one.
  ::close(fd_);
  fd_ = replaced;
  return true;
}

bool LogFile::AppendLine(const std::string& text) {
  // One write for the whole line: appended lines of instances never interleave.
  if (platform::AppendWhole(fd_, text)) return true;
  Fail(std::string("cannot write the log file (") + std::strerror(errno) + ")");
  return false;
}

void LogFile::WriteLine(std::string_view line) {
  if (fd_ < 0) return;
  std::string text(line);
  text += '\n';
  if (!written_) {
    // Until the first line is in place the file keeps what it held; the next line tries again.
    written_ = StartWithFirstLine(text);
    return;
  }
  AppendLine(text);
}

std::optional<std::string> LogFile::TakeFailureToTell() {
  if (failure_.empty() || failureTold_) return std::nullopt;
  failureTold_ = true;
  return failure_;
}

void LogFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace shell
