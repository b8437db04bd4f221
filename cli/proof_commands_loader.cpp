// Loading the proof commands' module at run time, so that the other commands start without the
// ball arithmetic's libraries.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "proof_commands.h"

namespace cli {

namespace {

// The module's libraries look one another up before the program's: the ball arithmetic's refer to
// their own functions thousands of times, and each look-up would otherwise pass the program and
// its libraries first (a sixth of a small picture's instructions). Under a sanitizer every
// library must find its allocator first, so there the usual order stays.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kOwnLibrariesFirst = 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kOwnLibrariesFirst = 0;
#else
constexpr int kOwnLibrariesFirst = RTLD_DEEPBIND;
#endif
#else
constexpr int kOwnLibrariesFirst = RTLD_DEEPBIND;
#endif

// The folder of the running program, with its closing slash; empty with errno set when it
// cannot be read. Plain readlink: std::filesystem would add a dozen symbols to bind at every start.
std::string ProgramFolder() {
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
    if (length > 0) errno = ENAMETOOLONG;
    return {};
  }
  path.resize(static_cast<std::size_t>(length));
  path.resize(path.rfind('/') + 1);
  return path;
}

std::string Load() {
  const std::string folder = ProgramFolder();
  // A bare name would be looked for along the library path instead.
  if (folder.empty())
    return std::string("cannot find the program's folder: ") + std::strerror(errno);
  void* module = nullptr;
  std::string tried;
  // Beside the program in the build tree; in the module folder once installed.
  for (const char* place : {CURVIMO_PROOF_MODULE, CURVIMO_INSTALLED_PROOF_MODULE}) {
    module = dlopen((folder + place).c_str(), RTLD_NOW | RTLD_LOCAL | kOwnLibrariesFirst);
    if (module != nullptr) break;
    if (!tried.empty()) tried.append("; ");
    tried.append(dlerror());
  }
  if (module == nullptr) return "cannot load the proof commands' module: " + tried;
  const auto entry = reinterpret_cast<ProofCommandsEntry>(dlsym(module, kProofCommandsEntry));
  if (entry == nullptr) {
    return std::string("the proof commands' module has no entry ") + kProofCommandsEntry;
  }
  entry(Commands());
  // Left loaded: the table holds its code.
  return {};
}

}  // namespace

std::string LoadProofCommands() {
  static const std::string failure = Load();
  return failure;
}

}  // namespace cli
