#include "assembly/AnswerRecording.h"

#include "exam/Letters.h"
#include "pages/AnswerPageHeader.h"
#include "pages/PackagingCopy.h"
#include "platform/TextFile.h"
#include "progress/MonitorStats.h"

#include <QFileInfo>

namespace talvoro {

namespace {

// The text of the file's last line; empty for a file without lines.
QString lastLine(const QString& path) {
    const std::optional<QStringList> lines = readTextLines(path);
    return lines && !lines->isEmpty() ? lines->last() : QString();
}

// The display position of the question's correct option, or -1 when its correct letter names
// none of its options.
qint16 correctPosition(const QuestionRecord& question, const QuestionPageRecord& page) {
    const qint16 option = letterIndex(question.correctLetter);
    if (option < 0 || option >= page.optionCount || option >= qint16(page.options.size())) {
        return -1;
    }
    return page.options[option].position;
}

} // namespace

void recordAnswer(ExamContext& context) {
    ExamModel& model = context.model;
    const qint16 number = answerFileNumber(model, model.currentRow, model.currentColumn);
    model.answerFileNumber = number;
    const QString path = model.guideFolder + answerFileName(number);
    const qint16 q = model.currentQuestion;
    if (!QFileInfo(path).isFile() || q < 0 || q >= model.questions.size() ||
        q >= model.answers.size() || q >= model.questionPages.size()) {
        return;
    }

    const QString answer = lastLine(path);
    const qint16 correct = correctPosition(model.questions[q], model.questionPages[q]);
    const qint16 given = letterIndex(answer.trimmed());
    AnswerRecord& record = model.answers[q];
    record.answered = true;
    record.history += answer + QLatin1Char(',');
    record.lastAnswer = answer;
    record.pointsEarned = correct >= 0 && given == correct ? model.questions[q].points : qint16(0);

    refreshMonitorStats(model, context.monitor);
    context.monitor.setCaption(MonitorState::History, record.history);

    removePackagingCopy(model);
}

} // namespace talvoro
