// The history reader: whatever a file holds, every attempt it reads writes back to a line that
// reads as the same attempt; a guide's reading gives that guide's attempts of the whole reading;
// and appending an attempt keeps every attempt read before.

#include "fuzz/FuzzFolder.h"
#include "results/HistoryFile.h"

namespace talvoro {
namespace {

Attempt appendedAttempt() {
    Attempt attempt;
    attempt.guide = QStringLiteral("Guía\tañadida\\");
    attempt.finishedAt = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
    attempt.elapsedSeconds = 59;
    attempt.total.questions = 3;
    attempt.total.answered = 2;
    attempt.total.correct = 1;
    attempt.sections = {{QStringLiteral("Sección"), 2, 1, 1}};
    attempt.missed = {2, 3};
    return attempt;
}

int runInput(const uint8_t* data, size_t size) {
    const QString path = writeFuzzInput(kHistoryFileName, data, size);
    const HistoryReadResult read = readHistory(path);
    FUZZ_CHECK(read.status != HistoryStatus::Unreadable);
    FUZZ_CHECK((read.status == HistoryStatus::Damaged) == (read.damagedLines > 0));
    for (const Attempt& attempt : read.attempts) {
        const QString line = historyLine(attempt);
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
        const std::optional<Attempt> again = parseHistoryLine(line);
        FUZZ_CHECK(again && *again == attempt);
    }
    if (!read.attempts.isEmpty()) {
        const QString guide = read.attempts.last().guide;
        const HistoryReadResult ofGuide = readGuideHistory(path, guide);
        QVector<Attempt> expected = attemptsAt(read.attempts, guide);
        for (qsizetype i = 0; i + 1 < expected.size(); ++i) {
            expected[i].missed.clear(); // only the last one's list is read
        }
        FUZZ_CHECK(ofGuide.attempts == expected);
        FUZZ_CHECK(ofGuide.damagedLines == read.damagedLines &&
                   ofGuide.firstDamagedLine == read.firstDamagedLine);
    }

    const HistoryAppendResult appended = appendToHistory(path, appendedAttempt());
    const HistoryReadResult after = readHistory(path);
    if (appended.status == HistoryAppendStatus::Appended) {
        FUZZ_CHECK(after.attempts == read.attempts + QVector<Attempt>{appendedAttempt()});
        FUZZ_CHECK(after.damagedLines == read.damagedLines);
    } else {
        FUZZ_CHECK(appended.status == HistoryAppendStatus::StartedAfresh);
        FUZZ_CHECK(read.attempts.isEmpty());
        FUZZ_CHECK(after.attempts == QVector<Attempt>{appendedAttempt()});
        FUZZ_CHECK(QFile::remove(appended.keptAs));
    }
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}
