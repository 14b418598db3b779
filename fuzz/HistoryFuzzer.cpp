// The history reader: whatever a file holds, every attempt it reads writes back to a line that
// reads as the same attempt; a guide's reading ends with the same attempt as the whole reading;
// and appending an attempt keeps every attempt read before.

#include "fuzz/FuzzFolder.h"
#include "study/HistoryFile.h"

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
    const HistoryReadResult readResult = readHistory(path);
    FUZZ_CHECK(readResult.ok());
    const HistoryRead& read = readResult.value();
    FUZZ_CHECK((read.damagedLines > 0) == (read.firstDamagedLine > 0));
    for (const Attempt& attempt : read.attempts) {
        const QString line = historyLine(attempt);
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
        const std::optional<Attempt> again = parseHistoryLine(line);
        FUZZ_CHECK(again && *again == attempt);
    }
    if (!read.attempts.isEmpty()) {
        // The guide's reading judges only the last list: it may keep attempts whose lists the
        // whole reading turned down, never fewer, and ends with the same attempt.
        const QString guide = read.attempts.last().guide;
        const HistoryReadResult ofGuideResult = readGuideHistory(path, guide);
        FUZZ_CHECK(ofGuideResult.ok());
        const HistoryRead& ofGuide = ofGuideResult.value();
        const QVector<Attempt> whole = attemptsAt(read.attempts, guide);
        FUZZ_CHECK(ofGuide.attempts.size() >= whole.size());
        FUZZ_CHECK(ofGuide.attempts.last() == whole.last());
        FUZZ_CHECK(ofGuide.damagedLines <= read.damagedLines);
        for (qsizetype i = 0; i + 1 < ofGuide.attempts.size(); ++i) {
            FUZZ_CHECK(ofGuide.attempts[i].missed.isEmpty());
        }
    }

    const Result<HistoryAppended, HistoryFailure> appended =
        appendToHistory(path, appendedAttempt());
    FUZZ_CHECK(appended.ok());
    const HistoryReadResult afterResult = readHistory(path);
    FUZZ_CHECK(afterResult.ok());
    const HistoryRead& after = afterResult.value();
    if (appended.value().keptAs.isEmpty()) {
        FUZZ_CHECK(after.attempts == read.attempts + QVector<Attempt>{appendedAttempt()});
        FUZZ_CHECK(after.damagedLines == read.damagedLines);
    } else {
        FUZZ_CHECK(read.attempts.isEmpty());
        FUZZ_CHECK(after.attempts == QVector<Attempt>{appendedAttempt()});
        FUZZ_CHECK(QFile::remove(appended.value().keptAs));
    }
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}
