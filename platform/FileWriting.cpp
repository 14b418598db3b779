#include "platform/FileWriting.h"

#include "platform/NoFollowOpen.h"

#include <QFile>
#include <QRandomGenerator>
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
        name += kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet) - 1)];
    }
    return name;
}

// The path as the system takes it; empty when it holds a NUL, which would cut it short and name
// another file.
QByteArray systemPath(const QString& path) {
    return path.contains(QChar(u'\0')) ? QByteArray() : QFile::encodeName(path);
}

} // namespace

bool overwriteFile(const QString& path, QByteArrayView bytes) {
    const QByteArray name = systemPath(path);
    const int fd = name.isEmpty() ? -1 : nofollow::openForOverwrite(name.constData());
    if (fd < 0) {
        return false;
    }
    const bool written = nofollow::writeAll(fd, bytes.data(), size_t(bytes.size())) &&
                         ::ftruncate(fd, off_t(bytes.size())) == 0;
    return ::close(fd) == 0 && written;
}

ReplacingFile::ReplacingFile(QString target) : m_target(std::move(target)) {}

ReplacingFile::~ReplacingFile() {
    discard();
}

bool ReplacingFile::open() {
    discard();
    m_failed = false;
    const QByteArray target = systemPath(m_target);
    if (target.isEmpty()) {
        return false;
    }
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temporary = temporaryNameFor(target);
        m_fd = nofollow::createExclusive(m_temporary.constData());
        if (m_fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (m_fd < 0) {
        m_temporary.clear();
        return false;
    }
    // Only a plain file at the target passes its permissions on; a link's target is never read.
    struct stat status {};
    if (::lstat(target.constData(), &status) == 0 && S_ISREG(status.st_mode)) {
        ::fchmod(m_fd, (status.st_mode & 07777) | S_IRUSR | S_IWUSR);
    }
    return true;
}

bool ReplacingFile::write(QByteArrayView bytes) {
    m_failed =
        m_failed || m_fd < 0 || !nofollow::writeAll(m_fd, bytes.data(), size_t(bytes.size()));
    return !m_failed;
}

bool ReplacingFile::commit() {
    if (m_fd < 0) {
        return false;
    }
    // rename() replaces whatever has the target's name, a link included, as a name.
    const bool synced = !m_failed && (::fdatasync(m_fd) == 0 || errno == EINVAL);
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!synced || !closed ||
        std::rename(m_temporary.constData(), systemPath(m_target).constData()) != 0) {
        discard();
        return false;
    }
    m_temporary.clear();
    return true;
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

bool replaceFile(const QString& path, QByteArrayView bytes) {
    ReplacingFile file(path);
    return file.open() && file.write(bytes) && file.commit();
}

} // namespace talvoro
