/*
 * Walks the process's own descriptor list under /proc and sets the close-on-exec flag where it is
 * missing.
 */
#include "platform/ChildDescriptors.h"

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace talvoro {

void keepDescriptorsFromChildren() {
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) {
        return;
    }
    // The listing uses a descriptor itself; it is skipped because closedir ends it.
    const int own = dirfd(folder);
    while (const dirent* entry = readdir(folder)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Entries such as "." and ".." are not numbers and drop out here.
        if (*end != '\0' || end == entry->d_name || fd <= STDERR_FILENO || fd == own) {
            continue;
        }
        const int flags = fcntl(static_cast<int>(fd), F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC)) {
            fcntl(static_cast<int>(fd), F_SETFD, flags | FD_CLOEXEC);
        }
    }
    closedir(folder);
}

} // namespace talvoro
