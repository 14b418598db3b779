#include "study/HistoryFile.h"

#include "exam/AttemptIdentity.h"
#include "platform/EscapedField.h"
#include "platform/FileReading.h"
#include "platform/TextFile.h"
#include "study/RecordLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QVarLengthArray>
#include <algorithm>
#include <limits>

namespace talvoro {

namespace {

constexpr QChar kTab = u'\t';
constexpr int kFixedColumns = 8; // guide to points possible
constexpr int kSectionColumns = 4;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
const QString kLineEnd = QStringLiteral("\r\n");
const QString kIdentityColumn = QStringLiteral("Intento");

// A count as the program writes it: decimal digits only, and no larger than an int holds.
std::optional<int> count(QByteArrayView field) {
    if (field.isEmpty()) {
        return std::nullopt;
    }
    qint64 value = 0;
    for (const char digit : field) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        value = value * 10 + (digit - '0');
        if (value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
    }
    return int(value);
}

// "hh:mm:ss" as seconds, when they fit an int.
std::optional<int> elapsedSeconds(QByteArrayView field) {
    const qsizetype first = field.indexOf(':');
    const qsizetype second = first < 0 ? -1 : field.sliced(first + 1).indexOf(':') + first + 1;
    if (first < 0 || second <= first) {
        return std::nullopt;
    }
    const auto hours = count(field.first(first));
    const auto minutes = count(field.sliced(first + 1, second - first - 1));
    const auto seconds = count(field.sliced(second + 1));
    if (!hours || !minutes || !seconds || *minutes >= 60 || *seconds >= 60) {
        return std::nullopt;
    }
    const qint64 total = qint64(*hours) * kSecondsPerHour + *minutes * kSecondsPerMinute + *seconds;
    return total <= std::numeric_limits<int>::max() ? std::optional<int>(int(total)) : std::nullopt;
}

// Calls take(number) for each guide number of the field, which is empty or numbers from 1
// separated by commas; false when the field is not that.
template <class Take> bool forEachGuideNumber(QByteArrayView field, Take take) {
    if (field.isEmpty()) {
        return true;
    }
    qsizetype start = 0;
    while (true) {
        qsizetype comma = field.sliced(start).indexOf(',');
        const qsizetype end = comma < 0 ? field.size() : start + comma;
        const auto number = count(field.sliced(start, end - start));
        if (!number || *number < 1) {
            return false;
        }
        take(*number);
        if (comma < 0) {
            return true;
        }
        start = end + 1;
    }
}

QString joinedNumbers(const QVector<int>& numbers) {
    QStringList pieces;
    pieces.reserve(numbers.size());
    for (const int number : numbers) {
        pieces.append(QString::number(number));
    }
    return pieces.join(u',');
}

// A line cut at its tabs, as views into its bytes.
using Fields = QVarLengthArray<QByteArrayView, 64>;

Fields fieldsOf(QByteArrayView line) {
    Fields fields;
    qsizetype start = 0;
    for (qsizetype tab; (tab = line.sliced(start).indexOf('\t')) >= 0; start += tab + 1) {
        fields.append(line.sliced(start, tab));
    }
    fields.append(line.sliced(start));
    return fields;
}

// Where a line's columns after the fixed ones stand. Lines of earlier versions end with the
// questions to go over again; later ones add the attempt's identity after them, which the
// count of columns tells apart (sections come four columns at a time).
struct LineShape {
    bool valid = false;
    qsizetype sectionColumns = 0;
    qsizetype missedColumn = 0;
    bool hasIdentity = false;
};

LineShape shapeOf(const Fields& fields) {
    LineShape shape;
    const qsizetype after = fields.size() - kFixedColumns - 1; // past the list to go over
    if (after >= 0 && after % kSectionColumns == 0) {
        shape = {true, after, fields.size() - 1, false};
    } else if (after >= 1 && (after - 1) % kSectionColumns == 0 &&
               isAttemptIdentity(fields.back())) {
        shape = {true, after - 1, fields.size() - 2, true};
    }
    return shape;
}

// The list of questions to go over again of a line of that shape.
QByteArrayView missedField(const Fields& fields, const LineShape& shape) {
    return fields[shape.missedColumn];
}

// Reads the counts of a line in order; the first bad one spoils the reading.
class CountReader {
public:
    explicit CountReader(const Fields& fields) : m_fields(fields) {}
    int next(qsizetype column) {
        const auto value = count(m_fields[column]);
        m_ok = m_ok && value.has_value();
        return value.value_or(0);
    }
    bool ok() const { return m_ok; }

private:
    const Fields& m_fields;
    bool m_ok = true;
};

// The digits of a fixed-width number in the field, or -1.
int digitsAt(QByteArrayView field, qsizetype at, qsizetype width) {
    int value = 0;
    for (qsizetype i = at; i < at + width; ++i) {
        if (field[i] < '0' || field[i] > '9') {
            return -1;
        }
        value = value * 10 + (field[i] - '0');
    }
    return value;
}

// The moment of the line, in whole seconds as the history writes it. The form the program
// writes, a local "yyyy-MM-ddTHH:mm:ss", is read directly (a history holds thousands); any other
// ISO 8601 form is left to Qt.
QDateTime finishedAtOf(QByteArrayView field) {
    if (field.size() == 19 && field[4] == '-' && field[7] == '-' && field[10] == 'T' &&
        field[13] == ':' && field[16] == ':') {
        const int parts[] = {digitsAt(field, 0, 4),  digitsAt(field, 5, 2),
                             digitsAt(field, 8, 2),  digitsAt(field, 11, 2),
                             digitsAt(field, 14, 2), digitsAt(field, 17, 2)};
        const QDate date(parts[0], parts[1], parts[2]);
        const QTime time(parts[3], parts[4], parts[5]);
        // Every part digits (a -1 year would be a valid year before Christ), then a real day.
        if (std::all_of(std::begin(parts), std::end(parts), [](int part) { return part >= 0; }) &&
            date.isValid() && time.isValid()) {
            // The system's zone as Qt reads it once: a local time of its own would ask the C
            // library, which looks at the zone file again for every one.
            static const QTimeZone local = QTimeZone::systemTimeZone();
            const QDateTime at = QDateTime(date, time, local);
            if (local.isValid() && at.isValid()) {
                return at;
            }
        }
    }
    QDateTime at = QDateTime::fromString(QString::fromLatin1(field), Qt::ISODate);
    if (at.isValid() && at.time().msec() != 0) {
        at = at.addMSecs(-at.time().msec());
    }
    // A moment the history could not write back (a year past 9999) is no moment of it.
    return at.isValid() && !at.toString(Qt::ISODate).isEmpty() ? at : QDateTime();
}

// A line already read, whose decoded names the next line takes over where its bytes are the
// same: the guide's and the sections' names repeat from one attempt to the next.
struct ReadLine {
    Fields fields;
    Attempt attempt;
};

// The name in the column, decoded, or the one of the line before when the bytes are the same.
std::optional<QString> nameIn(const Fields& fields, qsizetype column, const ReadLine* before,
                              const QString* nameBefore) {
    if (before && nameBefore && column < before->fields.size() &&
        before->fields[column] == fields[column]) {
        return *nameBefore;
    }
    return unescapedField(fields[column]);
}

// The attempt of a line's fields but its questions to go over again: that field stays as it
// stands, to be read when needed.
std::optional<Attempt> attemptFigures(const Fields& fields, const ReadLine* before = nullptr) {
    const LineShape shape = shapeOf(fields);
    if (!shape.valid) {
        return std::nullopt;
    }
    const qsizetype sectionColumns = shape.sectionColumns;
    Attempt attempt;
    if (shape.hasIdentity) {
        attempt.identity = QString::fromLatin1(fields.back());
    }
    const auto guide = nameIn(fields, 0, before, before ? &before->attempt.guide : nullptr);
    attempt.finishedAt = finishedAtOf(fields[1]);
    const auto elapsed = elapsedSeconds(fields[2]);
    CountReader counts(fields);
    attempt.total.answered = counts.next(3);
    attempt.total.correct = counts.next(4);
    attempt.total.questions = counts.next(5);
    attempt.total.pointsEarned = counts.next(6);
    attempt.total.pointsPossible = counts.next(7);
    if (!guide || !attempt.finishedAt.isValid() || !elapsed || !counts.ok() ||
        attempt.total.correct > attempt.total.answered ||
        attempt.total.answered > attempt.total.questions) {
        return std::nullopt;
    }
    attempt.guide = *guide;
    attempt.elapsedSeconds = *elapsed;
    attempt.sections.reserve(sectionColumns / kSectionColumns);
    for (qsizetype c = kFixedColumns; c < kFixedColumns + sectionColumns; c += kSectionColumns) {
        const qsizetype s = attempt.sections.size();
        const bool sectionBefore = before && s < before->attempt.sections.size();
        SectionAttempt section;
        const auto name =
            nameIn(fields, c, before, sectionBefore ? &before->attempt.sections[s].name : nullptr);
        section.answered = counts.next(c + 1);
        section.correct = counts.next(c + 2);
        section.points = counts.next(c + 3);
        if (!name || !counts.ok() || section.correct > section.answered) {
            return std::nullopt;
        }
        section.name = *name;
        attempt.sections.append(section);
    }
    return attempt;
}

// The guide numbers of a field of questions to go over again; empty when it is not one.
std::optional<QVector<int>> guideNumbers(QByteArrayView field) {
    QVector<int> numbers;
    if (!forEachGuideNumber(field, [&](int number) { numbers.append(number); })) {
        return std::nullopt;
    }
    return numbers;
}

// A name for the damaged file beside it that no file (nor link) has yet.
QString freeDamagedName(const QString& path) {
    const QFileInfo info(path);
    const QString base = info.dir().filePath(info.completeBaseName() + QStringLiteral(" (dañado"));
    const QString suffix = QStringLiteral(").") + info.suffix();
    const auto taken = [](const QString& name) {
        return QFileInfo::exists(name) || QFileInfo(name).isSymLink();
    };
    QString candidate = base + suffix;
    for (int n = 2; taken(candidate); ++n) {
        candidate = base + QLatin1Char(' ') + QString::number(n) + suffix;
    }
    return candidate;
}

} // namespace

QString elapsedText(int seconds) {
    const auto twoDigits = [](int value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    return QStringLiteral("%1:%2:%3")
        .arg(twoDigits(seconds / kSecondsPerHour))
        .arg(twoDigits(seconds % kSecondsPerHour / kSecondsPerMinute))
        .arg(twoDigits(seconds % kSecondsPerMinute));
}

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
                       QStringLiteral("Preguntas por repasar"),
                       kIdentityColumn}
        .join(kTab);
}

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
    fields << joinedNumbers(attempt.missed);
    if (!attempt.identity.isEmpty()) {
        fields << attempt.identity;
    }
    return fields.join(kTab);
}

