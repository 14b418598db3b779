#pragma once

// The checks a guide folder passes before an exam is opened from it. A folder comes from
// anywhere: its names, its links and its permissions are judged before anything is written.

#include "platform/FolderListing.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvoro {

// What the load needs of one listing of the guide folder.
struct GuideFolderListing {
    QSet<QString> links;          // names that are symbolic links
    QStringList answerFiles;      // answer*.dat: answers of an earlier session, removed at load
    QStringList sessionLeftovers; // temporary files of a session save that stopped half-way
};

GuideFolderListing sortGuideFolder(const QVector<FolderEntry>& entries);

// Whether the program writes files of this name into a guide folder (letter case aside).
bool isProgramWrittenName(const QString& name);

// Why the folder or the guide's file name cannot be used, as a message naming the folder: a
// control character or a backslash in either.
std::optional<QString> guideNameFault(const QString& guideFolder, const QString& guideFileName);

// Why the folder cannot be used, as a message naming it: a link at a name the program writes
// that leads out of the folder.
std::optional<QString> outsideLinkFault(const QString& guideFolder, const QSet<QString>& links);

// Why the program cannot write into the folder (read-only, no permission), as a message naming
// it, or nothing.
std::optional<QString> unwritableFolderFault(const QString& guideFolder);

} // namespace talvoro
