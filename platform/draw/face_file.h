// Where the face file of the pictures' text is: fontconfig's answer, kept in a small cache so that
// a program need not load fontconfig's configuration again while nothing it read has changed.
#pragma once

#include <string>

namespace platform {

struct FaceFile {
  std::string path;
  int index = 0;           // the face inside the file
  std::string failure;     // why there is none; empty when found
  bool fromCache = false;  // answered by the cache, without fontconfig
};

// The face of the family and style. A cache answer holds while the environment fontconfig reads,
// its configuration files, their folders, the font folders and the face file are as they were
// when fontconfig gave it; otherwise fontconfig is asked and the cache written anew. An empty
// `cacheFile` asks fontconfig every time.
FaceFile FindFaceFile(const char* family, const char* style, const std::string& cacheFile);

// $XDG_CACHE_HOME/curvimo/face, else $HOME/.cache/curvimo/face; empty when neither is set.
std::string FaceCacheFile();

// What changes when a file or folder is replaced, written, or gains or loses an entry (device,
// inode, size, modification and change times); "absent" when it cannot be read.
std::string FileStamp(const std::string& path);

// Each missing folder on the way to `file`, made in turn.
void MakeFoldersOf(const std::string& file);

// Written whole beside `file` and renamed over it, so a reader never sees half a file; false
// when it could not be.
bool WriteWhole(const std::string& file, const std::string& bytes);

}  // namespace platform
