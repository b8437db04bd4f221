// The printed forms of curvimo-cli.
#include "output.h"

#include <stdio_ext.h>
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>

#include "interpreter/numeric_text.h"
#include "interpreter/status_table.h"

namespace cli {

namespace {

// The reason of WriteNow's last failure on standard output: a failure inside printf's own
// flushing leaves errno to whatever came after, so the end of the command may not learn it.
int standardOutputError = 0;

// A signal that ends the program while bytes go to a file may cut them where a page ends (the
// kernel stops between pages); it waits until they are written. Not for a pipe, whose reader may
// stop reading and so hold it back without end; a row to a pipe is one whole write.
class EndingSignalsHeld {
 public:
  explicit EndingSignalsHeld(std::FILE* to) {
    struct stat file {};
    held = ::fstat(fileno(to), &file) == 0 && S_ISREG(file.st_mode);
    if (!held) return;
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, &previous);
  }
  ~EndingSignalsHeld() {
    if (held) pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  bool held = false;
  sigset_t previous{};
};

}  // namespace

std::string RoundTrip(double value) {
  return interpreter::RoundTripText(value);
}

std::string StatusMessage(std::int32_t code) {
  return interpreter::StatusText(code, interpreter::undeclaredLetter);
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out.push_back(c);
    }
  }
  return out + "\"";
}

std::string JsonObject(const Members& members) {
  std::string object = "{";
  for (const auto& [name, value] : members) {
    if (object.size() > 1) object += ", ";
    object += JsonString(name) + ": " + value;
  }
  return object + "}";
}

std::string JsonArray(const std::vector<std::string>& items) {
  std::string array = "[";
  for (const std::string& item : items) {
    if (array.size() > 1) array += ", ";
    array += item;
  }
  return array + "]";
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  return quoted + "\"";
}

std::string Printable(std::string_view text) {
  std::string shown;
  const auto escape = [&shown](char c) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
    shown += escaped;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c1 = byte == 0xc2 && i + 1 < text.size() &&
                    (static_cast<unsigned char>(text[i + 1]) & 0xe0) == 0x80;
    if (c1) {
      escape(text[i]);
      escape(text[++i]);
    } else if (byte < 0x20 || byte == 0x7f) {
      escape(text[i]);
    } else {
      shown.push_back(text[i]);
    }
  }
  return shown;
}

int PrintRefusal(std::int32_t code, std::string_view statement, bool json) {
  const std::string status = std::to_string(code);
  const std::string line =
      json ? JsonObject({{"status", status}, {"message", JsonString(statement)}})
           : "status " + status + ": " + Printable(statement);
  std::fprintf(stderr, "%s\n", line.c_str());
  return 1;
}

int PrintFailure(std::string_view command, std::string_view why) {
  std::string line = "curvimo-cli";
  if (!command.empty()) line.append(" ").append(command);
  line.append(": ").append(Printable(why)).push_back('\n');
  std::fputs(line.c_str(), stderr);
  return 1;
}

bool WriteNow(std::FILE* to, std::string_view bytes) {
  const EndingSignalsHeld signalsHeld(to);
  if (std::fwrite(bytes.data(), 1, bytes.size(), to) == bytes.size() && std::fflush(to) == 0) {
    return std::ferror(to) == 0;
  }
  if (to == stdout) standardOutputError = errno;
  return false;
}

bool WriteBuffered(std::FILE* to, std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), to) == bytes.size() && std::ferror(to) == 0) {
    return true;
  }
  if (to == stdout) standardOutputError = errno;
  return false;
}

int FinishOutput(std::string_view command, int exitCode, bool json) {
  const int error = std::fflush(stdout) != 0 ? errno : standardOutputError;
  if (std::ferror(stdout) == 0) return exitCode;
  // Reported once; what could not be written is dropped, and a next command line run in this
  // process (the fuzzer's) starts clean.
  __fpurge(stdout);
  std::clearerr(stdout);
  standardOutputError = 0;
  std::string why = "cannot write standard output";
  if (error != 0) why.append(": ").append(std::strerror(error));
  if (json) return PrintRefusal(1, why, true);
  return PrintFailure(command, why);
}

}  // namespace cli
