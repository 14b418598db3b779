#pragma once

// What a guide or session file holds once read, and why a file is turned down: shared by the
// reader, the checks of what it read and the loader's messages.

#include "exam/ExamModel.h"

namespace talvoro {

// What a guide or session file holds once read.
struct GuideContents {
    qint16 clockHours = 0;
    qint16 clockMinutes = 0;
    qint16 clockSeconds = 0;
    QVector<SectionRecord> sections; // lineCount attributed while reading
    QVector<GroupRecord> groups;
    qint16 questionLineCount = 0;
    QVector<QuestionRecord> questions;
    QVector<AnswerRecord> answers;
    int totalPoints = 0; // checked against the 16-bit range before it is installed
    bool hasParents = false;
};

// Why a whole file was turned down: its 1-based line and what is wrong there.
struct GuideRejection {
    int line = 0;
    QString reason;
    // When not 0, the file's question lines of the wrong column count; `line` is the first.
    int wrongColumnLines = 0;
};

} // namespace talvoro