std::optional<Attempt> parseHistoryLine(const QString& line) {
    const QByteArray bytes = encodeWindows1252(line);
    const Fields fields = fieldsOf(bytes);
    std::optional<Attempt> attempt = attemptFigures(fields);
    std::optional<QVector<int>> missed = guideNumbers(missedField(fields, shapeOf(fields)));
    if (!attempt || !missed) {
        return std::nullopt;
    }
    attempt->missed = std::move(*missed);
    return attempt;
}

namespace {

// The first line of a history of this version, or of an earlier one without identities.
bool isHistoryHeader(QByteArrayView line) {
    static const QByteArray header = encodeWindows1252(historyHeader());
    static const QByteArray earlier = header.first(header.size() - kIdentityColumn.size() - 1);
    return line == header || line == earlier;
}

void noteDamaged(HistoryRead& result, int line) {
    ++result.damagedLines;
    result.firstDamagedLine =
        result.firstDamagedLine == 0 ? line : qMin(result.firstDamagedLine, line);
}

// The attempts of the history at path, of one guide or of all of them when the guide is empty.
// Damaged lines are skipped and counted. With allLists every attempt's questions to go over
// again are read; else only the last one's, and a line holds an attempt when its figures read
// right: its list is judged only if it is the last (a list that cannot be read makes its line
// damaged then, and the attempt before it the last).
HistoryReadResult readAttempts(const QString& path, const QString& guide, bool allLists) {
    HistoryRead result;
    if (!QFileInfo::exists(path)) {
        return result;
    }
    const std::optional<ByteLines> lines = readByteLines(path);
    if (!lines) {
        return Failure<HistoryFailure>{HistoryFailure::Unreadable, path, {}};
    }
    struct UnreadList {
        QByteArrayView field;
        int line;
    };
    QVector<UnreadList> lists; // of the attempts, when not allLists
    std::optional<ReadLine> before;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QByteArrayView line = lines->at(i);
        if (line.isEmpty() || (i == 0 && isHistoryHeader(line))) {
            continue; // a blank line left by a hand edit carries no attempt
        }
        Fields fields = fieldsOf(line);
        std::optional<Attempt> attempt = attemptFigures(fields, before ? &*before : nullptr);
        if (!attempt) {
            noteDamaged(result, int(i + 1));
            continue;
        }
        before = ReadLine{fields, *attempt};
        if (!guide.isEmpty() && attempt->guide != guide) {
            continue;
        }
        if (allLists) {
            std::optional<QVector<int>> missed = guideNumbers(missedField(fields, shapeOf(fields)));
            if (!missed) {
                noteDamaged(result, int(i + 1));
                continue;
            }
            attempt->missed = std::move(*missed);
        } else {
            lists.append({missedField(fields, shapeOf(fields)), int(i + 1)});
        }
        result.attempts.append(std::move(*attempt));
    }
    while (!lists.isEmpty()) {
        if (std::optional<QVector<int>> missed = guideNumbers(lists.last().field)) {
            result.attempts.last().missed = std::move(*missed);
            break;
        }
        noteDamaged(result, lists.last().line);
        result.attempts.removeLast();
        lists.removeLast();
    }
    return result;
}

