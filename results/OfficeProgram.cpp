/*
 * Locates the office program to run and the folder it really lies in.
 */
#include "results/OfficeProgram.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace talvoro {

QString findOfficeProgram(const QString& configured) {
    // A configured program that cannot be run gives an empty result; the search on PATH is not
    // tried as a fallback.
    if (!configured.isEmpty()) {
        return QFileInfo(configured).isExecutable() ? configured : QString();
    }
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) {
            return found;
        }
    }
    return QString();
}

QString officeProgramFolder(const QString& officeProgram) {
    return QFileInfo(QFileInfo(officeProgram).canonicalFilePath()).path();
}

} // namespace talvoro
