// Writing the log file with plain descriptors, so that opening never truncates it.
#include "shell/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file/file_replacement.h"

namespace shell {

LogFile logFile;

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
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  written_ = false;
  writeFailed_ = false;
  if (fd_ < 0) {
    std::fprintf(stderr, "curvimo: cannot open the log file %s (%s); its messages are dropped\n",
                 path.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

// The new file takes the place of the one opened at start-up; later lines go to its end.
bool LogFile::ReplaceWithFirstLine(const std::string& text) {
  const std::string failure = platform::ReplaceFile(path_, text);
  if (!failure.empty()) {
    if (!writeFailed_) std::fprintf(stderr, "curvimo: the log file: %s\n", failure.c_str());
    writeFailed_ = true;
    return false;
  }
  const int appending = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  const int error = errno;
  ::close(fd_);
  fd_ = appending;
  if (fd_ < 0 && !writeFailed_) {
    std::fprintf(stderr, "curvimo: cannot reopen the log file (%s)\n", std::strerror(error));
    writeFailed_ = true;
  }
  return fd_ >= 0;
}

void LogFile::WriteLine(std::string_view line) {
  if (fd_ < 0) return;
  std::string text(line);
  text += '\n';
  if (!written_) {
    // Until the first line is in place the file keeps what it held; the next line tries again.
    written_ = ReplaceWithFirstLine(text);
    return;
  }
  if (!platform::AppendWhole(fd_, text) && !writeFailed_) {
    writeFailed_ = true;
    std::fprintf(stderr, "curvimo: cannot write the log file (%s)\n", std::strerror(errno));
  }
}

void LogFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace shell
