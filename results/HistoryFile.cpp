/*
 * Keeps the attempt history as tab-separated text: a header line, then one line per attempt,
 * written by historyLine and read by parseHistoryLine, which must agree on the columns. Reading is
 * all or nothing, so one bad line makes the whole history count as damaged. appendToHistory reads
 * the existing file first, sets a damaged one aside under a free name and writes the full text
 * anew. Its result tells historyAppendMessage what to say to the user.
 */
#include "results/HistoryFile.h"

#include "platform/EscapedField.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvoro {

namespace {

constexpr QChar kTab = u'\t';
// One more field, the missed questions, follows the sections, so a line has 8 + 4n + 1 fields for
// n sections.
constexpr int kFixedColumns = 8; // guide to points possible
constexpr int kSectionColumns = 4;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
const QString kLineEnd = QStringLiteral("\r\n");

// Accepts whole numbers from 0 up. toInt would also take a leading plus sign, which is refused
// here because the history is not written with one.
std::optional<int> count(QStringView field) {
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok && value >= 0 && !field.startsWith(u'+') ? std::optional<int>(value) : std::nullopt;
}

// The reverse of elapsedText: "01:02:03" gives 3723. Minutes and seconds must stay below 60, while
// hours have no such limit.
std::optional<int> elapsedSeconds(QStringView field) {
    const QList<QStringView> parts = field.split(u':');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const auto hours = count(parts[0]);
    const auto minutes = count(parts[1]);
    const auto seconds = count(parts[2]);
    if (!hours || !minutes || !seconds || *minutes >= 60 || *seconds >= 60) {
        return std::nullopt;
    }
    return *hours * kSecondsPerHour + *minutes * kSecondsPerMinute + *seconds;
}

std::optional<QVector<int>> guideNumbers(QStringView field) {
    QVector<int> numbers;
    // An empty field means no question was missed. Without this check, split would return one
    // empty piece and the line would be refused.
    if (field.isEmpty()) {
        return numbers;
    }
    for (const QStringView piece : field.split(u',')) {
        const auto number = count(piece);
        // Guide numbers start at 1, so a 0 spoils the field.
        if (!number || *number < 1) {
            return std::nullopt;
        }
        numbers.append(*number);
    }
    return numbers;
}

QString joinedNumbers(const QVector<int>& numbers) {
    QStringList pieces;
    pieces.reserve(numbers.size());
    for (const int number : numbers) {
        pieces.append(QString::number(number));
    }
    return pieces.join(u',');
}

// Reads the counts of a line in order; the first bad one spoils the reading.
class CountReader {
public:
    explicit CountReader(const QList<QStringView>& fields) : m_fields(fields) {}
    // A bad field gives 0 and leaves ok() false from then on, so a caller can read several columns
    // and check once before using them. The column must exist, as there is no range check here.
    int next(int column) {
        const auto value = count(m_fields[column]);
        m_ok = m_ok && value.has_value();
        return value.value_or(0);
    }
    bool ok() const { return m_ok; }

private:
    const QList<QStringView>& m_fields;
    bool m_ok = true;
};

// A name for the damaged file beside it that no file has yet.
QString freeDamagedName(const QString& path) {
    // For "a.txt" the names tried are "a (dañado).txt", "a (dañado 2).txt", "a (dañado 3).txt" and
    // so on, until one is free.
    const QFileInfo info(path);
    const QString base = info.dir().filePath(info.completeBaseName() + QStringLiteral(" (dañado"));
    const QString suffix = QStringLiteral(").") + info.suffix();
    QString candidate = base + suffix;
    for (int n = 2; QFileInfo::exists(candidate); ++n) {
        candidate = base + QLatin1Char(' ') + QString::number(n) + suffix;
    }
    return candidate;
}

} // namespace

