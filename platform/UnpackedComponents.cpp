#include "platform/UnpackedComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/ComponentRuntime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace talvoro {

namespace {

// True when a registered class's library lies in the folder, by its own path or the real one.
bool folderInUse(const QString& folder) {
    const QStringList prefixes = {QDir::cleanPath(folder) + QLatin1Char('/'),
                                  QFileInfo(folder).canonicalFilePath() + QLatin1Char('/')};
    return findClass([&](const RegisteredClass& registered) {
               return std::any_of(prefixes.begin(), prefixes.end(), [&](const QString& prefix) {
                   return prefix.size() > 1 && registered.library.startsWith(prefix);
               });
           })
        .has_value();
}

bool registered(const QString& library) {
    const QString real = QFileInfo(library).canonicalFilePath();
    return findClass([&](const RegisteredClass& c) { return c.library == real; }).has_value();
}

} // namespace

void retireUnpackedComponents(const QString& installedLibrary) {
    const QString unpacked = componentInstallFolder();
    const QFileInfo folder(unpacked);
    if (installedLibrary.isEmpty() || !QFileInfo::exists(installedLibrary) ||
        !(folder.exists() || folder.isSymLink())) {
        return;
    }
    if (folderInUse(unpacked) && !registerComponentLibrary(installedLibrary).ok()) {
        return;
    }
    if (folderInUse(unpacked) || !registered(installedLibrary)) {
        return; // a class only the unpacked copy has, or the installed one did not register
    }
    if (folder.isSymLink() || !folder.isDir()) {
        QFile::remove(unpacked); // the name only, never what a link leads to
    } else {
        QDir(unpacked).removeRecursively(); // links inside are removed as links
    }
}

} // namespace talvoro
