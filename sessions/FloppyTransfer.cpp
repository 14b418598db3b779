#include "sessions/FloppyTransfer.h"

#include "platform/FileCopy.h"
#include "platform/FileReading.h"
#include "platform/FolderBounds.h"
#include "sessions/SessionAttempt.h"
#include "sessions/SessionDoubts.h"
#include "sessions/SessionMarks.h"
#include "sessions/SessionMode.h"
#include "sessions/SessionPlace.h"
#include "sessions/SessionStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>

namespace talvoro {

namespace {

// The folder's entries that are not folders: links, broken ones too, and special files among
// them, so a copy can name what it leaves out.
QFileInfoList filesOf(const QString& folder) {
    return QDir(folder).entryInfoList(QDir::Files | QDir::System, QDir::Name);
}

bool isPlainFileEntry(const QFileInfo& file) {
    return !file.isSymLink() && file.isFile();
}

// Removes what has the name, a link as a link. True when nothing has it any more.
bool removeName(const QString& path) {
    return nameStatus(path) == ReadFailure::Missing || QFile::remove(path);
}

bool isSessionFile(const QString& fileName) {
    return fileName.contains(QLatin1String(".kse"), Qt::CaseInsensitive);
}

// The files kept beside a session: its marks, its place, the work it belongs to, its way and its
// doubted answers.
const std::array<QString (*)(const QString&), 5> kSidecars = {&marksPath, &placePath, &attemptPath,
                                                              &modePath, &doubtsPath};

// A sidecar travels with its session; one at the destination that belongs to an earlier copy of
// the session goes, so it is never read with the new one. One that is no plain file is skipped.
bool copySidecar(const QString& source, const QString& target, QStringList& skipped) {
    if (nameStatus(source) != ReadFailure::Missing) {
        const Outcome<CopyFailure> copied = copyReplacing(source, target);
        if (copied || copied.failure().kind != CopyFailure::NotPlainFile) {
            return copied.ok();
        }
        skipped.append(QFileInfo(source).fileName());
    }
    return removeName(target);
}

SessionNotice skippedNotice(const QStringList& skipped) {
    return {SessionFailure::FilesSkipped, skipped.join(u"\r\n")};
}

SessionNotice failedCopy(const QString& path) {
    return {SessionFailure::FileNotCopied, path};
}

// root + "/" + the last two folder names of source (…/MisGuias/<guide>/) + "/".
QString destinationFolder(const QString& root, const QString& source) {
    // For the source "/media/a/MisGuias/Bio/" cleanPath drops the last slash, the last two parts
    // are MisGuias and Bio, and a root of "/opt/app" gives "/opt/app/MisGuias/Bio/". The qMax
    // keeps the start at 0 when the path has fewer than two parts.
    const QStringList parts = QDir::cleanPath(source).split(QLatin1Char('/'));
    const QString tail = parts.mid(qMax(0, int(parts.size()) - 2)).join(QLatin1Char('/'));
    return QDir::cleanPath(root + QLatin1Char('/') + tail) + QLatin1Char('/');
}

// Copies the session file, then the pages and the pictures; a cancel still counts as done. Only
// plain files are copied; the names of the others are what a copy that went through returns.
SessionCopy runCopy(ExamContext& context, CopyProgressView& progress, const QString& source,
                    const QString& sessionFile, const QString& destination) {
    if (!QDir().mkpath(destination)) {
        return SessionNotice{SessionFailure::FolderNotCreated, destination};
    }
    ExamModel& model = context.model;
    progress.open(model.copyFileCount);
    model.copyCancelled = false;
    QStringList skipped;
    const Outcome<CopyFailure> session =
        copyReplacing(source + sessionFile, destination + sessionFile);
    if (!session) {
        progress.close();
        return session.failure().kind == CopyFailure::NotPlainFile
                   ? skippedNotice({sessionFile})
                   : failedCopy(source + sessionFile);
    }
    for (const auto sidecarPath : kSidecars) {
        if (!copySidecar(sidecarPath(source + sessionFile), sidecarPath(destination + sessionFile),
                         skipped)) {
            progress.close();
            return failedCopy(sidecarPath(source + sessionFile));
        }
    }
    qint16 counter = 1;
    for (const FileMatcher matches : {&isPageFile, &isPictureFile}) {
        const Outcome<SessionFailure> copied =
            copyMatchingFiles(context, progress, source, matches, destination, counter, skipped);
        if (!copied) {
            return copied.failure();
        }
    }
    progress.close();
    return skipped;
}

qint64 measure(ExamModel& model, const QString& folder) {
    qint64 bytes = 0;
    qint16 count = 0;
    measureSessionFiles(folder, bytes, count);
    model.copyFileCount = count;
    return bytes;
}

SessionCopy copyFromFloppy(ExamContext& context, const TransferPorts& ports,
                           const QVector<GuideFolderEntry>& list, int listIndex) {
    ExamModel& model = context.model;
    const auto location = locateSession(list, listIndex);
    if (!location) {
        return SessionNotice{SessionFailure::SelectSession};
    }
    const qint64 bytes = measure(model, location->folder);
    if (bytes >= ports.drives.freeBytesAt(model.appFolder)) {
        return SessionNotice{SessionFailure::HardDiskFull};
    }
    const QString destination = destinationFolder(model.appFolder, location->folder);
    SessionCopy copy =
        runCopy(context, ports.progress, location->folder, location->fileName, destination);
    if (copy) {
        model.guideFolder = destination;
        model.guideFileName = location->fileName;
    }
    return copy;
}

} // namespace

SessionNotices copyNotices(const SessionCopy& copy) {
    if (!copy) {
        return {copy.failure()};
    }
    if (!copy.value().isEmpty()) {
        return {skippedNotice(copy.value())};
    }
    return {};
}

FloppyDrive findFloppyDrive(const DrivePort& drives) {
    // The first removable drive decides, ready or not: a ready one further on is not considered.
    for (const DriveInfo& drive : drives.drives()) {
        if (drive.removable) {
            return {drive.path, drive.ready, drive.ready ? drive.freeBytes : 0};
        }
    }
    return {};
}

bool isPageFile(const QString& fileName) {
    return fileName.contains(QLatin1String(".htm"));
}

bool isPictureFile(const QString& fileName) {
    static const QStringList kPictureSuffixes = {QStringLiteral("png"),  QStringLiteral("jpg"),
                                                 QStringLiteral("jpeg"), QStringLiteral("gif"),
                                                 QStringLiteral("bmp"),  QStringLiteral("svg"),
                                                 QStringLiteral("webp"), QStringLiteral("ico")};
    return kPictureSuffixes.contains(QFileInfo(fileName).suffix(), Qt::CaseInsensitive);
}

void measureSessionFiles(const QString& folder, qint64& totalBytes, qint16& fileCount) {
    for (const QFileInfo& file : filesOf(folder)) {
        const QString name = file.fileName();
        if (!isPlainFileEntry(file)) {
            continue;
        }
        if (isSessionFile(name) || name.contains(QLatin1String(".htm"), Qt::CaseInsensitive) ||
            isPictureFile(name)) {
            totalBytes += file.size();
            ++fileCount;
        }
    }
}

Outcome<SessionFailure> copyMatchingFiles(ExamContext& context, CopyProgressView& progress,
                                          const QString& folder, FileMatcher matches,
                                          const QString& destination, qint16& counter,
                                          QStringList& skipped) {
    ExamModel& model = context.model;
    if (model.copyCancelled) {
        return {};
    }
    for (const QFileInfo& file : filesOf(folder)) {
        if (!matches(file.fileName())) {
            continue;
        }
        // Only plain files are shown and counted; one swapped since the listing is still
        // refused by the copy.
        Outcome<CopyFailure> copied = Failure<CopyFailure>{CopyFailure::NotPlainFile};
        if (isPlainFileEntry(file)) {
            progress.processPendingEvents();
            progress.showFile(file.fileName(), counter);
            copied = copyReplacing(file.filePath(), destination + file.fileName());
        }
        if (!copied && copied.failure().kind == CopyFailure::NotCopied) {
            progress.close();
            return failedCopy(file.filePath());
        }
        if (!copied) {
            skipped.append(file.fileName());
            // What was there from an earlier copy would pass for the file now.
            removeName(destination + file.fileName());
        } else {
            ++counter;
        }
        if (model.copyCancelled) {
            break;
        }
    }
    return {};
}

SessionCopy copySessionToFloppy(ExamContext& context, const TransferPorts& ports,
                                const QString& sessionName) {
    ExamModel& model = context.model;
    const qint64 bytes = measure(model, model.guideFolder);
    const FloppyDrive floppy = findFloppyDrive(ports.drives);
    if (!floppy.ready) {
        return SessionNotice{SessionFailure::InsertFloppy};
    }
    if (bytes >= floppy.freeBytes) {
        return SessionNotice{SessionFailure::FloppyFull};
    }
    const QString destination = destinationFolder(floppy.path, model.guideFolder);
    // The drive comes from anywhere: a folder on it that leads off it is not written through.
    if (!isInsideFolder(floppy.path, destination)) {
        return SessionNotice{SessionFailure::FolderLeadsOutside, destination};
    }
    return runCopy(context, ports.progress, model.guideFolder, sessionName + QStringLiteral(".kse"),
                   destination);
}

SessionCopy copyDialogSessionFromFloppy(ExamContext& context, const TransferPorts& ports,
                                        int listIndex) {
    return copyFromFloppy(context, ports, context.model.sessionList, listIndex);
}

SessionCopy copyStartupSessionFromFloppy(ExamContext& context, const TransferPorts& ports,
                                         int listIndex) {
    return copyFromFloppy(context, ports, context.model.startupSessionList, listIndex);
}

} // namespace talvoro
