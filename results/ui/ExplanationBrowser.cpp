#include "results/ui/ExplanationBrowser.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace talvoro {

namespace {

// The names, from the folder down, of the file the reference points to; nothing when it points
// anywhere but inside the folder.
std::optional<QStringList> pathInsideFolder(const QString& folder, const QUrl& name) {
    if (folder.isEmpty() || (!name.scheme().isEmpty() && name.scheme() != QLatin1String("file"))) {
        return std::nullopt;
    }
    if (!name.host().isEmpty()) {
        return std::nullopt;
    }
    QString path = QDir::cleanPath(name.path());
    if (QDir::isAbsolutePath(path)) {
        const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
        if (!path.startsWith(root)) {
            return std::nullopt;
        }
        path = path.mid(root.size());
    }
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.contains(QStringLiteral(".."))) {
        return std::nullopt;
    }
    return parts;
}

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// The bytes of the regular file reached from the folder down those names, each opened without
// following a link; nothing for a link, a pipe, a device, a folder or a file over the limit.
QByteArray readRegularFileBelow(const QString& folder, const QStringList& parts, qint64 maxBytes) {
    Descriptor dir{
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    for (qsizetype i = 0; dir.fd >= 0 && i + 1 < parts.size(); ++i) {
        const int next = ::openat(dir.fd, QFile::encodeName(parts[i]).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(dir.fd);
        dir.fd = next;
    }
    if (dir.fd < 0) {
        return {};
    }
    const Descriptor file{::openat(dir.fd, QFile::encodeName(parts.last()).constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    struct stat status {};
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > maxBytes) {
        return {};
    }
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

} // namespace

ExplanationBrowser::ExplanationBrowser(QString guideFolder, QWidget* parent)
    : QTextBrowser(parent), m_folder(std::move(guideFolder)) {
    setOpenLinks(false);
}

// Always an answer: left without one, the document would read the name itself, from any
// folder, and so would its picture handler for anything that is not a picture.
QVariant ExplanationBrowser::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource) {
        return QByteArray();
    }
    QImage picture;
    if (const std::optional<QStringList> parts = pathInsideFolder(m_folder, name)) {
        picture = QImage::fromData(readRegularFileBelow(m_folder, *parts, kMaxPictureBytes));
    }
    if (picture.isNull()) {
        picture = QImage(1, 1, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    }
    return picture;
}

} // namespace talvoro
