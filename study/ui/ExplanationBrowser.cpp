#include "study/ui/ExplanationBrowser.h"

#include "platform/FileReading.h"

#include <QDir>
#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <optional>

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
        picture = QImage::fromData(
            readPlainFileBelow(m_folder, *parts, kMaxPictureBytes).value_or(QByteArray()));
    }
    if (picture.isNull()) {
        picture = QImage(1, 1, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    }
    return picture;
}

} // namespace talvoro
