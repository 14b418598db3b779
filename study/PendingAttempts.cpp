/*
 * Moves finished attempts from a guide folder's waiting files into its history and answers files.
 * The keep functions fill the waiting files with the same append functions that write the real
 * ones, so both share one format. Recording reads a waiting file, skips what is already recorded,
 * appends the rest and removes the waiting file last. A failure at any step leaves that file in
 * place for another pass.
 */
#include "study/PendingAttempts.h"

#include "study/AttemptAnswersFile.h"
#include "study/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace talvoro {

namespace {

// Whether the same work was recorded at the record's moment or later.
template <class Record> bool supersededIn(const QVector<Record>& recorded, const Record& record) {
    return !record.identity.isEmpty() &&
           std::any_of(recorded.begin(), recorded.end(), [&](const Record& other) {
               return other.identity == record.identity && other.finishedAt >= record.finishedAt;
           });
}

// Writes each waiting record that nothing recorded supersedes, then removes the waiting file.
// False when something still waits.
template <class Record, class Write>
bool writeWaiting(const QString& pendingPath, const std::optional<QVector<Record>>& waiting,
                  const QVector<Record>& recorded, Write write) {
    // No value means the waiting file could not be read; it must stay, unlike an empty list, which
    // lets it be removed.
    if (!waiting) {
        return false;
    }
    bool written = true;
    for (const Record& record : *waiting) {
        if (!supersededIn(recorded, record)) {
            // The write comes before the && so that one failure does not stop the later records
            // from being tried.
            written = write(record) && written;
        }
    }
    return written && QFile::remove(pendingPath);
}

// Whether a waiting file of this program stands at the path: a link or anything but a regular
// file at that name holds nothing of it and is left alone.
bool isThere(const QString& path) {
    const QFileInfo info(path);
    // isFile follows links, so a link to a regular file has to be ruled out separately.
    return info.isFile() && !info.isSymLink();
}

bool recordPendingHistory(const QString& guideFolder) {
    const QString pending = guideFolder + kPendingHistoryFileName;
    if (!isThere(pending)) {
        return true;
    }
    const QString path = guideFolder + kHistoryFileName;
    HistoryReadResult waiting = readHistory(pending);
    std::optional<QVector<Attempt>> attempts;
    if (waiting) {
        attempts = std::move(waiting.value().attempts);
        for (Attempt& attempt : *attempts) {
            attempt.finishedAt = attempt.finishedAt.toLocalTime(); // written as finishing writes it
        }
    }
    return writeWaiting(
        pending, std::move(attempts), historyAttempts(path),
        [&](const Attempt& attempt) { return appendToHistory(path, attempt).ok(); });
}

bool recordPendingAnswers(const QString& guideFolder) {
    const QString pending = guideFolder + kPendingAnswersFileName;
    if (!isThere(pending)) {
        return true;
    }
    const QString path = guideFolder + kAttemptAnswersFileName;
    AttemptAnswersReadResult waiting = readAttemptAnswers(pending);
    return writeWaiting(
        pending,
        waiting ? std::optional<QVector<AttemptAnswers>>(std::move(waiting.value().attempts))
                : std::nullopt,
        attemptsOf(readAttemptAnswers(path)),
        [&](const AttemptAnswers& answers) { return appendAttemptAnswers(path, answers).ok(); });
}

} // namespace

Outcome<PendingFailure> keepPendingHistory(const QString& guideFolder, const Attempt& attempt) {
    const QString path = guideFolder + kPendingHistoryFileName;
    if (!appendToHistory(path, attempt)) {
        return Failure<PendingFailure>{PendingFailure::NotKept, path, {}};
    }
    return {};
}

Outcome<PendingFailure> keepPendingAnswers(const QString& guideFolder,
                                           const AttemptAnswers& answers) {
    const QString path = guideFolder + kPendingAnswersFileName;
    if (!appendAttemptAnswers(path, answers)) {
        return Failure<PendingFailure>{PendingFailure::NotKept, path, {}};
    }
    return {};
}

Outcome<PendingFailure> recordPendingAttempts(const QString& guideFolder) {
    // Run and stored first, so the answers are still tried when the history fails.
    const bool history = recordPendingHistory(guideFolder);
    if (!recordPendingAnswers(guideFolder) || !history) {
        return Failure<PendingFailure>{PendingFailure::StillWaiting, guideFolder, {}};
    }
    return {};
}

QStringList recordAllPendingAttempts(const QString& guidesFolder) {
    QStringList waiting;
    const QDir root(guidesFolder);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // The slash is needed because file names are joined to the folder by plain concatenation.
        const QString folder = root.filePath(name) + QLatin1Char('/');
        if (!recordPendingAttempts(folder)) {
            waiting.append(QDir::toNativeSeparators(folder));
        }
    }
    return waiting;
}

} // namespace talvoro
