/*
 * Settles which folder the program reads its shipped files from and which one it writes to, then
 * gets the second ready. locateProgramFolders judges by what is on disk, and prepareWritableFolder
 * acts on the pair it returns, making the guides folder first and then filling it one shipped
 * guide folder at a time. The first failure stops the preparation and is handed back as it is, in
 * the form writableFolderMessage words for the student.
 */
#include "shell/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace talvoro {

namespace {

const QString kGuides = QStringLiteral("/MisGuias");
const QString kShippedBesideExecutable = QStringLiteral("/../share/talvoro");
const QString kWritableInDataHome = QStringLiteral("/Talvoro");

// Reads errno, so it has to come straight after the call that failed, before another call can
// change it.
std::error_code lastError() {
    return std::error_code(errno, std::generic_category());
}

// The deepest part of the path that exists, when it is not a folder (a file in the way);
// otherwise the folder itself.
QString partInTheWay(const QString& folder) {
    // Climbs one parent at a time and ends at "/" or ".", which are their own parent. With a file
    // at /a/b, the folder /a/b/c/d gives /a/b.
    for (QString path = folder; path != QFileInfo(path).path(); path = QFileInfo(path).path()) {
        if (QFileInfo::exists(path)) {
            return QFileInfo(path).isDir() ? folder : path;
        }
    }
    return folder;
}

// Makes the folder and checks that the user can create files in it.
Outcome<FolderFailure> makeWritableFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error) {
        return folderFailure(FolderFailure::NotMade, partInTheWay(folder), error);
    }
    // A folder that existed already passes the step above whatever its permissions. Making an
    // entry in a folder takes both write and search permission, hence the two flags.
    if (access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        return folderFailure(FolderFailure::Unwritable, folder, lastError());
    }
    return {};
}

// Copies the shipped guide folder under a hidden name beside its destination, then renames it.
Outcome<FolderFailure> copyGuideFolder(const QString& from, const QString& guides,
                                       const QString& name) {
    const QString destination = guides + QLatin1Char('/') + name;
    const QString partial = guides + QStringLiteral("/.") + name + QStringLiteral(".copia");
    QDir(partial).removeRecursively();
    if (Outcome<FolderFailure> copied = copyFolderTree(from, partial); !copied) {
        QDir(partial).removeRecursively();
        return copied;
    }
    // The final name appears only once the copy is whole. prepareWritableFolder skips a guide by
    // its name alone, so a half-made copy under that name would never be completed.
    if (std::rename(QFile::encodeName(partial).constData(),
                    QFile::encodeName(destination).constData()) != 0) {
        // Kept before the removal below, which may overwrite errno.
        const std::error_code error = lastError();
        QDir(partial).removeRecursively();
        return folderFailure(FolderFailure::NotCopied, destination, error);
    }
    return {};
}

} // namespace

QString userDataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

ProgramFolders locateProgramFolders(const QString& executableFolder, const QString& dataHome) {
    const QFileInfo ownGuides(executableFolder + kGuides);
    // An executable in /usr/bin gives /usr/share/talvoro.
    const QString shipped = QDir::cleanPath(executableFolder + kShippedBesideExecutable);
    // With no shipped folder there, the executable's folder is taken even when its MisGuias is
    // missing or read-only.
    if ((ownGuides.isDir() && ownGuides.isWritable()) || !QFileInfo(shipped).isDir()) {
        return {executableFolder, executableFolder, false};
    }
    return {shipped, QDir::cleanPath(dataHome + kWritableInDataHome), true};
}

QString writableGuides(const ProgramFolders& folders) {
    return folders.writable + kGuides;
}

Outcome<FolderFailure> prepareWritableFolder(const ProgramFolders& folders) {
    if (!folders.installed) {
        return {};
    }
    const QString guides = writableGuides(folders);
    if (Outcome<FolderFailure> made = makeWritableFolder(guides); !made) {
        return made;
    }
    const QDir shippedGuides(folders.shipped + kGuides);
    for (const QString& name : shippedGuides.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFileInfo::exists(guides + QLatin1Char('/') + name)) {
            continue;
        }
        // Guides copied before a failure stay in place, so the next start goes on with those still
        // lacking.
        if (Outcome<FolderFailure> copied =
                copyGuideFolder(shippedGuides.filePath(name), guides, name);
            !copied) {
            return copied;
        }
    }
    return {};
}

QString writableFolderMessage(const Failure<FolderFailure>& failure) {
    return QStringLiteral("El programa no puede preparar la carpeta donde guarda su trabajo:\n\n"
                          "%1\n\n"
                          "Motivo: %2.\n\nEl programa se cerrará.")
        .arg(QDir::toNativeSeparators(failure.subject), failure.reason);
}

} // namespace talvoro
