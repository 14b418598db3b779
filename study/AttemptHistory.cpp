/*
 * Records a finished exam and reads a guide's history back for showing. Recording first finds the
 * guide the exam belongs to, then adds the history line and the answers separately, so a failure
 * of one does not stop the other. Whatever fails is set aside in the same folder, and only a full
 * success goes on to write what was waiting. Folder and file names are joined directly, so the
 * folder must end in a separator.
 */
#include "study/AttemptHistory.h"

#include "exam/AttemptIdentity.h"
#include "exam/GuideParser.h"
#include "platform/TextFile.h"
#include "study/AttemptAnswersFile.h"
#include "study/AttemptAnswersRecord.h"
#include "study/PendingAttempts.h"
#include "study/RetakeGuide.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace talvoro {

namespace {

// The page files of the answerable lines, sorted: the fingerprint of a set of questions.
QStringList questionPages(const QVector<QuestionRecord>& questions, int lineCount) {
    QStringList pages;
    // The smaller of the two counts bounds the loop, so a line count beyond the list reads nothing
    // past its end.
    for (int i = 0; i < qMin(lineCount, int(questions.size())); ++i) {
        if (questions[i].kind == kKindQuestion) {
            pages.append(questions[i].pageFile);
        }
    }
    // Sorting makes the comparison blind to order: a session that asks p3, p1, p2 still equals a
    // guide listing p1, p2, p3. Repeated pages stay, so they count too.
    pages.sort();
    return pages;
}

// The history keeps no section's points possible: they are the guide's own.
void fillPointsPossible(QVector<Attempt>& attempts, const QVector<QuestionRecord>& questions) {
    QHash<QString, int> possible;
    for (int i = 0; i < tableCount(questions); ++i) {
        if (questions[i].kind == kKindQuestion) {
            possible[questions[i].section] += questions[i].points;
        }
    }
    for (Attempt& attempt : attempts) {
        for (SectionAttempt& section : attempt.sections) {
            // A section the guide does not have gets 0.
            section.pointsPossible = possible.value(section.name);
        }
    }
}

} // namespace

std::optional<ExamGuide> guideOfExam(ExamModel& model) {
    if (!model.resumingSession) {
        return ExamGuide{model.guideFileName, model.questions};
    }
    // A resumed session's guide found earlier is taken from the model, which saves reading every
    // guide of the folder again.
    if (!model.resumedGuideFileName.isEmpty()) {
        return ExamGuide{model.resumedGuideFileName, model.resumedGuideQuestions};
    }
    const QStringList sessionPages = questionPages(model.questions, storedQuestionLines(model));
    QStringList guides =
        QDir(model.guideFolder).entryList({QStringLiteral("*.kgu")}, QDir::Files, QDir::Name);
    // A retake of every question has its guide's questions too; the guide comes first.
    std::stable_partition(guides.begin(), guides.end(),
                          [](const QString& name) { return !isRetakeGuideFileName(name); });
    for (const QString& fileName : guides) {
        std::optional<ExamGuide> guide = readExamGuide(model.guideFolder, fileName);
        // The whole lists must be equal, so a guide that merely contains the session's questions
        // among others is not taken.
        if (guide &&
            questionPages(guide->questions, tableCount(guide->questions)) == sessionPages) {
            model.resumedGuideFileName = guide->fileName;
            model.resumedGuideQuestions = guide->questions;
            return guide;
        }
    }
    return std::nullopt;
}

RecordResult recordAttempt(ExamModel& model, const QDateTime& finishedAt) {
    RecordResult result;
    result.guideFolder = model.guideFolder;
    const std::optional<ExamGuide> guide = guideOfExam(model);
    if (!guide) {
        result.outcome = Failure<RecordFailure>{RecordFailure::NoGuide, {}, {}};
        return result;
    }
    const QString& folder = model.guideFolder;
    Attempt attempt = attemptOf(model, guide->questions,
                                QFileInfo(guide->fileName).completeBaseName(), finishedAt);
    // This must come before examAnswers, which copies the identity from the model; the history
    // line and the answers then carry the same one.
    attempt.identity = ensureAttemptIdentity(model);
    const Result<HistoryAppended, HistoryFailure> appended =
        appendToHistory(folder + kHistoryFileName, attempt);
    if (appended) {
        result.historyKeptAs = appended.value().keptAs;
    } else {
        result.history = appended.failure();
        result.keptAside = keepPendingHistory(folder, attempt).ok();
    }
    const AttemptAnswers answers = examAnswers(model, *guide, finishedAt);
    if (!appendAttemptAnswers(folder + kAttemptAnswersFileName, answers)) {
        result.answersWritten = false;
        // The keeping call stands on the left so that it runs even when the history line could not
        // be set aside. The flag ends true only if everything unwritten was kept: history not kept
        // and answers kept gives false.
        result.keptAside = keepPendingAnswers(folder, answers).ok() && result.keptAside;
    }
    if (!result.history || !result.answersWritten) {
        result.outcome = Failure<RecordFailure>{RecordFailure::NotWritten, folder, {}};
    } else {
        // What waited, this attempt's earlier try included, goes where it belongs too.
        result.othersWaiting = !recordPendingAttempts(folder).ok();
    }
    return result;
}

GuideHistory guideHistory(const QString& guideFolder, const QString& guideFileName) {
    GuideHistory history;
    history.guideName = QFileInfo(guideFileName).completeBaseName();
    history.path = guideFolder + kHistoryFileName;
    HistoryReadResult read = readGuideHistory(history.path, history.guideName);
    if (!read) {
        history.read = read.failure();
        return history;
    }
    history.attempts = std::move(read.value().attempts);
    history.damagedLines = read.value().damagedLines;
    history.firstDamagedLine = read.value().firstDamagedLine;
    // If the guide cannot be read the attempts are still returned, just without this filling in.
    if (const std::optional<ExamGuide> guide = readExamGuide(guideFolder, guideFileName)) {
        fillPointsPossible(history.attempts, guide->questions);
    }
    return history;
}

} // namespace talvoro
