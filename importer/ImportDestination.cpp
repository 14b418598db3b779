/*
 * Chooses where guides are written by testing whether MisGuias beside the program is an existing,
 * writable folder; nothing is created here, so the path returned may not exist yet.
 */
#include "importer/ImportDestination.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace talvoro {

QString writableDataFolder(const QString& programFolder) {
    const QFileInfo guides(QDir(programFolder).filePath(QStringLiteral("MisGuias")));
    if (guides.isDir() && guides.isWritable()) {
        return programFolder;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Talvoro");
}

QString defaultGuideDestination(const QString& programFolder) {
    return writableDataFolder(programFolder) + QStringLiteral("/MisGuias");
}

} // namespace talvoro
