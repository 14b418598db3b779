#pragma once

// The guide the student last worked at, kept in the writable folder as "ultima-guia.txt" so the
// next start offers it first: a first line naming the columns, then the guide folder's name
// inside MisGuias and the guide file's name, tab-separated, Windows-1252, CR LF (tabs, line
// breaks and backslashes of a name written as \t, \r, \n and \\). A retake or a day's review
// is kept as the guide it was made from.

#include "exam/ExamModel.h"

#include "platform/FileWriting.h"

#include <QString>
#include <optional>

namespace talvoro {

inline const QString kLastGuideFileName = QStringLiteral("ultima-guia.txt");

struct GuidePlace {
    QString folderName; // the guide folder inside MisGuias
    QString fileName;
    bool operator==(const GuidePlace& other) const {
        return folderName == other.folderName && fileName == other.fileName;
    }
};

// Writes the guide of guideFolder (ending with '/') into writableFolder. Fails as
// writeTextAtomically does, the file written before then kept.
Outcome<WriteFailure> rememberLastGuide(const QString& writableFolder, const QString& guideFolder,
                                        const QString& guideFileName);

// The guide remembered; nothing when none is, or the file is damaged or cannot be read (the list
// then offers its first guide: nothing of the student's work depends on it).
std::optional<GuidePlace> lastGuide(const QString& writableFolder);

// The position in the guide list to preselect: the remembered guide when the list has it, else
// the first of the student's own guides; a retake or a day's review only when the list holds
// nothing else. -1 for an empty list.
int defaultGuideChoice(const QVector<GuideFolderEntry>& catalog,
                       const std::optional<GuidePlace>& last);

} // namespace talvoro