// Pads each part to at least two digits: 3723 gives "01:02:03". Hours are not wrapped into days,
// so 360000 gives "100:00:00".
QString elapsedText(int seconds) {
    const auto twoDigits = [](int value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    return QStringLiteral("%1:%2:%3")
        .arg(twoDigits(seconds / kSecondsPerHour))
        .arg(twoDigits(seconds % kSecondsPerHour / kSecondsPerMinute))
        .arg(twoDigits(seconds % kSecondsPerMinute));
}

// parseHistory compares this line exactly, so changing a title makes existing histories count as
// damaged, and the next attempt sets them aside. The four section columns are named once, however
// many sections a line has.
QString historyHeader() {
    return QStringList{QStringLiteral("Guía"),
                       QStringLiteral("Fecha y hora"),
                       QStringLiteral("Tiempo"),
                       QStringLiteral("Contestadas"),
                       QStringLiteral("Aciertos"),
                       QStringLiteral("Preguntas"),
                       QStringLiteral("Puntos obtenidos"),
                       QStringLiteral("Puntos posibles"),
                       QStringLiteral("Sección"),
                       QStringLiteral("Contestadas"),
                       QStringLiteral("Aciertos"),
                       QStringLiteral("Puntos"),
                       QStringLiteral("Preguntas por repasar")}
        .join(kTab);
}

// The field order is fixed by the column numbers in parseHistoryLine. A section's points possible
// are not written, so they are absent after reading back.
QString historyLine(const Attempt& attempt) {
    QStringList fields{escapedField(attempt.guide),
                       attempt.finishedAt.toString(Qt::ISODate),
                       elapsedText(attempt.elapsedSeconds),
                       QString::number(attempt.total.answered),
                       QString::number(attempt.total.correct),
                       QString::number(attempt.total.questions),
                       QString::number(attempt.total.pointsEarned),
                       QString::number(attempt.total.pointsPossible)};
    for (const SectionAttempt& section : attempt.sections) {
        fields << escapedField(section.name) << QString::number(section.answered)
               << QString::number(section.correct) << QString::number(section.points);
    }
    // Added even when the list is empty, since the reader takes the last field as the missed
    // questions.
    fields << joinedNumbers(attempt.missed);
    return fields.join(kTab);
}

std::optional<Attempt> parseHistoryLine(const QString& line) {
    const QList<QStringView> fields = QStringView(line).split(kTab);
    // With 17 fields, 17 - 8 - 1 = 8 leaves two sections. With 11 fields, 2 are left over, which
    // is no whole section, and the line is refused. Passing this check also guarantees that fields
    // 0 to 8 exist.
    const int sectionColumns = int(fields.size()) - kFixedColumns - 1;
    if (sectionColumns < 0 || sectionColumns % kSectionColumns != 0) {
        return std::nullopt;
    }
    Attempt attempt;
    const auto guide = unescapedField(fields[0]);
    attempt.finishedAt = QDateTime::fromString(fields[1].toString(), Qt::ISODate);
    const auto elapsed = elapsedSeconds(fields[2]);
    CountReader counts(fields);
    attempt.total.answered = counts.next(3);
    attempt.total.correct = counts.next(4);
    attempt.total.questions = counts.next(5);
    attempt.total.pointsEarned = counts.next(6);
    attempt.total.pointsPossible = counts.next(7);
    // The counts must also make sense together: no more right than answered, and no more answered
    // than asked. The optionals are dereferenced only after this check.
    if (!guide || !attempt.finishedAt.isValid() || !elapsed || !counts.ok() ||
        attempt.total.correct > attempt.total.answered ||
        attempt.total.answered > attempt.total.questions) {
        return std::nullopt;
    }
    attempt.guide = *guide;
    attempt.elapsedSeconds = *elapsed;
    // The same CountReader goes on through the sections, so its ok() still covers each count read
    // so far.
    for (int c = kFixedColumns; c < kFixedColumns + sectionColumns; c += kSectionColumns) {
        SectionAttempt section;
        const auto name = unescapedField(fields[c]);
        section.answered = counts.next(c + 1);
        section.correct = counts.next(c + 2);
        section.points = counts.next(c + 3);
        if (!name || !counts.ok() || section.correct > section.answered) {
            return std::nullopt;
        }
        section.name = *name;
        attempt.sections.append(section);
    }
    const auto missed = guideNumbers(fields.last());
    if (!missed) {
        return std::nullopt;
    }
    attempt.missed = *missed;
    return attempt;
}

namespace {

// The history in the lines of its file; no lines means the file could not be read.
HistoryReadResult parseHistory(const std::optional<QStringList>& lines) {
    HistoryReadResult result;
    // Damaged is the starting point, so the early returns below need to add only the line number,
    // and Read is set once the last line has passed.
    result.status = HistoryStatus::Damaged;
    if (!lines) {
        return result;
    }
    if (lines->isEmpty() || lines->first() != historyHeader()) {
        result.damagedLine = 1;
        return result;
    }
    for (int i = 1; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (line.isEmpty()) {
            continue; // a blank line left by a hand edit carries no attempt
        }
        std::optional<Attempt> attempt = parseHistoryLine(line);
        if (!attempt) {
            // Index 0 is the header, so i + 1 is the line number as an editor shows it. Attempts
            // already read are dropped, so a damaged history does not pass for a shorter one.
            result.damagedLine = i + 1;
            result.attempts.clear();
            return result;
        }
        result.attempts.append(std::move(*attempt));
    }
    result.status = HistoryStatus::Read;
    return result;
}

} // namespace

HistoryReadResult readHistory(const QString& path) {
    // A missing file gives the default result and is not parsed.
    if (!QFileInfo::exists(path)) {
        return {};
    }
    return parseHistory(readTextLines(path));
}

// The match is exact, upper and lower case included, and keeps the order of the file.
QVector<Attempt> attemptsAt(const QVector<Attempt>& attempts, const QString& guide) {
    QVector<Attempt> matching;
    for (const Attempt& attempt : attempts) {
        if (attempt.guide == guide) {
            matching.append(attempt);
        }
    }
    return matching;
}

HistoryAppendResult appendToHistory(const QString& path, const Attempt& attempt) {
    HistoryAppendResult result;
    // The header alone is the start for a missing history and for one that has been set aside.
    QString text = historyHeader() + kLineEnd;
    if (QFileInfo::exists(path)) {
        const std::optional<QStringList> lines = readTextLines(path);
        if (parseHistory(lines).status == HistoryStatus::Read) {
            // The old lines are carried over as text and not rebuilt from the parsed attempts, so
            // blank lines stay.
            text = lines->join(kLineEnd) + kLineEnd;
        } else {
            result.keptAs = freeDamagedName(path);
            // The damaged file must be out of the way before the write, which would otherwise
            // replace it. If it cannot be renamed, nothing is written and keptAs is cleared, since
            // no copy exists under that name.
            if (!QFile::rename(path, result.keptAs)) {
                result.keptAs.clear();
                return result;
            }
        }
    }
    text += historyLine(attempt) + kLineEnd;
    if (!writeTextAtomically(path, text)) {
        if (!result.keptAs.isEmpty()) {
            QFile::rename(result.keptAs, path); // back as it was; the failure is what counts
            result.keptAs.clear();
        }
        return result;
    }
    // After a successful write, keptAs is filled only if a damaged history was renamed, so it
    // tells the two outcomes apart.
    result.status = result.keptAs.isEmpty() ? HistoryAppendStatus::Appended
                                            : HistoryAppendStatus::StartedAfresh;
    return result;
}

// An empty text means there is nothing to tell, and recordAttempt relies on that to let a message
// about the answers file through.
QString historyAppendMessage(const HistoryAppendResult& result, const QString& path) {
    switch (result.status) {
    case HistoryAppendStatus::Appended:
        return QString();
    case HistoryAppendStatus::StartedAfresh:
        return QStringLiteral("El historial «%1» no se pudo leer. Se conserva como «%2» y se "
                              "empieza un historial nuevo con este intento.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(result.keptAs));
    case HistoryAppendStatus::Failed:
        break;
    }
    return QStringLiteral("No se pudo anotar este intento en el historial «%1». Compruebe que "
                          "la carpeta de la guía admite escritura y que el disco tiene espacio "
                          "libre; el historial anterior no se ha modificado.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace talvoro
