#pragma once

// Checks of what a guide or session file was read into, beyond the form of single fields. A
// file that passes them is one the rest of the program can show, save and resume: every check
// turns down something that would otherwise be saved into a session that cannot be read back.

#include "exam/GuideContents.h"

#include <QSet>

namespace talvoro {

// Why the question record read from a line cannot be carried, or an empty text.
QString questionRecordFault(const QuestionRecord& record);

// Why the answer record read from a session line cannot be carried, or an empty text: the last
// answer is empty or one letter A to E, the history such letters each followed by a comma.
QString answerRecordFault(const AnswerRecord& answer);

// Why a group cannot be carried, or an empty text: a parent line heads its group exactly when
// the group's first question is not its head, and no parent line is among its children.
QString groupShapeFault(const GroupRecord& group, const QVector<QuestionRecord>& questions);

// Checks every question line's page name: a page name must name a file inside the guide folder,
// without being absolute, climbing with "..", carrying a URL scheme, a control character or a
// backslash, or passing through a link that leads out. `links` are the names of the folder that
// are links. Fails as UnsafePageName with the first file line whose name cannot be used.
Outcome<GuideFailure> checkPageNames(const GuideContents& guide, const QString& guideFolder,
                                     const QSet<QString>& links);

} // namespace talvoro
