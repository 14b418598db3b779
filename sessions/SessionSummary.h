#pragma once

// What the session windows say of the selected session beside their list: its guide, when it
// was saved and how much of it is answered.

#include "exam/ExamModel.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

namespace talvoro {

struct SessionSummary {
    QString guide; // the folder's guide file, or the folder's name when it has several or none
    QDateTime savedAt;
    int answered = 0;
    int questions = 0;
};

// Empty when the file cannot be read as a session.
std::optional<SessionSummary> summarizeSession(const QString& folder, const QString& fileName);

// The summary of the session at a 0-based position of the list; its three lines of text, or a
// line saying the session cannot be read; empty for a position past the end.
QString sessionSummaryText(const QVector<GuideFolderEntry>& list, int listIndex);

} // namespace talvoro
