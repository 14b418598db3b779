#pragma once

// Which question of a guide file each question of the exam is: guide numbers count the
// answerable lines of the guide file from 1, and a question of the exam is found in the guide by
// its page file (a page named twice gives its numbers in turn). This holds for an exam in guide
// order, a resumed one in the order it was seen, and a retake, whose lines name the original's
// pages.

#include "exam/ExamModel.h"
#include "exam/GuideContents.h"

#include <QVector>

namespace talvoro {

// By line of the exam's tables, the guide number of its question; 0 for a parent item or a
// question the guide lacks.
QVector<int> guideNumbersOfLines(const ExamModel& model,
                                 const QVector<QuestionRecord>& guideQuestions);

// By guide number, the 0-based line of the guide's tables that holds that question; entry 0,
// which numbers no question, is -1.
QVector<int> linesOfGuideNumbers(const GuideContents& guide);

// By line of the guide, the 0-based line of the parent item the line hangs from; -1 for a line
// under none.
QVector<int> parentLinesOf(const GuideContents& guide);

} // namespace talvoro
