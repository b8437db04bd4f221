// Files written whole or not at all: the bytes go to a temporary file beside the target, which
// is renamed over it only after a successful flush and close.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` as the whole content of the file `path`. Returns an empty text on success,
// otherwise what failed (for instance "cannot write /x/y.png: No space left on device"); the
// target then keeps what it held and no temporary file is left. A path that names an existing
// device, pipe or socket (/dev/stdout) is written directly, since it cannot be replaced; a
// symbolic link stays and the file it points to is replaced. A new file gets the usual
// permissions (0666 less the umask), a replaced one keeps its own.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

// Appends `bytes` to the file open for writing on `fd`, all or nothing: when they do not all fit
// (disk full, size limit), the file is cut back to its length before. False with errno set.
bool AppendWhole(int fd, std::string_view bytes);

}  // namespace platform
