#pragma once

// Opening a file for writing without writing through whatever stands at its name, and for
// reading without reading through one. Plain POSIX, so the answer-writer component uses it as
// the program does.

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvoro::nofollow {

// Opens `path` for writing its bytes from the start, keeping what is there until the caller cuts
// it to length (a file emptied on open is forced out to the disk when it is closed, which costs
// more than the write). Only a plain file of that name with no other name is written in place:
// a symbolic link, a second name of a file kept elsewhere, a pipe or a device is removed and a
// new file made in its place, so a link there is replaced as a link and never followed. Returns
// the descriptor, or -1 with errno set.
inline int openForOverwrite(const char* path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::open(path, kFlags, 0666);
    if (fd >= 0) {
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) {
            return fd;
        }
        ::close(fd);
    } else if (errno != ELOOP && errno != ENXIO) {
        return -1;
    }
    if (::unlink(path) != 0 && errno != ENOENT) {
        return -1;
    }
    // Made anew: should anything take the name meanwhile, the open fails rather than follow it.
    return ::open(path, kFlags | O_EXCL, 0666);
}

// Creates `path` as a new file for writing; fails when anything, a link included, has that name.
inline int createExclusive(const char* path, mode_t mode = 0666) {
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

// Opens `name` in the folder open as `folder` (AT_FDCWD: the current one, or `name` absolute)
// for reading only when a plain file has that name: a symbolic link is refused as a link (errno
// ELOOP), a pipe, device, socket or folder as not a plain file (errno ENODEV), so no link is
// followed, nothing waits on a pipe and no device is opened. The name is looked at before the
// open and the descriptor after it, so a swap in between is refused too. Returns the
// descriptor, or -1 with errno set.
inline int openForReadingAt(int folder, const char* name) {
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0) {
        return -1;
    }
    if (S_ISLNK(named.st_mode)) {
        errno = ELOOP;
        return -1;
    }
    if (!S_ISREG(named.st_mode)) {
        errno = ENODEV;
        return -1;
    }
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev ||
        opened.st_ino != named.st_ino) {
        ::close(fd);
        errno = ENODEV;
        return -1;
    }
    return fd;
}

// openForReadingAt for a path.
inline int openForReading(const char* path) {
    return openForReadingAt(AT_FDCWD, path);
}

// Writes all the bytes, through interrupted and partial writes. False with errno set on failure.
inline bool writeAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

} // namespace talvoro::nofollow
