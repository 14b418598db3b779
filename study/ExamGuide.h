#pragma once

// Which guide an exam is an attempt at: the guide file and its question lines, which the history
// line and the recorded answers are both counted against.

#include "exam/ExamModel.h"
#include "exam/GuideContents.h"

#include <optional>

namespace talvoro {

struct ExamGuide {
    QString fileName;                  // the guide file inside the guide folder
    QVector<QuestionRecord> questions; // its question lines, in guide order
};

// The guide file's contents as a new session reads them; empty when it cannot be read as a guide.
std::optional<GuideContents> readGuideContents(const QString& folder, const QString& fileName);

// The guide file's question lines; empty when it cannot be read as a guide.
std::optional<ExamGuide> readExamGuide(const QString& folder, const QString& fileName);

} // namespace talvoro
