/*
 * Finds the guide an exam belongs to, records the finished attempt and reads a guide's attempts
 * back. recordAttempt asks guideOfExam for the guide, appends one line to the history file and
 * then has recordAttemptAnswers store the answers; without a guide it writes to neither file.
 * guideHistory goes the other way, filtering the history by guide name and adding points from the
 * guide file.
 */
#include "results/AttemptHistory.h"

#include "exam/GuideParser.h"
#include "platform/TextFile.h"
#include "results/AttemptAnswersRecord.h"
#include "results/RetakeGuide.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace talvoro {

namespace {

// The page files of the answerable lines, sorted: the fingerprint of a set of questions.
QStringList questionPages(const QVector<QuestionRecord>& questions, int lineCount) {
    QStringList pages;
    for (int i = 0; i < qMin(lineCount, int(questions.size())); ++i) {
        if (questions[i].kind == kKindQuestion) {
            pages.append(questions[i].pageFile);
        }
    }
    // Sorting makes the order irrelevant, but repeats still count: b, a, b becomes a, b, b and
    // does not match a guide with just a and b.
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
            // A section that the guide does not have gets 0.
            section.pointsPossible = possible.value(section.name);
        }
    }
}

} // namespace

// The folder is joined to the name as it stands, so it must end in a separator. An unreadable file
// and one whose lines yield no contents both give nullopt.
std::optional<ExamGuide> readExamGuide(const QString& folder, const QString& fileName) {
    const std::optional<ByteLines> lines = readByteLines(folder + fileName);
    if (!lines) {
        return std::nullopt;
    }
    GuideReadResult read = readGuideLines(*lines, false);
    if (!read.contents) {
        return std::nullopt;
    }
    return ExamGuide{fileName, std::move(read.contents->questions)};
}

// An exam that was not resumed carries its guide's name and questions. A resumed one is matched by
// content: its sorted pages are compared with those of the guides in the folder until one agrees.
std::optional<ExamGuide> guideOfExam(const ExamModel& model) {
    if (!model.resumingSession) {
        return ExamGuide{model.guideFileName, model.questions};
    }
    const QStringList sessionPages = questionPages(model.questions, storedQuestionLines(model));
    QStringList guides =
        QDir(model.guideFolder).entryList({QStringLiteral("*.kgu")}, QDir::Files, QDir::Name);
    // A retake of every question has its guide's questions too; the guide comes first.
    std::stable_partition(guides.begin(), guides.end(),
                          [](const QString& name) { return !isRetakeGuideFileName(name); });
    // Guides that cannot be read are passed over. The partition is stable, so among guides with
    // equal pages in the same group the first by name wins.
    for (const QString& fileName : guides) {
        std::optional<ExamGuide> guide = readExamGuide(model.guideFolder, fileName);
        if (guide &&
            questionPages(guide->questions, tableCount(guide->questions)) == sessionPages) {
            return guide;
        }
    }
    return std::nullopt;
}

RecordResult recordAttempt(const ExamModel& model, const QDateTime& finishedAt) {
    RecordResult result;
    const std::optional<ExamGuide> guide = guideOfExam(model);
    if (!guide) {
        result.status = RecordStatus::NoGuide;
        result.message = QStringLiteral("Este intento no se anotó en el historial: ninguna guía "
                                        "de la carpeta tiene las preguntas de esta sesión.");
        return result;
    }
    const QString path = model.guideFolder + kHistoryFileName;
    const Attempt attempt = attemptOf(model, guide->questions,
                                      QFileInfo(guide->fileName).completeBaseName(), finishedAt);
    const HistoryAppendResult appended = appendToHistory(path, attempt);
    result.message = historyAppendMessage(appended, path);
    switch (appended.status) {
    case HistoryAppendStatus::Appended:
        result.status = RecordStatus::Recorded;
        break;
    case HistoryAppendStatus::StartedAfresh:
        result.status = RecordStatus::StartedAfresh;
        break;
    case HistoryAppendStatus::Failed:
        result.status = RecordStatus::Failed;
        break;
    }
    // The answers go to another file, so they are written even when the history append failed. The
    // call must stay the left operand, or a history message would skip the write. That message
    // also wins: a failure here is reported only after a plain append, which has none.
    if (!recordAttemptAnswers(model, *guide, finishedAt) && result.message.isEmpty()) {
        result.message = kAttemptAnswersNotRecordedMessage;
    }
    return result;
}

GuideHistory guideHistory(const QString& guideFolder, const QString& guideFileName) {
    GuideHistory history;
    // recordAttempt files attempts under the name without its extension, so the lookup needs the
    // same form.
    history.guideName = QFileInfo(guideFileName).completeBaseName();
    const QString path = guideFolder + kHistoryFileName;
    const HistoryReadResult read = readHistory(path);
    history.attempts = attemptsAt(read.attempts, history.guideName);
    if (const std::optional<ExamGuide> guide = readExamGuide(guideFolder, guideFileName)) {
        fillPointsPossible(history.attempts, guide->questions);
    }
    if (read.status == HistoryStatus::Damaged) {
        history.problem = QStringLiteral("El historial «%1» no se pudo leer (línea %2). Se "
                                         "conservará con otro nombre y se empezará uno nuevo "
                                         "al terminar el próximo intento.")
                              .arg(QDir::toNativeSeparators(path))
                              .arg(read.damagedLine);
    }
    return history;
}

} // namespace talvoro
