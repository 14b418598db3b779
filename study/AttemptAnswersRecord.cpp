/*
 * Settles which guide a finished exam's answers are numbered by and builds the answers for
 * storing. The file name is chosen first, then that guide's questions are read, and the conversion
 * matches the model against them.
 */
#include "study/AttemptAnswersRecord.h"

#include "study/AttemptAnswersFile.h"
#include "study/RetakeGuide.h"

#include <QFileInfo>

namespace talvoro {

QString answersGuideFileName(const QString& guideFolder, const QString& guideFileName) {
    const QString original = originalGuideFileName(guideFileName);
    return !original.isEmpty() && QFileInfo(guideFolder + original).isFile() ? original
                                                                             : guideFileName;
}

ExamGuide answersGuideOf(const QString& guideFolder, const ExamGuide& examGuide) {
    const QString fileName = answersGuideFileName(guideFolder, examGuide.fileName);
    if (fileName != examGuide.fileName) {
        // When the source guide is there but cannot be read, the exam's own guide is returned
        // instead.
        if (std::optional<ExamGuide> guide = readExamGuide(guideFolder, fileName)) {
            return std::move(*guide);
        }
    }
    return examGuide;
}

AttemptAnswers examAnswers(const ExamModel& model, const ExamGuide& examGuide,
                           const QDateTime& finishedAt) {
    const ExamGuide guide = answersGuideOf(model.guideFolder, examGuide);
    AttemptAnswers answers = attemptAnswersOf(
        model, guide.questions, QFileInfo(guide.fileName).completeBaseName(), finishedAt);
    // Copied as it stands, so recordAttempt sees to the model's identity before it calls this.
    answers.identity = model.attemptIdentity;
    return answers;
}

} // namespace talvoro
