// Replacing a file through a temporary file in the same folder, with plain descriptors.
#include "platform/file/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The temporary file being written, for the signal handler: its name is in place before it is
// armed, so that the handler never reads a name half copied.
std::array<char, PATH_MAX> pendingTemporary{};
volatile std::sig_atomic_t temporaryArmed = 0;

// Only async-signal-safe calls: the file goes, then the signal ends the program as it would have
// (delivered once this returns, being blocked while it runs).
extern "C" void RemoveTemporaryAndEnd(int signal) {
  const int error = errno;
  if (temporaryArmed != 0) ::unlink(pendingTemporary.data());
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  ::sigaction(signal, &byDefault, nullptr);
  ::raise(signal);
  errno = error;
}

// While it lives, SIGINT, SIGTERM and SIGHUP remove the armed temporary file before they end the
// program. A signal the program ignores or handles itself is left to it.
class TemporaryRemoval {
 public:
  TemporaryRemoval() {
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      if (::sigaction(kEndingSignals[i], nullptr, &previous_[i]) != 0) continue;
      if ((previous_[i].sa_flags & SA_SIGINFO) != 0 || previous_[i].sa_handler != SIG_DFL) continue;
      struct sigaction removal {};
      removal.sa_handler = RemoveTemporaryAndEnd;
      sigemptyset(&removal.sa_mask);
      for (const int other : kEndingSignals) sigaddset(&removal.sa_mask, other);
      installed_[i] = ::sigaction(kEndingSignals[i], &removal, nullptr) == 0;
    }
  }
  ~TemporaryRemoval() {
    temporaryArmed = 0;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      if (installed_[i]) ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
  }
  TemporaryRemoval(const TemporaryRemoval&) = delete;
  TemporaryRemoval& operator=(const TemporaryRemoval&) = delete;

  // The name the handler removes from now on (none when it does not fit).
  void Arm(const std::string& temporary) {
    temporaryArmed = 0;
    if (temporary.size() >= pendingTemporary.size()) return;
    std::memcpy(pendingTemporary.data(), temporary.c_str(), temporary.size() + 1);
    temporaryArmed = 1;
  }

 private:
  struct sigaction previous_[std::size(kEndingSignals)]{};
  bool installed_[std::size(kEndingSignals)] = {};
};

std::string Failure(const char* what, const std::string& path, int error) {
  return std::string("cannot ") + what + " " + path + ": " + std::strerror(error);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Close reports late write errors (NFS, quotas) as well; false with errno set.
bool CloseChecked(int fd) {
  return ::close(fd) == 0 || errno == EINTR;
}

std::string WriteDirectly(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return Failure("open", path, errno);
  if (!WriteAll(fd, bytes)) {
    const int error = errno;
    ::close(fd);
    return Failure("write", path, error);
  }
  if (!CloseChecked(fd)) return Failure("write", path, errno);
  return {};
}

// The file a symbolic link finally names; the path itself for anything else (a dangling link
// too: the rename then puts a file where the link was).
std::string ResolvedTarget(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

// The replaced file's owner and group where the user may give them: root any, others at most a
// group they belong to. Otherwise the new file is the user's, as any new file is.
bool KeepOwner(int fd, const struct stat& existing) {
  return ::fchown(fd, existing.st_uid, existing.st_gid) == 0 ||
         ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) == 0;
}

// A fresh hidden name beside `target`, created exclusively and armed for removal by a signal;
// -1 with errno when none can be. The name is short whatever the target's, which may itself be
// as long as a folder allows.
int CreateTemporary(const std::string& target, TemporaryRemoval& removal, std::string& temporary) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + ".curvimo-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter++) + ".tmp";
    removal.Arm(temporary);
    // 0666 lets the umask decide, as for any new file.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view bytes) {
  if (path.empty()) return Failure("write", "an empty file name", ENOENT);
  const std::string target = ResolvedTarget(path);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return Failure("write", path, EISDIR);
  if (exists && !S_ISREG(existing.st_mode)) return WriteDirectly(path, bytes);
  // As cp: the folder may let the rename replace a file that its user may not write.
  if (exists && ::access(target.c_str(), W_OK) != 0) return Failure("write", path, errno);

  TemporaryRemoval removal;
  std::string temporary;
  const int fd = CreateTemporary(target, removal, temporary);
  if (fd < 0) return Failure("write", path, errno);
  const auto abandon = [&](const char* what, int error) {
    ::unlink(temporary.c_str());
    return Failure(what, path, error);
  };
  // Before the mode, since a change of owner clears the set-id bits.
  if (exists) KeepOwner(fd, existing);
  if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
    const int error = errno;
    ::close(fd);
    return abandon("keep the permissions of", error);
  }
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return abandon("write", error);
  }
  if (!CloseChecked(fd)) return abandon("write", errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return abandon("replace", errno);
  return {};
}

bool AppendWhole(int fd, std::string_view bytes) {
  const off_t end = ::lseek(fd, 0, SEEK_END);
  if (end < 0) return false;
  if (WriteAll(fd, bytes)) return true;
  // Cut back; the write's reason is the one worth telling, even when the cut fails too.
  const int error = errno;
  if (::ftruncate(fd, end) == 0) ::lseek(fd, end, SEEK_SET);
  errno = error;
  return false;
}

}  // namespace platform
