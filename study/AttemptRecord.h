#pragma once

// One finished attempt at a guide, as the history keeps it: when, how long, how much was
// answered and scored, each section's figures, and which questions to go over again.

#include "progress/SectionProgress.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace talvoro {

struct SectionAttempt {
    QString name;
    int answered = 0;
    int correct = 0;
    int points = 0;
    int pointsPossible = 0; // not in the history file: the guide's, filled in when it is read
    bool operator==(const SectionAttempt& other) const;
};

struct Attempt {
    QString guide; // the guide file's name without ".kgu"
    QDateTime finishedAt;
    int elapsedSeconds = 0;
    SectionProgressRow total; // questions, answered, correct, points earned and possible
    QVector<SectionAttempt> sections;
    QVector<int> missed;   // guide numbers of the questions answered wrong or not answered
    QString identity = {}; // the piece of work (see AttemptIdentity.h); empty in older lines
    bool operator==(const Attempt& other) const;
};

// The attempt of the exam in the model. Guide numbers count the answerable lines of the guide
// file from 1; guideQuestions are that file's question records, which for a new session are the
// model's own. A question of the exam is found in the guide by its page file.
Attempt attemptOf(const ExamModel& model, const QVector<QuestionRecord>& guideQuestions,
                  const QString& guideName, const QDateTime& finishedAt);

} // namespace talvoro
