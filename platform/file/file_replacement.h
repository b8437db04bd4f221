// Files written whole or not at all: the bytes go to a temporary file beside the target, which
// is renamed over it only after a successful flush and close.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` as the whole content of the file `path`. Returns an empty text on success,
// otherwise what failed (for instance "cannot write /x/y.png: No space left on device"); the
// target then keeps what it held and no temporary file is left, also when SIGINT, SIGTERM or
// SIGHUP ends the program meanwhile (unless it handles or ignores them itself). A path that names
// an existing device, pipe or socket (/dev/stdout) is written directly, since it cannot be
// replaced; a symbolic link stays and the file it points to is replaced. An existing file the
// user may not write is refused ("Permission denied"), as cp refuses it. A new file gets the
// usual permissions (0666 less the umask); a replaced one is a new file in its place, so hard
// links to it keep the old content, but it keeps the old one's permission bits and, where the
// user may give them, its owner and group. One call at a time: the signal handlers are the
// process's.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

// Appends `bytes` to the file open for writing on `fd`, all or nothing: when they do not all fit
// (disk full, size limit), the file is cut back to its length before. False with errno set.
bool AppendWhole(int fd, std::string_view bytes);

}  // namespace platform
