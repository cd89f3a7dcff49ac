// A working folder that refuses every write, also to root (the tests run as root in CI, where
// file modes stop nothing).
#pragma once

#include <string>

// Mounts dir read-only onto itself in a mount namespace private to this process, so the folder
// stays writable for everyone else and the mount ends with the process. False where that is not
// allowed (an unprivileged user), and the folder is left as it was.
bool makeFolderReadOnly(const std::string& dir);
