/*
 * Works out where a guide's study stands from its recorded answers, the history and the guide
 * file, writes the guide of the questions due, and sums up a finished day's review. The schedule
 * that guideStudy builds is what prepareDayReview takes its questions from. Both first turn the
 * name they are given into that of the guide the answers are recorded under.
 * finishedDayReviewSummary reads everything from the folder again, so it finds the attempt only
 * once its answers have been recorded.
 */
#include "study/DayReview.h"

#include "study/AttemptAnswersFile.h"
#include "study/AttemptAnswersRecord.h"
#include "study/AttemptHistory.h"
#include "study/RetakeGuide.h"

#include <QFileInfo>

namespace talvoro {

QSet<QDateTime> dayReviewMoments(const QString& guideFolder, const QString& guideName) {
    // The history files attempts under the guide's name without its extension, so the review's
    // file name is cut the same way before it is looked up.
    const QString reviewName = QFileInfo(dayReviewGuideFileName(guideName)).completeBaseName();
    QSet<QDateTime> moments;
    // An unreadable history names none: every attempt counts as the guide's own.
    if (const HistoryReadResult read =
            readGuideHistory(guideFolder + kHistoryFileName, reviewName)) {
        for (const Attempt& attempt : read.value().attempts) {
            moments.insert(attempt.finishedAt);
        }
    }
    return moments;
}

namespace {

DayReviewFailure dayReviewFailureOf(RetakeFailure kind) {
    switch (kind) {
    // Both kinds leave the switch for the return at the end.
    case RetakeFailure::NothingMissed:
    case RetakeFailure::NothingToRetake:
        break;
    case RetakeFailure::GuideUnreadable:
        return DayReviewFailure::GuideUnreadable;
    case RetakeFailure::Unwritable:
        return DayReviewFailure::Unwritable;
    }
    return DayReviewFailure::NothingDue; // the guide no longer has the questions due
}

} // namespace

GuideStudy guideStudy(const QString& guideFolder, const QString& historyGuideFileName,
                      const QDate& today) {
    const QString guideFileName = answersGuideFileName(guideFolder, historyGuideFileName);
    GuideStudy study;
    const QString path = guideFolder + kAttemptAnswersFileName;
    const AttemptAnswersReadResult read = readAttemptAnswers(path);
    study.answersDamage = damageOf(read, path);
    const QString guideName = QFileInfo(guideFileName).completeBaseName();
    study.attempts = attemptAnswersAt(attemptsOf(read), guideName);
    // The history's moments tell the schedule which of these attempts were days' reviews, since
    // all of them stand under the guide's own name here.
    study.schedule =
        reviewSchedule(study.attempts, today, dayReviewMoments(guideFolder, guideName));
    // With an unreadable guide the count stays 0, while the attempts and the schedule are still
    // returned.
    if (const std::optional<ExamGuide> guide = readExamGuide(guideFolder, guideFileName)) {
        for (int i = 0; i < tableCount(guide->questions); ++i) {
            // Parent items are not counted: a parent followed by three questions adds 3.
            study.guideQuestions += guide->questions[i].kind == kKindQuestion ? 1 : 0;
        }
    }
    return study;
}

Result<DayReviewGuide, DayReviewFailure> prepareDayReview(const QString& guideFolder,
                                                          const QString& historyGuideFileName,
                                                          const ReviewSchedule& schedule) {
    const QString guideFileName = answersGuideFileName(guideFolder, historyGuideFileName);
    // Checked before anything is written, so an empty schedule leaves an earlier review's file
    // alone.
    if (schedule.dueToday.isEmpty()) {
        return Failure<DayReviewFailure>{DayReviewFailure::NothingDue, {}, {}};
    }
    const Result<WrittenRetake, RetakeFailure> written =
        writeRetakeGuide(guideFolder, guideFileName, schedule.dueToday,
                         dayReviewGuideFileName(QFileInfo(guideFileName).completeBaseName()));
    if (!written) {
        const Failure<RetakeFailure>& failure = written.failure();
        return Failure<DayReviewFailure>{dayReviewFailureOf(failure.kind), failure.subject,
                                         failure.reason};
    }
    return DayReviewGuide{written.value().fileName, written.value().questionCount};
}

QString dayReviewStartSentence(int questionCount) {
    return QStringLiteral("Comienza el repaso del día: ") + questionsForTodayText(questionCount);
}

std::optional<QString> finishedDayReviewSummary(ExamModel& model, const QDateTime& finishedAt,
                                                const QDate& today) {
    const std::optional<ExamGuide> exam = guideOfExam(model);
    if (!exam || !isDayReviewGuideFileName(exam->fileName)) {
        return std::nullopt;
    }
    const GuideStudy study = guideStudy(model.guideFolder, exam->fileName, today);
    const QString answersGuide = answersGuideFileName(model.guideFolder, exam->fileName);
    // The finishing moment is the key, so it must equal the recorded one.
    const AttemptAnswers* review =
        findAttemptAnswers(study.attempts, QFileInfo(answersGuide).completeBaseName(), finishedAt);
    if (!review) {
        return std::nullopt;
    }
    return dayReviewSummary(dayReviewOutcome(*review, study.schedule, today, study.guideQuestions));
}

} // namespace talvoro
