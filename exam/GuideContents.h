#pragma once

// What a guide or session file holds once read, and why a file is turned down: shared by the
// reader, the checks of what it read and the loader's messages.

#include "exam/ExamModel.h"
#include "platform/Result.h"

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
    int firstQuestionLine = 0; // file line (1-based) of the first question line
};

// Why a whole file was turned down. The failure's subject is the number of the file line at
// fault (1-based), as the message names it; its reason says what is wrong there.
enum class GuideFailure {
    EndsEarly,        // the file ends before one of its header lines
    BadHeaderField,   // a header field is missing, not a 16-bit number, or a negative count
    BadQuestionLine,  // a question line holds a field that cannot be carried
    WrongColumnCount, // question lines of the wrong column count; the line is the first, the
                      // reason counts them
    TooManyQuestions, // more question lines than the file declares
    NoQuestions,      // not a single question line
    BadGroups,        // a group out of range or misshapen, or a question in none or in two
    UnsafePageName,   // a page name that does not name a file inside the guide folder
};

} // namespace talvoro
