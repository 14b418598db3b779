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

bool PlainFileReader::read(QByteArray& chunk, qint64 maximum) {
    chunk.clear();
    if (m_fd < 0) {
        return false;
    }
    chunk.resize(maximum);
    ssize_t count = -1;
    do {
        count = ::read(m_fd, chunk.data(), size_t(maximum));
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        chunk.clear();
        m_failure = ReadFailure::Unreadable;
        return false;
    }
    chunk.resize(count);
    return true;
}

FileBytes readPlainFile(const QString& path) {
    PlainFileReader reader(path);
    FileBytes result{{}, reader.failure()};
    if (!result.ok()) {
        return result;
    }
    constexpr qint64 kChunk = 1 << 16;
    QByteArray chunk;
    while (reader.read(chunk, kChunk) && !chunk.isEmpty()) {
        result.bytes += chunk;
    }
    result.failure = reader.failure();
    if (!result.ok()) {
        result.bytes.clear();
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
