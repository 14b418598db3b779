// The reader of the attempts question by question: whatever intentos.txt holds, every question
// it gives is one the program could have written, the attempts write back and read the same,
// appending keeps them, and the day's schedule of them has every box in range.

#include "fuzz/FuzzFolder.h"
#include "platform/TextFile.h"
#include "study/AttemptAnswersFile.h"
#include "study/ReviewSchedule.h"

namespace talvoro {
namespace {

AttemptAnswers appendedAttempt() {
    return {QStringLiteral("Guía\tañadida"),
            QDateTime(QDate(2027, 1, 2), QTime(10, 0)),
            {{1, QStringLiteral("B"), QStringLiteral("B"), 1, 12, true}}};
}

int runInput(const uint8_t* data, size_t size) {
    const QString path = writeFuzzInput(kAttemptAnswersFileName, data, size);
    const AttemptAnswersReadResult result = readAttemptAnswers(path);
    FUZZ_CHECK(result.ok());
    const AttemptAnswersRead& read = result.value();
    FUZZ_CHECK((read.damagedLines == 0) == (read.firstDamagedLine == 0));
    QString text = attemptAnswersHeader() + QStringLiteral("\r\n");
    for (const AttemptAnswers& attempt : read.attempts) {
        FUZZ_CHECK(attempt.finishedAt.isValid() && !attempt.questions.isEmpty());
        for (const AnsweredQuestion& question : attempt.questions) {
            FUZZ_CHECK(question.guideNumber >= 1 && question.seconds >= 0);
            FUZZ_CHECK(question.chosen.size() <= 1 && question.correct.size() <= 1);
            FUZZ_CHECK(question.isAnswered() || (question.points == 0 && !question.doubtful));
        }
        text += attemptAnswersLines(attempt);
    }

    const ReviewSchedule schedule = reviewSchedule(read.attempts, QDate(2027, 1, 2));
    for (const QuestionBox& box : schedule.byGuideNumber) {
        FUZZ_CHECK(box.box >= 1 && box.box <= kTopBox && box.due.isValid());
    }

    // Written back, the attempts read the same (two of one guide and moment read as one).
    const QString copy = fuzzFolder().filePath(QStringLiteral("copia.txt"));
    FUZZ_CHECK(writeTextAtomically(copy, text));
    const AttemptAnswersReadResult again = readAttemptAnswers(copy);
    FUZZ_CHECK(again.ok() && again.value().damagedLines == 0);
    int questions = 0;
    int questionsAgain = 0;
    for (const AttemptAnswers& attempt : read.attempts) {
        questions += int(attempt.questions.size());
    }
    for (const AttemptAnswers& attempt : again.value().attempts) {
        questionsAgain += int(attempt.questions.size());
    }
    FUZZ_CHECK(questions == questionsAgain);

    FUZZ_CHECK(appendAttemptAnswers(path, appendedAttempt()));
    const AttemptAnswersReadResult after = readAttemptAnswers(path);
    FUZZ_CHECK(after.ok() && !after.value().attempts.isEmpty());
    FUZZ_CHECK(after.value().attempts.last().guide == appendedAttempt().guide);
    FUZZ_CHECK(after.value().attempts.last().questions == appendedAttempt().questions);
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}
