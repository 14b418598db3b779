#include "platform/FileReading.h"

#include "platform/NoFollowOpen.h"

#include <QFile>

#include <limits>

namespace talvoro {

namespace {

// Why the last open failed, from errno.
ReadFailure openFailure() {
    if (errno == ELOOP) {
        return ReadFailure::Link;
    }
    if (errno == ENODEV) {
        return ReadFailure::NotPlainFile;
    }
    if (errno == ENOENT || errno == ENOTDIR) {
        return ReadFailure::Missing;
    }
    return ReadFailure::Unreadable;
}

// Opens the plain file `name` in the folder open as `folder`, or tells why not.
int openPlain(int folder, const QByteArray& name, ReadFailure& failure) {
    // A NUL would cut the name short and name another file.
    if (name.contains('\0')) {
        failure = ReadFailure::Missing;
        return -1;
    }
    const int fd = nofollow::openForReadingAt(folder, name.constData());
    failure = fd >= 0 ? ReadFailure::None : openFailure();
    return fd;
}

// The whole of the file the reader has open, or why not; a file over maxBytes is Unreadable.
FileBytes readWhole(PlainFileReader& reader, qint64 maxBytes, const QString& subject) {
    if (reader.failure() != ReadFailure::None) {
        return Failure<ReadFailure>{reader.failure(), subject};
    }
    if (reader.size() > maxBytes) {
        return Failure<ReadFailure>{ReadFailure::Unreadable, subject};
    }
    // Read into room for the whole file and one byte more, so the end shows without growing it;
    // a file that grows meanwhile gets more room.
    constexpr qint64 kChunk = 1 << 16;
    QByteArray bytes(reader.size() + 1, Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(filled + kChunk);
        }
        const qint64 count = reader.read(bytes.data() + filled, bytes.size() - filled);
        if (count <= 0) {
            break;
        }
        filled += count;
    }
    if (reader.failure() != ReadFailure::None) {
        return Failure<ReadFailure>{reader.failure(), subject};
    }
    bytes.truncate(filled);
    return bytes;
}

} // namespace

PlainFileReader::PlainFileReader(const QString& path)
    : PlainFileReader(AT_FDCWD, QFile::encodeName(path)) {}

PlainFileReader::PlainFileReader(int folder, const QByteArray& name) {
    m_fd = openPlain(folder, name, m_failure);
}

PlainFileReader::~PlainFileReader() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

qint64 PlainFileReader::size() const {
    struct stat status {};
    return m_fd >= 0 && ::fstat(m_fd, &status) == 0 ? qint64(status.st_size) : 0;
}

qint64 PlainFileReader::read(char* into, qint64 maximum) {
    if (m_fd < 0) {
        return -1;
    }
    ssize_t count = -1;
    do {
        count = ::read(m_fd, into, size_t(maximum));
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        m_failure = ReadFailure::Unreadable;
    }
    return count;
}

FileBytes readPlainFile(const QString& path) {
    PlainFileReader reader(path);
    return readWhole(reader, std::numeric_limits<qint64>::max(), path);
}

FileBytes readPlainFileAt(int folder, const QByteArray& name, qint64 maxBytes) {
    PlainFileReader reader(folder, name);
    return readWhole(reader, maxBytes, QFile::decodeName(name));
}

FileBytes readPlainFileBelow(const QString& folder, const QStringList& names, qint64 maxBytes) {
    const QString subject = (QStringList{folder} + names).join(QLatin1Char('/'));
    if (names.isEmpty()) {
        return Failure<ReadFailure>{ReadFailure::Missing, subject};
    }
    int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (qsizetype i = 0; dir >= 0 && i + 1 < names.size(); ++i) {
        const int next = ::openat(dir, QFile::encodeName(names[i]).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(dir);
        dir = next;
    }
    if (dir < 0) {
        return Failure<ReadFailure>{openFailure(), subject};
    }
    FileBytes read = readPlainFileAt(dir, QFile::encodeName(names.last()), maxBytes);
    ::close(dir);
    return read;
}

ReadFailure nameStatus(const QString& path) {
    struct stat status {};
    if (path.contains(QChar(u'\0')) || ::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return ReadFailure::Missing;
    }
    if (S_ISLNK(status.st_mode)) {
        return ReadFailure::Link;
    }
    return S_ISREG(status.st_mode) ? ReadFailure::None : ReadFailure::NotPlainFile;
}

} // namespace talvoro
