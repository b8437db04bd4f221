// Finding the vector export module at run time, so that only a command that writes SVG or PDF
// loads the toolkit's libraries.
#include "platform/draw/vector_output.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>

namespace platform {

namespace {

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         std::equal(
             end.begin(), end.end(), text.end() - std::ptrdiff_t(end.size()),
             [](char wanted, char given) { return std::tolower((unsigned char)given) == wanted; });
}

std::string ProgramFolder() {
  std::array<char, PATH_MAX> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  std::string program(path.data(), std::size_t(length));
  return program.substr(0, program.rfind('/') + 1);
}

}  // namespace

std::optional<VectorFormat> VectorFormatOf(std::string_view path) {
  if (EndsWithNoCase(path, ".svg")) return VectorFormat::Svg;
  if (EndsWithNoCase(path, ".pdf")) return VectorFormat::Pdf;
  return std::nullopt;
}

std::string SaveVectorPictureThroughModule(const DrawingRecord& record, const std::string& path,
                                           VectorFormat format, std::string_view title) {
  const std::string folder = ProgramFolder();
  void* module = nullptr;
  std::string tried;
  // Beside the program in the build tree; in the library folder once installed.
  for (const std::string& place :
       {folder + CURVIMO_VECTOR_MODULE, folder + CURVIMO_INSTALLED_VECTOR_MODULE}) {
    module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module != nullptr) break;
    if (!tried.empty()) tried.append("; ");
    tried.append(dlerror());
  }
  if (module == nullptr) return "cannot load the vector export module: " + tried;
  const auto entry = reinterpret_cast<VectorModuleEntry>(dlsym(module, kVectorModuleEntry));
  if (entry == nullptr)
    return "the vector export module has no entry " + std::string(kVectorModuleEntry);
  std::string failure;
  entry(record, path, format, title, failure);
  // Left loaded: the toolkit it brought cannot be unloaded safely.
  return failure;
}

}  // namespace platform
