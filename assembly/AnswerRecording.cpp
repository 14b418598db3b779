/*
 * Moves the letter a question's page has saved into the exam's records: history, last answer,
 * points and the monitor's figures. The file is found from the current row and column, but the
 * record from currentQuestion, so all three must describe the same item when recordAnswer runs. A
 * letter noted through noteSavedAnswer takes the place of reading the file, once.
 */
#include "assembly/AnswerRecording.h"

#include "assembly/AnswerFileNumber.h"
#include "exam/Letters.h"
#include "exam/Spaces.h"
#include "pages/AnswerPageHeader.h"
#include "pages/PackagingCopy.h"
#include "platform/TextFile.h"
#include "progress/MonitorStats.h"

#include <QFile>
#include <QFileInfo>
#include <utility>

namespace talvoro {

namespace {

// The display position of the question's correct option, or -1 when its correct letter names
// none of its options.
qint16 correctPosition(const QuestionRecord& question, const QuestionPageRecord& page) {
    // The guide's letter counts options in the guide's own order, while the student answers in the
    // displayed order. With correct letter B the index is 1; if options[1].position is 3, the
    // right answer on screen is D.
    const qint16 option = letterIndex(question.correctLetter);
    if (option < 0 || option >= page.optionCount || option >= qint16(page.options.size())) {
        return -1;
    }
    return page.options[option].position;
}

// The letter as an answer to a question of optionCount options; empty when it is none.
std::optional<QString> answerLetter(QStringView text, qint16 optionCount) {
    const QString letter = trimSpaces(text).toString();
    // Text that is no letter gives a negative position. With four options E has position 4 and is
    // refused, though it is a letter a longer question could use.
    const qint16 position = letterIndex(letter);
    if (position < 0 || position >= optionCount) {
        return std::nullopt;
    }
    return letter;
}

// The answer the page saved into path: the letter noted with it, taken once, or else the file's.
std::optional<QString> savedAnswer(ExamModel& model, const QString& path, qint16 optionCount) {
    // The note counts only for the file it was made for. Both of its parts are emptied on use, so
    // a later call for the same path reads the file; a noted letter that is no answer gives empty
    // without trying the file.
    if (!model.savedAnswerPath.isEmpty() && model.savedAnswerPath == path) {
        model.savedAnswerPath.clear();
        return answerLetter(std::exchange(model.savedAnswerLetter, QString()), optionCount);
    }
    return readAnswerFile(path, optionCount);
}

} // namespace

std::optional<QString> readAnswerFile(const QString& path, qint16 optionCount) {
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines || lines->isEmpty()) {
        return std::nullopt;
    }
    return answerLetter(lines->last(), optionCount);
}

// Only one note is held: a new one replaces the last, and two empty strings clear it.
void noteSavedAnswer(ExamModel& model, const QString& path, const QString& letter) {
    model.savedAnswerPath = path;
    model.savedAnswerLetter = letter;
}

void recordAnswer(ExamContext& context) {
    ExamModel& model = context.model;
    const qint16 number = answerFileNumber(model, model.currentRow, model.currentColumn);
    // Set even when no answer file exists and the call goes on to change nothing else.
    model.answerFileNumber = number;
    const QString path = model.guideFolder + answerFileName(number);
    const qint16 q = model.currentQuestion;
    // The three tables are checked separately because each is indexed with q below.
    if (!QFileInfo(path).isFile() || q < 0 || q >= model.questions.size() ||
        q >= model.answers.size() || q >= model.questionPages.size()) {
        return;
    }

    const std::optional<QString> read =
        savedAnswer(model, path, model.questionPages[q].optionCount);
    if (!read) {
        // Whatever wrote it, it is no answer; removed so that leaving again does not reread it.
        QFile::remove(path);
        return;
    }
    const QString& answer = *read;
    const qint16 correct = correctPosition(model.questions[q], model.questionPages[q]);
    const qint16 given = letterIndex(answer);
    AnswerRecord& record = model.answers[q];
    record.answered = true;
    // Each recording adds to the history, so A followed by C reads "A,C,", while lastAnswer and
    // the points keep just the latest.
    record.history += answer + QLatin1Char(',');
    record.lastAnswer = answer;
    // A question whose correct letter names no option has position -1 and earns 0 whatever the
    // answer.
    record.pointsEarned = correct >= 0 && given == correct ? model.questions[q].points : qint16(0);

    // The statistics are worked out from the model, so the record has to be complete by now.
    refreshMonitorStats(model, context.monitor);
    context.monitor.setHistory(record.history);

    removePackagingCopy(model);
}

void recordAnswerOnShow(ExamContext& context) {
    if (!isParentKind(context.model.currentKind)) {
        recordAnswer(context);
    }
}

bool answerAwaitsRecording(const ExamModel& model) {
    const qint16 shown = model.currentQuestion;
    // A question already answered does not count as awaiting, even with its file present;
    // otherwise unansweredQuestions would subtract it twice.
    return shown >= 0 && shown < tableCount(model.answers) && !model.answers[shown].answered &&
           QFileInfo(model.guideFolder +
                     answerFileName(answerFileNumber(model, model.currentRow, model.currentColumn)))
               .isFile();
}

bool answeredOnShow(const ExamModel& model) {
    const qint16 shown = model.currentQuestion;
    return shown >= 0 && shown < tableCount(model.answers) && !isParentKind(model.currentKind) &&
           (model.answers[shown].answered || answerAwaitsRecording(model));
}

int unansweredQuestions(const ExamContext& context) {
    const int total = context.monitor.questionTotal();
    const bool awaitsRecording = answerAwaitsRecording(context.model);
    // With a total of 10, 4 answered and one awaiting, 5 remain. The lower bound keeps the count
    // from going negative.
    return qMax(0, total - countAnswered(context.model.answers) - (awaitsRecording ? 1 : 0));
}

} // namespace talvoro
