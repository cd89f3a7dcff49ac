// Read-only working folders through a private read-only bind mount.
#include "robust/ReadOnlyFolder.h"

#include <sched.h>
#include <sys/mount.h>

bool makeFolderReadOnly(const std::string& dir) {
    if (unshare(CLONE_NEWNS) != 0)
        return false;
    // Private, so that the mount below is not passed on to the host's namespace.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    if (mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    return mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
