/*
 * Turns a guide's attempts, oldest first, into the texts and figures shown about them. The
 * weakest-section sentence gathers section names from the last few attempts, adds up each
 * section's counts over them, ranks the rows with weakestFirst and words the first one.
 * Percentages follow the application's default locale, while dates go through one shared Spanish
 * locale.
 */
#include "study/HistorySummary.h"

#include <QLocale>
#include <limits>

namespace talvoro {

namespace {

constexpr int kRecentAttempts = 3;

// A sum of counts read from a file, held at the largest int rather than past it.
int cappedSum(int a, int b) {
    return int(qMin<qint64>(qint64(a) + b, std::numeric_limits<int>::max()));
}

} // namespace

QStringList sectionNamesOf(const QVector<Attempt>& attempts) {
    QStringList names;
    for (const Attempt& attempt : attempts) {
        for (const SectionAttempt& section : attempt.sections) {
            if (!names.contains(section.name)) {
                names.append(section.name);
            }
        }
    }
    return names;
}

std::optional<double> sectionPercent(const Attempt& attempt, const QString& section) {
    for (const SectionAttempt& candidate : attempt.sections) {
        // A section of that name with nothing answered is passed over, not taken as 0 %, and the
        // search goes on.
        if (candidate.name == section && candidate.answered > 0 && candidate.pointsPossible > 0) {
            return percentOfPossible(candidate.points, candidate.pointsPossible);
        }
    }
    return std::nullopt;
}

QString weakestSectionSentence(const QVector<Attempt>& attempts) {
    // With five attempts this starts at index 2 and keeps three; with two, the difference is -1
    // and qMax holds it at 0.
    const QVector<Attempt> recent = attempts.mid(qMax(0, int(attempts.size()) - kRecentAttempts));
    QVector<SectionProgressRow> rows;
    for (const QString& name : sectionNamesOf(recent)) {
        SectionProgressRow row;
        row.name = name;
        for (const Attempt& attempt : recent) {
            for (const SectionAttempt& section : attempt.sections) {
                if (section.name == name) {
                    row.answered = cappedSum(row.answered, section.answered);
                    row.correct = cappedSum(row.correct, section.correct);
                    row.pointsEarned = cappedSum(row.pointsEarned, section.points);
                    row.pointsPossible = cappedSum(row.pointsPossible, section.pointsPossible);
                }
            }
        }
        rows.append(row);
    }
    const QVector<int> order = weakestFirst(rows);
    if (order.isEmpty() || rows[order.first()].answered == 0 ||
        rows[order.first()].pointsPossible == 0) {
        return QString();
    }
    const SectionProgressRow& weakest = rows[order.first()];
    const QString span = recent.size() == 1   ? QStringLiteral("en el último intento")
                         : recent.size() == 2 ? QStringLiteral("en los dos últimos intentos")
                                              : QStringLiteral("en los tres últimos intentos");
    // The three texts go in with one arg call, so a section name containing something like "%3" is
    // not itself filled in.
    return QStringLiteral("La sección más débil %1 es «%2», con %3 de aciertos.")
        .arg(span, weakest.name, percentText(weakest.percentCorrect()));
}

QString percentText(double percent) {
    return QLocale().toString(percent, 'f', 0) + QStringLiteral(" %");
}

namespace {

// The system's own Spanish when it speaks Spanish, else Spain's.
const QLocale& spanishLocale() {
    // Chosen at the first call and kept until the program ends.
    static const QLocale spanish = QLocale::system().language() == QLocale::Spanish
                                       ? QLocale::system()
                                       : QLocale(QLocale::Spanish, QLocale::Spain);
    return spanish;
}

} // namespace

QString attemptDateText(const QDateTime& finishedAt) {
    return spanishLocale().toString(finishedAt, QStringLiteral("d MMM yyyy, H:mm"));
}

QString dayText(const QDate& day) {
    return spanishLocale().toString(day, QStringLiteral("d MMM yyyy"));
}

} // namespace talvoro
