/*
 * Turns the exam model into answers recorded in guide letters, so shuffled options do not change
 * what a letter means. attemptAnswersOf walks the model's lines, maps each chosen display letter
 * back through guideLetterShownAt and stores the order from shownOrderOfLine; shownLetterOf uses
 * that order to go from guide letter to seen letter.
 */
#include "study/AttemptAnswers.h"

#include "exam/Letters.h"
#include "study/GuideNumbers.h"

#include <algorithm>

namespace talvoro {

namespace {

// The display position of option j of line i, as the session writer keeps it: a resumed
// session's saved order, or the positions placed for this one.
int displayPosition(const ExamModel& model, int i, int j) {
    // The digit at j is where option j was shown, not which option was shown at j: "120" puts A
    // second, B third and C first. A missing or non-digit character falls back to the placed
    // position.
    const QString& order = model.questions[i].optionOrder;
    if (model.resumingSession && j < order.size() && order.at(j).isDigit()) {
        return order.at(j).digitValue();
    }
    return i < model.questionPages.size() ? model.questionPages[i].options[j].position : j;
}

} // namespace

QString guideLetterShownAt(const ExamModel& model, int i, const QString& displayLetter) {
    const int shown = letterIndex(displayLetter.trimmed());
    const int count = qBound(0, int(model.questions[i].optionCount), kMaxOptions);
    for (int j = 0; shown >= 0 && j < count; ++j) {
        if (displayPosition(model, i, j) == shown) {
            return indexLetter(qint16(j));
        }
    }
    return QString();
}

QString shownOrderOfLine(const ExamModel& model, int i) {
    const int count = qBound(0, int(model.questions[i].optionCount), kMaxOptions);
    QString order;
    for (int shown = 0; shown < count; ++shown) {
        // A saved order "120" gives C, A, B here, so "CAB": the inverse of what the model holds.
        const QString guideLetter = guideLetterShownAt(model, i, indexLetter(qint16(shown)));
        if (guideLetter.isEmpty()) {
            return QString(); // not a whole order: the guide letters are said alone
        }
        order += guideLetter;
    }
    const QString guideOrder = QStringLiteral("ABCDE").left(count);
    return order == guideOrder ? QString() : order;
}

QString shownLetterOf(const AnsweredQuestion& question, const QString& guideLetter) {
    // An empty letter is kept out of the search because indexOf finds an empty string at 0, which
    // would turn no answer into A. In "CAB", guide letter A is at 1 and so was seen as B.
    const qsizetype shown = guideLetter.isEmpty() ? -1 : question.shownOrder.indexOf(guideLetter);
    return shown < 0 ? guideLetter : indexLetter(qint16(shown));
}

AttemptAnswers attemptAnswersOf(const ExamModel& model,
                                const QVector<QuestionRecord>& guideQuestions,
                                const QString& guideName, const QDateTime& finishedAt) {
    AttemptAnswers attempt;
    attempt.guide = guideName;
    attempt.finishedAt = finishedAt;
    attempt.mode = model.mode;
    const QVector<int> numbers = guideNumbersOfLines(model, guideQuestions);
    for (int i = 0; i < numbers.size(); ++i) {
        if (numbers[i] == 0) {
            continue;
        }
        const QuestionRecord& question = model.questions[i];
        const AnswerRecord& answer = model.answers[i];
        AnsweredQuestion asked;
        asked.guideNumber = numbers[i];
        asked.chosen =
            answer.answered ? guideLetterShownAt(model, i, answer.lastAnswer) : QString();
        asked.correct = question.correctLetter.trimmed();
        // Needs chosen set first: without a letter, points and doubt are cleared, since
        // readQuestion rejects a line that has either without an answer.
        asked.points = asked.isAnswered() ? answer.pointsEarned : 0;
        asked.seconds = answer.secondsSpent;
        asked.marked = answer.marked;
        asked.shownOrder = shownOrderOfLine(model, i);
        asked.doubtful = asked.isAnswered() && answer.doubtful;
        attempt.questions.append(asked);
    }
    std::sort(attempt.questions.begin(), attempt.questions.end(),
              [](const AnsweredQuestion& a, const AnsweredQuestion& b) {
                  return a.guideNumber < b.guideNumber;
              });
    return attempt;
}

} // namespace talvoro
