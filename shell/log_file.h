// The log file "kvel.log": opened at start-up without losing what it held, rewritten from its
// beginning by the first line written unless another instance holds it, and absent, with one
// word to the user, when it cannot be opened or written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

class LogFile {
 public:
  LogFile() = default;
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();

  // Opens (creating when missing) `path`, a regular file, for writing; the earlier content stays
  // until the first line is written. On failure says so once on stderr and returns false: the
  // program goes on and every line written is dropped. A FIFO or a device is refused at once.
  bool Open(const std::string& path);

  // Writes one line (a newline is added). The first line after Open replaces the earlier content
  // as a new file renamed over the old one, so a failure leaves that content whole, unless
  // another instance holds the file: then every line goes to its end. Lines are appended whole or
  // not at all, in one write each. A failure is told once on stderr.
  void WriteLine(std::string_view line);

  // The first failure, once, for the user to be told where they look; nothing after that.
  std::optional<std::string> TakeFailureToTell();

  bool IsOpen() const { return fd_ >= 0; }
  void Close();

 private:
  bool StartWithFirstLine(const std::string& text);
  bool AppendLine(const std::string& text);
  void Fail(const std::string& message);

  int fd_ = -1;
  std::string path_;          // absolute, so the first line finds the file opened at start-up
  bool written_ = false;      // a line is in the file since Open
  bool writeFailed_ = false;  // reported once; later failures stay quiet
  std::string failure_;       // what the first failure said
  bool failureTold_ = false;  // TakeFailureToTell gave it
};

// The program's one log file.
extern LogFile logFile;

}  // namespace shell
