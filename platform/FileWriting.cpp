/*
 * Writes files either in place or through a temporary file renamed over the target. For the second
 * way, open(), write() and commit() run in that order on one ReplacingFile, sharing the
 * descriptor, the temporary name and the first failure met. A failed write is remembered, so
 * commit() refuses to rename an incomplete file. Whatever is left unfinished is removed by
 * discard(), which the destructor also calls.
 */
#include "platform/FileWriting.h"

#include "platform/NoFollowOpen.h"
#include "platform/PlatformTexts.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>

namespace talvoro {

namespace {

// The target's name followed by a dot and six letters or digits, as the leftover cleaners look
// for.
QByteArray temporaryNameFor(const QByteArray& target) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = target + '.';
    for (int k = 0; k < 6; ++k) {
        // The array's size is 63 with its closing NUL, so the bound is 62 and the index runs from
        // 0 to 61: the NUL is never picked.
        name += kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet) - 1)];
    }
    return name;
}

// The path as the system takes it; empty when it holds a NUL, which would cut it short and name
// another file.
QByteArray systemPath(const QString& path) {
    return path.contains(QChar(u'\0')) ? QByteArray() : QFile::encodeName(path);
}

QString reasonOf(int error) {
    return describeFileError(std::error_code(error, std::generic_category()));
}

Failure<WriteFailure> notWritten(const QString& path, int error) {
    return {WriteFailure::NotWritten, path, reasonOf(error)};
}

} // namespace

Outcome<WriteFailure> overwriteFile(const QString& path, QByteArrayView bytes) {
    const QByteArray name = systemPath(path);
    const int fd = name.isEmpty() ? -1 : nofollow::openForOverwrite(name.constData());
    if (fd < 0) {
        // With an empty name no system call was made, so errno would be stale and EINVAL stands in
        // for it.
        return notWritten(path, name.isEmpty() ? EINVAL : errno);
    }
    // The cut comes after the write: 4 bytes over a 10-byte file replace the first 4, then
    // ftruncate drops the other 6.
    const bool written = nofollow::writeAll(fd, bytes.data(), size_t(bytes.size())) &&
                         ::ftruncate(fd, off_t(bytes.size())) == 0;
    // Kept now because close() may change errno before the failure is reported.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        return notWritten(path, written ? errno : writeError);
    }
    return {};
}

ReplacingFile::ReplacingFile(QString target) : m_target(std::move(target)) {}

ReplacingFile::~ReplacingFile() {
    discard();
}

// Reads errno as it stands, so call it before anything else that could set it.
Failure<WriteFailure> ReplacingFile::failed(WriteFailure kind) const {
    return {kind, m_target, reasonOf(errno)};
}

Outcome<WriteFailure> ReplacingFile::open() {
    discard();
    m_written = {};
    const QByteArray target = systemPath(m_target);
    if (target.isEmpty()) {
        return notWritten(m_target, EINVAL);
    }
    // Only a name already taken (EEXIST) is worth another draw; any other error would come back
    // with every name.
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temporary = temporaryNameFor(target);
        m_fd = nofollow::createExclusive(m_temporary.constData());
        if (m_fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (m_fd < 0) {
        // The last name tried may belong to somebody else's file, so it is forgotten before
        // discard() could unlink it.
        m_temporary.clear();
        return failed(WriteFailure::NotWritten);
    }
    // Only a plain file at the target passes its permissions on; a link's target is never read.
    struct stat status {};
    // The owner's read and write bits are added to the old mode: 0444 becomes 0644, while 0755
    // stays as it is.
    if (::lstat(target.constData(), &status) == 0 && S_ISREG(status.st_mode)) {
        ::fchmod(m_fd, (status.st_mode & 07777) | S_IRUSR | S_IWUSR);
    }
    return {};
}

Outcome<WriteFailure> ReplacingFile::write(QByteArrayView bytes) {
    if (m_written && m_fd < 0) {
        m_written = notWritten(m_target, EBADF);
    } else if (m_written && !nofollow::writeAll(m_fd, bytes.data(), size_t(bytes.size()))) {
        m_written = failed(WriteFailure::NotWritten);
    }
    return m_written;
}

Outcome<WriteFailure> ReplacingFile::commit() {
    if (m_fd < 0) {
        // Reached when open() failed or was never called, or on a second commit(): an earlier
        // write failure is returned, otherwise EBADF.
        return m_written ? notWritten(m_target, EBADF) : m_written;
    }
    // rename() replaces whatever has the target's name, a link included, as a name.
    Outcome<WriteFailure> committed = m_written;
    // EINVAL means that this kind of file cannot be synchronised, which is not taken as a failed
    // write.
    if (committed && ::fdatasync(m_fd) != 0 && errno != EINVAL) {
        committed = failed(WriteFailure::NotWritten);
    }
    // close() stands first in the condition so that it runs even after a failure, whose reason is
    // then kept.
    if (::close(m_fd) != 0 && committed) {
        committed = failed(WriteFailure::NotWritten);
    }
    m_fd = -1;
    if (committed && std::rename(m_temporary.constData(), systemPath(m_target).constData()) != 0) {
        committed = failed(WriteFailure::NotReplaced);
    }
    if (!committed) {
        // discard() unlinks the temporary file and may change errno, so the value is put back for
        // a caller that reads it.
        const int error = errno;
        discard();
        errno = error;
        return committed;
    }
    // With the name cleared, the destructor has nothing left to unlink.
    m_temporary.clear();
    return {};
}

void ReplacingFile::discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
}

Outcome<WriteFailure> replaceFile(const QString& path, QByteArrayView bytes) {
    ReplacingFile file(path);
    if (Outcome<WriteFailure> opened = file.open(); !opened) {
        return opened;
    }
    // Returning early is enough to clean up: the destructor of `file` removes the temporary file.
    if (Outcome<WriteFailure> written = file.write(bytes); !written) {
        return written;
    }
    return file.commit();
}

} // namespace talvoro
