/*
 * Adds an exam's answers, question by question, to the answers file in the guide folder, numbered
 * and named after the guide a retake was made from, or after the exam's own guide when there is no
 * such original.
 */
#include "results/AttemptAnswersRecord.h"

#include "results/AttemptAnswersFile.h"
#include "results/RetakeGuide.h"

#include <QFileInfo>

namespace talvoro {

ExamGuide answersGuideOf(const QString& guideFolder, const ExamGuide& examGuide) {
    const QString original = originalGuideFileName(examGuide.fileName);
    if (!original.isEmpty()) {
        if (std::optional<ExamGuide> guide = readExamGuide(guideFolder, original)) {
            return std::move(*guide);
        }
    }
    // Also reached by a retake whose original can no longer be read.
    return examGuide;
}

bool recordAttemptAnswers(const ExamModel& model, const ExamGuide& examGuide,
                          const QDateTime& finishedAt) {
    const ExamGuide guide = answersGuideOf(model.guideFolder, examGuide);
    const AttemptAnswers answers = attemptAnswersOf(
        model, guide.questions, QFileInfo(guide.fileName).completeBaseName(), finishedAt);
    return appendAttemptAnswers(model.guideFolder + kAttemptAnswersFileName, answers);
}

} // namespace talvoro
