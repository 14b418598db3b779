#include "platform/FileReading.h"

#include "platform/NoFollowOpen.h"

#include <QDir>
#include <QFile>

namespace talvoro {

namespace {

// Opens the plain file at path, or tells why not.
int openPlain(const QString& path, ReadFailure& failure) {
    int fd = -1;
    // A NUL would cut the path short and name another file.
    if (path.contains(QChar(u'\0'))) {
        errno = ENOENT;
    } else {
        fd = nofollow::openForReading(QFile::encodeName(path).constData());
    }
    if (fd >= 0) {
        failure = ReadFailure::None;
    } else if (errno == ELOOP) {
        failure = ReadFailure::Link;
    } else if (errno == ENODEV) {
        failure = ReadFailure::NotPlainFile;
    } else if (errno == ENOENT || errno == ENOTDIR) {
        failure = ReadFailure::Missing;
    } else {
        failure = ReadFailure::Unreadable;
    }
    return fd;
}

} // namespace

PlainFileReader::PlainFileReader(const QString& path) {
    m_fd = openPlain(path, m_failure);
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
    FileBytes result{{}, reader.failure()};
    if (!result.ok()) {
        return result;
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
    result.failure = reader.failure();
    if (result.ok()) {
        bytes.truncate(filled);
        result.bytes = std::move(bytes);
    }
    return result;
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

QString readFailureMessage(const QString& path, ReadFailure failure) {
    const QString shown = QDir::toNativeSeparators(path);
    switch (failure) {
    case ReadFailure::None:
        return QString();
    case ReadFailure::Missing:
        return QStringLiteral("No se encontró el archivo «%1».").arg(shown);
    case ReadFailure::Link:
        return QStringLiteral("No se leyó «%1»: es un enlace a otro archivo, y el programa no "
                              "lee a través de enlaces. Borre el enlace o use una copia de la "
                              "guía descargada de nuevo.")
            .arg(shown);
    case ReadFailure::NotPlainFile:
        return QStringLiteral("No se leyó «%1»: no es un archivo común sino una carpeta, una "
                              "tubería o un dispositivo.")
            .arg(shown);
    case ReadFailure::Unreadable:
        return QStringLiteral("No se pudo leer el archivo «%1».").arg(shown);
    }
    return QString();
}

} // namespace talvoro
