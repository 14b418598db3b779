#pragma once

// The checks a guide folder passes before an exam is opened from it. A folder comes from
// anywhere: its names, its links and its permissions are judged before anything is written.

#include "assembly/ExamFailure.h"
#include "platform/FolderListing.h"

#include <QSet>
#include <QString>
#include <QStringList>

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

// Fails with FolderNameUnusable or FileNameUnusable when the folder's name or the guide file's
// name holds a control character or a backslash.
Outcome<ExamFailure> checkGuideNames(const QString& guideFolder, const QString& guideFileName);
// Fails with LinkLeadsOut when a link at a name the program writes leads out of the folder.
Outcome<ExamFailure> checkLinksStayInside(const QString& guideFolder, const QSet<QString>& links);
// Fails with FolderUnwritable when the program cannot write into the folder (read-only, no
// permission).
Outcome<ExamFailure> checkFolderWritable(const QString& guideFolder);

} // namespace talvoro