// Whether the file's lines are a history: its header first, or at least one attempt line.
bool isHistory(const ByteLines& lines) {
    if (lines.size() > 0 && isHistoryHeader(lines.at(0))) {
        return true;
    }
    return std::any_of(lines.begin(), lines.end(), [](QByteArrayView line) {
        return attemptFigures(fieldsOf(line)).has_value();
    });
}

// Whether the line is one of the attempt with that identity.
bool isLineOf(QByteArrayView line, const QString& identity) {
    const Fields fields = fieldsOf(line);
    return shapeOf(fields).hasIdentity && fields.back() == identity.toLatin1();
}

// The leftovers of writes of the history or of its damaged copies that a kill cut short.
void removeHistoryLeftovers(const QString& path) {
    const QFileInfo info(path);
    removeAtomicWriteLeftovers(info.path(),
                               info.completeBaseName() + QStringLiteral("*.") + info.suffix());
}

} // namespace

HistoryReadResult readHistory(const QString& path) {
    return readAttempts(path, QString(), true);
}

QVector<Attempt> historyAttempts(const QString& path) {
    HistoryReadResult read = readHistory(path);
    return read ? std::move(read.value().attempts) : QVector<Attempt>();
}

HistoryReadResult readGuideHistory(const QString& path, const QString& guide) {
    return readAttempts(path, guide, false);
}

