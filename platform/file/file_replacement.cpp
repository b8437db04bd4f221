// Replacing a file through a temporary file in the same folder, with plain descriptors.
#include "platform/file/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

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

// A fresh hidden name beside `target`, created exclusively; -1 with errno when none can be.
int CreateTemporary(const std::string& target, std::string& temporary) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + "." + name + "." + std::to_string(::getpid()) + "-" +
                std::to_string(counter++) + ".tmp";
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
  if (exists && !S_ISREG(existing.st_mode)) return WriteDirectly(target, bytes);

  std::string temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) return Failure("write", path, errno);
  const auto abandon = [&](const char* what, int error) {
    ::unlink(temporary.c_str());
    return Failure(what, path, error);
  };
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
