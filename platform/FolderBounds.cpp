#include "platform/FolderBounds.h"

#include <QDir>
#include <QFileInfo>

namespace talvoro {

namespace {

// The canonical form of the path, or of its deepest existing ancestor with the missing part
// appended; empty when nothing of it exists.
QString resolved(const QString& path) {
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString missing;
    while (!existing.isEmpty()) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty()) {
            return missing.isEmpty() ? canonical : QDir::cleanPath(canonical + missing);
        }
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0) {
            return QString();
        }
        missing.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    return QString();
}

} // namespace

bool isInsideFolder(const QString& folder, const QString& path) {
    // ".." after a link would climb from the link's target, which a lexical clean-up cannot
    // know, so a path that climbs at all is never taken as inside.
    if (path.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        return false;
    }
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString target = resolved(path);
    if (root.isEmpty() || target.isEmpty()) {
        return false;
    }
    return target == root ||
           target.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

} // namespace talvoro