QVector<Attempt> attemptsAt(const QVector<Attempt>& attempts, const QString& guide) {
    QVector<Attempt> matching;
    for (const Attempt& attempt : attempts) {
        if (attempt.guide == guide) {
            matching.append(attempt);
        }
    }
    return matching;
}

Result<HistoryAppended, HistoryFailure> appendToHistory(const QString& path,
                                                        const Attempt& attempt) {
    const Failure<HistoryFailure> unwritten{HistoryFailure::Unwritable, path, {}};
    HistoryAppended appended;
    removeHistoryLeftovers(path);
    QByteArray bytes = encodeWindows1252(historyHeader() + kLineEnd);
    // A link or other special file at the name is no history: the write replaces it.
    const FileBytes read = readPlainFile(path);
    if (!read.ok() && read.failure().kind == ReadFailure::Unreadable) {
        return unwritten;
    }
    if (read.ok()) {
        const QByteArray& old = read.value();
        if (isHistory(ByteLines(old))) {
            bytes = attempt.identity.isEmpty() ? old : withoutLines(old, [&](QByteArrayView line) {
                return isLineOf(line, attempt.identity);
            });
            if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r')) {
                bytes += "\r\n"; // a last line a hand edit left open
            }
        } else if (!old.isEmpty()) {
            // The old file stays where it is until the new one replaces it whole; a failure on
            // the way leaves it there, untouched.
            appended.keptAs = freeDamagedName(path);
            if (!writeBytesAtomically(appended.keptAs, old)) {
                return unwritten;
            }
        }
    }
    bytes += encodeWindows1252(historyLine(attempt) + kLineEnd);
    if (!writeBytesAtomically(path, bytes)) {
        if (!appended.keptAs.isEmpty() && !QFile::remove(appended.keptAs)) {
            return Failure<HistoryFailure>{HistoryFailure::UnwritableCopyLeft, appended.keptAs, {}};
        }
        return unwritten;
    }
    return appended;
}

} // namespace talvoro
