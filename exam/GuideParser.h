#pragma once

// Reading the lines of a guide file (8 columns per question line) or of a session file (13
// columns) into fresh tables, with every check the rest of the program relies on. Nothing here
// touches an open exam: the loader installs the result only when the whole file was accepted.

#include "exam/GuideContents.h"
#include "platform/TextFile.h"

namespace talvoro {

// Stores headLine = a, firstQuestionLine = b, lastLine = c into entry `index`.
void setGroup(QVector<GroupRecord>& table, int index, qint16 a, qint16 b, qint16 c);

// Sizes the table to indexes 0 to n with every entry blank.
void initQuestionPages(QVector<QuestionPageRecord>& table, int n);

// Reads every block of the file's lines; resuming selects the 13-column session layout. Blank
// lines at the end are ignored; the file may hold fewer question lines than it declares, and the
// contents then count the lines it holds, but not more.
// Fields are read in place on the file's bytes; only the texts the tables keep are decoded.
// Fails when a fault turns the file down, with the kind of fault, the line and what is wrong
// there (exam/ExamTexts.h words it); nothing is shown here.
Result<GuideContents, GuideFailure> readGuideLines(const ByteLines& lines, bool resuming);

} // namespace talvoro
