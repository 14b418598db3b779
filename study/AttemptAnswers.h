#pragma once

// What an attempt was, question by question, kept beside the history line of the attempt: the
// letter chosen and the right one, the points, the time spent on it and its mark for review.
// Letters are those of the guide file's option order (A its first option), whatever order the
// options were shown in, so the same question keeps its letters in every attempt; the order they
// were shown in is kept beside them, for telling the student the letters seen.

#include "exam/ExamMode.h"
#include "exam/ExamModel.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace talvoro {

struct AnsweredQuestion {
    int guideNumber = 0;
    QString chosen;  // "" when not answered
    QString correct; // the guide's correct letter
    int points = 0;  // earned
    int seconds = 0; // on show, over all its visits
    bool marked = false;
    // The guide letters in the order shown, the first under A ("CAB"); "" when shown in the
    // guide's order, or by an earlier version of the program.
    QString shownOrder = {};
    // The student marked the answer as a guess ("Dudo"); only an answered question is doubtful.
    bool doubtful = false;

    bool isAnswered() const { return !chosen.isEmpty(); }
    bool isRight() const { return isAnswered() && points > 0; }
    bool operator==(const AnsweredQuestion& other) const {
        return guideNumber == other.guideNumber && chosen == other.chosen &&
               correct == other.correct && points == other.points && seconds == other.seconds &&
               marked == other.marked && shownOrder == other.shownOrder &&
               doubtful == other.doubtful;
    }
};

struct AttemptAnswers {
    QString guide; // the name without ".kgu" of the guide whose numbers the questions carry
    QDateTime finishedAt;
    QVector<AnsweredQuestion> questions; // by guide number
    QString identity = {}; // the piece of work (see AttemptIdentity.h); empty in older lines
    ExamMode mode = ExamMode::Exam; // the way it was taken; "Examen" in older lines
};

// The letter under which the option of that guide letter was shown; the guide letter itself when
// the order shown is not known.
QString shownLetterOf(const AnsweredQuestion& question, const QString& guideLetter);

// The guide letter of the option shown at the display letter of question line i; "" when no
// option of the question was shown there.
QString guideLetterShownAt(const ExamModel& model, int i, const QString& displayLetter);
// The guide letters of question line i in the order shown; "" when that is the guide's order.
QString shownOrderOfLine(const ExamModel& model, int i);

// The attempt of the exam in the model, by guide numbers of guideQuestions (see GuideNumbers.h);
// a question the guide lacks is left out.
AttemptAnswers attemptAnswersOf(const ExamModel& model,
                                const QVector<QuestionRecord>& guideQuestions,
                                const QString& guideName, const QDateTime& finishedAt);

} // namespace talvoro
