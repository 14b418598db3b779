/*
 * Reads a whole file or built-in resource through fileBytes() and decodes it; one that cannot be
 * opened gives the same empty text as an empty one.
 */
#include "shell/ui/ContentText.h"

#include "platform/TextFile.h"

#include <QFile>
#include <optional>

namespace talvoro {

namespace {

std::optional<QByteArray> fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

QString resourceText(const QString& path) {
    return QString::fromUtf8(fileBytes(path).value_or(QByteArray()));
}

QString programFileText(const QString& path) {
    return decodeWindows1252(fileBytes(path).value_or(QByteArray()));
}

} // namespace talvoro
