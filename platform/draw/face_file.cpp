// The face lookup through fontconfig, and the cache of its answer keyed by what fontconfig read.
#include "platform/draw/face_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "platform/draw/font_libraries.h"

namespace platform {
namespace {

constexpr char kCacheHeader[] = "curvimo face cache 1";

// The variables that change which configuration fontconfig loads or how it matches.
constexpr const char* kEnvironment[] = {"FONTCONFIG_FILE",
                                        "FONTCONFIG_PATH",
                                        "FONTCONFIG_SYSROOT",
                                        "HOME",
                                        "XDG_CONFIG_HOME",
                                        "XDG_DATA_HOME",
                                        "FC_LANG",
                                        "LC_ALL",
                                        "LC_CTYPE",
                                        "LANG"};

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string("\x01") : std::string(value);  // \x01: unset
}

std::string Folder(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The user's configuration that the system's configuration includes when it exists: fontconfig
// lists only the files it read, so these are watched for appearing.
std::vector<std::string> UserConfigurationPlaces() {
  std::vector<std::string> places;
  const char* home = std::getenv("HOME");
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string configHome = config != nullptr && *config != '\0' ? std::string(config) : "";
  if (configHome.empty() && home != nullptr) configHome = std::string(home) + "/.config";
  if (!configHome.empty()) {
    places.push_back(configHome + "/fontconfig");
    places.push_back(configHome + "/fontconfig/fonts.conf");
    places.push_back(configHome + "/fontconfig/conf.d");
  }
  if (home != nullptr) {
    places.push_back(std::string(home) + "/.fonts.conf");
    places.push_back(std::string(home) + "/.fonts.conf.d");
  }
  return places;
}

// The cache's lines for the query and the environment: they must match the file's exactly.
std::vector<std::string> KeyLines(const char* family, const char* style) {
  std::vector<std::string> lines{kCacheHeader, std::string("query\t") + family + "\t" + style};
  for (const char* name : kEnvironment)
    lines.push_back(std::string("env\t") + name + "\t" + Variable(name));
  return lines;
}

// The cached answer when every line still holds.
bool ReadCache(const std::string& cacheFile, const std::vector<std::string>& key, FaceFile& face) {
  std::ifstream in(cacheFile);
  if (!in) return false;
  std::string line;
  for (const std::string& expected : key) {
    if (!std::getline(in, line) || line != expected) return false;
  }
  bool answered = false;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind, value, path;
    if (!std::getline(fields, kind, '\t') || !std::getline(fields, value, '\t') ||
        !std::getline(fields, path)) {
      return false;
    }
    if (kind == "watch") {
      if (FileStamp(path) != value) return false;
    } else if (kind == "face") {
      face.path = path;
      face.index = std::atoi(value.c_str());
      answered = true;
    } else {
      return false;
    }
  }
  return answered && !in.bad();
}

// Written whole beside the cache and renamed over it, so a reader never sees half a file. A
// cache that cannot be written is no error: the next program asks fontconfig again.
void WriteCache(const std::string& cacheFile, const std::vector<std::string>& key,
                const std::set<std::string>& watched, const FaceFile& face) {
  // The folders made before the stamps: the cache may lie in a watched one.
  MakeFoldersOf(cacheFile);
  std::string text;
  for (const std::string& line : key) text.append(line).append("\n");
  for (const std::string& path : watched) {
    if (path.find_first_of("\t\n") != std::string::npos) return;
    text.append("watch\t").append(FileStamp(path)).append("\t").append(path).append("\n");
  }
  if (face.path.find('\n') != std::string::npos) return;
  text.append("face\t").append(std::to_string(face.index)).append("\t").append(face.path);
  text.append("\n");
  WriteWhole(cacheFile, text);
}

void AddAll(const FontconfigFunctions& fc, FcStrList* list, std::set<std::string>& to,
            bool withFolders) {
  if (list == nullptr) return;
  while (FcChar8* entry = fc.strListNext(list)) {
    const std::string path(reinterpret_cast<const char*>(entry));
    to.insert(path);
    if (withFolders) to.insert(Folder(path));
  }
  fc.strListDone(list);
}

// Fontconfig's answer, and the paths whose state it depended on. Fontconfig always answers with
// some face when it knows any; another family would break the layouts.
FaceFile AskFontconfig(const char* family, const char* style, std::set<std::string>& watched) {
  FaceFile face;
  const FontconfigFunctions* fc = OpenFontconfig(face.failure);
  if (fc == nullptr) return face;
  FcConfig* config = fc->initLoadConfigAndFonts();
  if (config == nullptr) {
    face.failure = "fontconfig cannot load its configuration";
    return face;
  }
  FcPattern* pattern = fc->patternCreate();
  fc->patternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  fc->patternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
  fc->configSubstitute(config, pattern, FcMatchPattern);
  fc->defaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = fc->fontMatch(config, pattern, &result);
  FcChar8* matchedFamily = nullptr;
  FcChar8* path = nullptr;
  if (match == nullptr ||
      fc->patternGetString(match, FC_FAMILY, 0, &matchedFamily) != FcResultMatch ||
      fc->patternGetString(match, FC_FILE, 0, &path) != FcResultMatch ||
      std::string(reinterpret_cast<const char*>(matchedFamily)) != family) {
    face.failure.append("fontconfig finds no face of the family ").append(family);
  } else {
    face.path = reinterpret_cast<const char*>(path);
    if (fc->patternGetInteger(match, FC_INDEX, 0, &face.index) != FcResultMatch) face.index = 0;
    AddAll(*fc, fc->configGetConfigFiles(config), watched, true);
    AddAll(*fc, fc->configGetConfigDirs(config), watched, false);
    AddAll(*fc, fc->configGetFontDirs(config), watched, false);
    for (const std::string& place : UserConfigurationPlaces()) watched.insert(place);
    watched.insert(face.path);
  }
  if (match != nullptr) fc->patternDestroy(match);
  fc->patternDestroy(pattern);
  fc->configDestroy(config);
  return face;
}

}  // namespace

