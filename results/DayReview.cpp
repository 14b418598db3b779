/*
 * Builds a guide's review schedule from its stored answers and turns the questions due into a
 * guide file that can be started. guideStudy supplies the schedule, and the caller hands it back
 * to prepareDayReview, which does not work it out again.
 */
#include "results/DayReview.h"

#include "platform/MessagePort.h"
#include "results/AttemptAnswersFile.h"
#include "results/AttemptAnswersRecord.h"
#include "results/AttemptHistory.h"
#include "results/RetakeGuide.h"

#include <QFileInfo>

namespace talvoro {

GuideStudy guideStudy(const QString& guideFolder, const QString& historyGuideFileName,
                      const QDate& today) {
    // Answers of a retake are filed under its original guide where possible, so the name from the
    // history is translated before anything is looked up.
    const QString guideFileName = answersGuideFileName(guideFolder, historyGuideFileName);
    GuideStudy study;
    const QString path = guideFolder + kAttemptAnswersFileName;
    const AttemptAnswersRead read = readAttemptAnswers(path);
    study.problem = attemptAnswersProblem(read, path);
    study.attempts = attemptAnswersAt(read.attempts, QFileInfo(guideFileName).completeBaseName());
    study.schedule = reviewSchedule(study.attempts, today);
    if (const std::optional<ExamGuide> guide = readExamGuide(guideFolder, guideFileName)) {
        for (int i = 0; i < tableCount(guide->questions); ++i) {
            // Lines of other kinds add 0. If the guide cannot be read, the count stays 0 while the
            // attempts and schedule are still returned.
            study.guideQuestions += guide->questions[i].kind == kKindQuestion ? 1 : 0;
        }
    }
    return study;
}

std::optional<QString> prepareDayReview(const QString& guideFolder,
                                        const QString& historyGuideFileName,
                                        const ReviewSchedule& schedule, MessagePort& messages) {
    const QString guideFileName = answersGuideFileName(guideFolder, historyGuideFileName);
    if (schedule.dueToday.isEmpty()) {
        messages.inform(kNothingDueMessage);
        return std::nullopt;
    }
    const RetakeResult result =
        writeRetakeGuide(guideFolder, guideFileName, schedule.dueToday,
                         dayReviewGuideFileName(QFileInfo(guideFileName).completeBaseName()));
    // Handled apart from the failures below, because having nothing due is plain information and
    // not a warning.
    if (result.status == RetakeStatus::NothingToRetake) {
        messages.inform(kNothingDueMessage); // the guide no longer has those questions
        return std::nullopt;
    }
    if (result.status != RetakeStatus::Written) {
        messages.inform(retakeMessage(result), QString(), MessageIcon::Warning);
        return std::nullopt;
    }
    return result.fileName;
}

} // namespace talvoro
