/*
 * Turns the letter a student picks into a verdict and an explanation. onAnswer maps the shown
 * letter back to the guide's own letter, judges it there, and maps the right one forward again for
 * the wording. The guide numbers and explanations it needs come from readFor, which keeps them in
 * the members until the exam changes.
 */
#include "study/StudyFeedback.h"

#include "exam/Letters.h"
#include "study/AttemptAnswersRecord.h"
#include "study/AttemptHistory.h"
#include "study/AttemptReview.h"
#include "study/GuideNumbers.h"

namespace talvoro {

namespace {

QString verdictOf(bool right, const QString& rightLetter, const QString& rightText) {
    if (right) {
        return QStringLiteral("Correcta.");
    }
    if (rightLetter.isEmpty()) {
        return QStringLiteral("Incorrecta.");
    }
    return rightText.isEmpty()
               ? QStringLiteral("Incorrecta. La respuesta correcta es la %1.").arg(rightLetter)
               : QStringLiteral("Incorrecta. La respuesta correcta es la %1: %2.")
                     .arg(rightLetter, rightText);
}

} // namespace

QString optionRowText(const QString& rowHtml, const QString& shownLetter) {
    QString text = plainTextOfHtml(rowHtml);
    const QString label = shownLetter + QLatin1Char(')');
    // The letter is cut off just where the row starts with it, so a row without this label keeps
    // its whole text.
    if (text.startsWith(label)) {
        text = text.mid(label.size()).trimmed();
    }
    return text;
}

void StudyFeedback::readFor(ExamModel& model) {
    const QString exam = model.guideFolder + model.guideFileName;
    // The line count is compared as well as the name, so numbers kept for another set of lines are
    // not reused.
    if (exam == m_exam && m_guideNumbers.size() == storedQuestionLines(model)) {
        return;
    }
    m_exam = exam;
    const std::optional<ExamGuide> guide = guideOfExam(model);
    // Without a readable guide each line gets number 0. The vector still has the full length, so
    // the test above holds and the guide is not read again at the next answer.
    m_guideNumbers =
        guide ? guideNumbersOfLines(model, answersGuideOf(model.guideFolder, *guide).questions)
              : QVector<int>(storedQuestionLines(model));
    m_explanations = readExplanations(model.guideFolder).byGuideNumber;
}

std::optional<AnswerFeedback> StudyFeedback::onAnswer(ExamModel& model,
                                                      const QString& shownLetter) {
    const qint16 line = model.currentQuestion;
    // These checks must precede the indexing of questions and questionPages by line below.
    if (line < 0 || line >= tableCount(model.questions) || line >= model.questionPages.size() ||
        isParentKind(model.currentKind)) {
        return std::nullopt;
    }
    ReviewItem item;
    item.answer.chosen = guideLetterShownAt(model, line, shownLetter);
    if (item.answer.chosen.isEmpty()) {
        return std::nullopt;
    }
    readFor(model);
    const QuestionRecord& question = model.questions[line];
    const QuestionPageRecord& page = model.questionPages[line];
    item.answer.correct = question.correctLetter.trimmed();
    item.answer.shownOrder = shownOrderOfLine(model, line);
    item.explanation = m_explanations.value(m_guideNumbers.value(line));

    AnswerFeedback feedback;
    // Both are guide letters; the shown letter may differ from them when the options were
    // reordered.
    feedback.right = item.answer.chosen == item.answer.correct;
    feedback.chosenLetter = shownLetter.trimmed();
    const qint16 correct = letterIndex(item.answer.correct);
    QString rightText;
    // Guards the index into optionHtml. A correct index of 4 in a question with 4 options fails
    // here, and the verdict is then a bare "Incorrecta." without a letter.
    if (correct >= 0 && correct < qBound(0, int(question.optionCount), kMaxOptions)) {
        feedback.rightLetter = shownLetterOf(item.answer, item.answer.correct);
        // Without a built page the verdict names the right letter but not its text.
        if (page.built) {
            rightText = optionRowText(page.built->optionHtml[correct], feedback.rightLetter);
        }
    }
    feedback.verdict = verdictOf(feedback.right, feedback.rightLetter, rightText);
    feedback.explanation = plainExplanation(item);
    return feedback;
}

} // namespace talvoro