FaceFile FindFaceFile(const char* family, const char* style, const std::string& cacheFile) {
  const std::vector<std::string> key = KeyLines(family, style);
  FaceFile face;
  if (!cacheFile.empty() && ReadCache(cacheFile, key, face)) {
    face.fromCache = true;
    return face;
  }
  std::set<std::string> watched;
  face = AskFontconfig(family, style, watched);
  if (face.failure.empty() && !cacheFile.empty()) WriteCache(cacheFile, key, watched, face);
  return face;
}

std::string FaceCacheFile() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache != nullptr && *cache == '/') return std::string(cache) + "/curvimo/face";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/') return std::string(home) + "/.cache/curvimo/face";
  return "";
}

std::string FileStamp(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return "absent";
  std::string stamp;
  for (const long long part :
       {static_cast<long long>(info.st_dev), static_cast<long long>(info.st_ino),
        static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
        static_cast<long long>(info.st_mtim.tv_nsec), static_cast<long long>(info.st_ctim.tv_sec),
        static_cast<long long>(info.st_ctim.tv_nsec)}) {
    stamp.append(std::to_string(part)).append(".");
  }
  return stamp;
}

void MakeFoldersOf(const std::string& file) {
  for (std::size_t slash = file.find('/', 1); slash != std::string::npos;
       slash = file.find('/', slash + 1)) {
    mkdir(file.substr(0, slash).c_str(), 0700);
  }
}

bool WriteWhole(const std::string& file, const std::string& bytes) {
  // Unique per process and per call, so that threads and processes writing at once never share
  // a partial file.
  static std::atomic<unsigned> calls{0};
  const std::string partial =
      file + "." + std::to_string(getpid()) + "." + std::to_string(calls.fetch_add(1));
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
      out.close();
      std::remove(partial.c_str());
      return false;
    }
  }
  if (std::rename(partial.c_str(), file.c_str()) == 0) return true;
  std::remove(partial.c_str());
  return false;
}

}  // namespace platform
