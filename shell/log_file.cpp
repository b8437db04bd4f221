// Writing the log file with plain descriptors, so that opening never truncates it.
#include "shell/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace shell {

LogFile logFile;

LogFile::~LogFile() {
  Close();
}

bool LogFile::Open(const std::string& path) {
  Close();
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  written_ = false;
  writeFailed_ = false;
  if (fd_ < 0) {
    std::fprintf(stderr, "curvimo: cannot open the log file %s (%s); its messages are dropped\n",
                 path.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

namespace {

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void LogFile::WriteLine(std::string_view line) {
  if (fd_ < 0) return;
  bool ok = true;
  if (!written_) {
    // The file then holds only what this run writes.
    ok = ::ftruncate(fd_, 0) == 0 && ::lseek(fd_, 0, SEEK_SET) == 0;
    written_ = true;
  }
  std::string text(line);
  text += '\n';
  ok = ok && WriteAll(fd_, text.data(), text.size());
  if (!ok && !writeFailed_) {
    writeFailed_ = true;
    std::fprintf(stderr, "curvimo: cannot write the log file (%s)\n", std::strerror(errno));
  }
}

void LogFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace shell
