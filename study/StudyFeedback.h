#pragma once

// "Estudio": the feedback on the option just chosen for the question on show, worded from the
// model and from the explanations of the guide the exam's questions belong to (the guide a
// retake or a day's review was made from, as the review shows them).

#include "assembly/AnswerFeedback.h"
#include "exam/Explanations.h"

#include <QMap>
#include <QVector>
#include <optional>

namespace talvoro {

class StudyFeedback {
public:
    // The feedback on the option shown under the letter; empty while a parent item is on show or
    // for a letter under which no option of the question was shown. The explanations and guide
    // numbers are read at the first answer of each exam and kept for its other answers.
    std::optional<AnswerFeedback> onAnswer(ExamModel& model, const QString& shownLetter);

private:
    void readFor(ExamModel& model);

    QString m_exam; // the guide or session the numbers below are of
    QVector<int> m_guideNumbers;
    QMap<int, Explanation> m_explanations;
};

// The text of an option row as the student reads it, without its letter: "12" for
// "<tr><td><input …>D) </td><td>12</td></tr>".
QString optionRowText(const QString& rowHtml, const QString& shownLetter);

} // namespace talvoro
