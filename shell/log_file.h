// The log file "kvel.log": opened at start-up without losing what it held, rewritten from its
// beginning by the first line written, and silently absent when it cannot be opened.
#pragma once

#include <string>
#include <string_view>

namespace shell {

class LogFile {
 public:
  LogFile() = default;
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();

  // Opens (creating when missing) `path` for writing at its beginning; the earlier content stays
  // until the first line is written. On failure says so once on stderr and returns false: the
  // program goes on and every line written is dropped.
  bool Open(const std::string& path);

  // Writes one line (a newline is added). The first line after Open replaces the earlier content
  // as a new file renamed over the old one, so a failure leaves that content whole; later lines
  // are appended whole or not at all. A failure is told once on stderr.
  void WriteLine(std::string_view line);

  bool IsOpen() const { return fd_ >= 0; }
  void Close();

 private:
  bool ReplaceWithFirstLine(const std::string& text);

  int fd_ = -1;
  std::string path_;          // absolute, so the first line finds the file opened at start-up
  bool written_ = false;      // a line is in the file since Open
  bool writeFailed_ = false;  // reported once; later failures stay quiet
};

// The program's one log file.
extern LogFile logFile;

}  // namespace shell
