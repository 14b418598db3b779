#pragma once

// Small exam models built by hand: question lines, sections and groups without a guide file.

#include "exam/ExamModel.h"

#include <deque>

namespace talvoro {

// An answerable line ("Hijo") of the given section.
QuestionRecord questionLine(const QString& section, const QString& correctLetter = "A",
                            qint16 optionCount = 5);
// A parent line ("PadreT" or "PadreI"): no points, no options.
QuestionRecord parentLine(const QString& section, const QString& kind = kKindParentText);
// A line rejected for its column count: every field blank.
QuestionRecord blankLine();

// Puts the lines into questions, numbered 1, 2, 3 ..., with blank answers and pages, and sets
// questionLineCount and hasParents as the loader does.
void setQuestionLines(ExamModel& model, const QVector<QuestionRecord>& lines);
// Sections by name, each with the given line count.
void setSections(ExamModel& model, const QVector<QPair<QString, qint16>>& sections);
void setGroups(ExamModel& model, const QVector<GroupRecord>& groups);

// Reproducible draws spread over [0, 1), for tests that need many of them.
std::deque<double> spreadDraws(int count);

} // namespace talvoro
