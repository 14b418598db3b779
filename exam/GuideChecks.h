#pragma once

// Checks of what a guide or session file was read into, beyond the form of single fields. A
// file that passes them is one the rest of the program can show, save and resume: every check
// turns down something that would otherwise be saved into a session that cannot be read back.

#include "exam/GuideParser.h"
#include "exam/Letters.h"

#include <QSet>

namespace talvoro {

// The checks of every record, in full; the functions below call them only for a record their
// quick judgement does not clear.
QString fullQuestionRecordFault(const QuestionRecord& record);
QString fullAnswerRecordFault(const AnswerRecord& answer);

// Why the question record read from a line cannot be carried, or an empty text. Nearly every
// line is a question, its kind the reader's shared text, whose correct letter is among its
// options: that is judged here, inline, as the reader checks every line.
inline QString questionRecordFault(const QuestionRecord& record) {
    const qint16 option = letterIndex(record.correctLetter);
    if (sameCharacters(record.kind, kKindQuestion) && option >= 0 && option < record.optionCount &&
        record.optionCount <= kMaxOptions) {
        return QString();
    }
    return fullQuestionRecordFault(record);
}

// Why the answer record read from a session line cannot be carried, or an empty text: the last
// answer is empty or one letter A to E, the history such letters each followed by a comma.
// A line not answered yet, as most are, is judged here, inline.
inline QString answerRecordFault(const AnswerRecord& answer) {
    if (answer.history.isEmpty() &&
        (answer.lastAnswer.isEmpty() || letterIndex(answer.lastAnswer) >= 0)) {
        return QString();
    }
    return fullAnswerRecordFault(answer);
}

// Why a group cannot be carried, or an empty text: a parent line heads its group exactly when
// the group's first question is not its head, and no parent line is among its children.
QString groupShapeFault(const GroupRecord& group, const QVector<QuestionRecord>& questions);

// The first question line, counted from firstQuestionLine in the file, whose page name cannot
// be used: a page name must name a file inside the guide folder, without being absolute,
// climbing with "..", carrying a URL scheme, a control character or a backslash, or passing
// through a link that leads out. `links` are the names of the folder that are links.
std::optional<GuideRejection> pageNameRejection(const GuideContents& guide,
                                                const QString& guideFolder,
                                                const QSet<QString>& links, int firstQuestionLine);

} // namespace talvoro
