/*
 * Reads a session file through the guide parser and counts its questions and answers for the text
 * shown beside the list. sessionSummaryText finds the file with locateSession, and
 * summarizeSession reads it afresh on each call, so nothing is kept between calls.
 */
#include "sessions/SessionSummary.h"

#include "exam/GuideParser.h"
#include "platform/DateWords.h"
#include "platform/TextFile.h"
#include "sessions/SessionStore.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace talvoro {

namespace {

QString guideOfFolder(const QString& folder) {
    const QStringList guides =
        QDir(folder).entryList({QStringLiteral("*.kgu")}, QDir::Files, QDir::Name);
    // Only a single guide file names the guide: "algebra.kgu" alone gives "algebra", but with a
    // second one beside it the folder's name is used.
    return guides.size() == 1 ? QFileInfo(guides.first()).completeBaseName()
                              : QDir(folder).dirName();
}

} // namespace

std::optional<SessionSummary> summarizeSession(const QString& folder, const QString& fileName) {
    const QString path = folder + fileName;
    const std::optional<ByteLines> lines = readByteLines(path);
    if (!lines) {
        return std::nullopt;
    }
    const Result<GuideContents, GuideFailure> read = readGuideLines(*lines, true);
    if (!read) {
        return std::nullopt;
    }
    SessionSummary summary;
    summary.guide = guideOfFolder(folder);
    summary.savedAt = QFileInfo(path).lastModified();
    const GuideContents& session = read.value();
    // The smaller count keeps i inside both tables when they differ in length.
    const int count = qMin(tableCount(session.questions), tableCount(session.answers));
    for (int i = 0; i < count; ++i) {
        // Entries of other kinds count neither as questions nor as answered, so answered cannot
        // exceed questions.
        if (session.questions[i].kind == kKindQuestion) {
            ++summary.questions;
            summary.answered += session.answers[i].answered ? 1 : 0;
        }
    }
    return summary;
}

QString sessionSummaryText(const QVector<GuideFolderEntry>& list, int listIndex) {
    const std::optional<SessionLocation> location = locateSession(list, listIndex);
    if (!location) {
        return QString();
    }
    const std::optional<SessionSummary> summary =
        summarizeSession(location->folder, location->fileName);
    if (!summary) {
        return QStringLiteral("Esta sesión no se puede leer.");
    }
    const QLocale locale;
    // One call of arg fills all four places in a single pass, so a guide name holding "%2" is not
    // itself replaced.
    return QStringLiteral("Guía: %1\nGuardada: %2\nContestadas: %3 de %4")
        .arg(summary->guide, dateAndTimeInWords(summary->savedAt),
             locale.toString(summary->answered), locale.toString(summary->questions));
}

} // namespace talvoro
