#include "study/AttemptAnswersFile.h"

#include "exam/AttemptIdentity.h"
#include "exam/ExamModeNames.h"
#include "exam/LineColumns.h"
#include "platform/EscapedField.h"
#include "platform/FileReading.h"
#include "platform/TextFile.h"
#include "study/RecordLines.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <optional>

namespace talvoro {

namespace {

constexpr char kTab = '\t';
// In lines of earlier versions; later ones add the identity, then the order shown, then the way,
// then the doubt, each column only when it or one after it is written.
constexpr int kColumns = 8;
constexpr int kShownOrderIndex = kColumns + 1;
constexpr int kModeIndex = kColumns + 2;
constexpr int kDoubtIndex = kColumns + 3;
const QString kLineEnd = QStringLiteral("\r\n");
const QString kIdentityColumn = QStringLiteral("Intento");
const QString kShownOrderColumn = QStringLiteral("Orden mostrado");
const QString kModeColumn = QStringLiteral("Modo");
const QString kDoubtColumn = QStringLiteral("Dudosa");

// The identity of a line; empty for a line of an earlier version or one without it, nothing for
// a line of no known shape.
std::optional<QByteArrayView> identityOf(const LineColumns& fields) {
    if (fields.size() == kColumns) {
        return QByteArrayView();
    }
    const bool withOrder = fields.size() > kShownOrderIndex;
    if (fields.size() < kColumns || fields.size() > kDoubtIndex + 1) {
        return std::nullopt;
    }
    const QByteArrayView identity = fields.at(kColumns);
    if (isAttemptIdentity(identity) || (withOrder && identity.isEmpty())) {
        return identity;
    }
    return std::nullopt;
}

// The order shown: distinct guide letters, the first under A; "" where the line has none.
std::optional<QString> shownOrderOf(const LineColumns& fields) {
    if (fields.size() <= kShownOrderIndex) {
        return QString();
    }
    const QByteArrayView order = fields.at(kShownOrderIndex);
    QString letters;
    for (const char c : order) {
        const int index = c - 'A';
        if (index < 0 || index >= kMaxOptions || letters.contains(QLatin1Char(c))) {
            return std::nullopt;
        }
        letters += QLatin1Char(c);
    }
    return order.size() <= kMaxOptions ? std::optional<QString>(letters) : std::nullopt;
}

// The way the attempt was taken: "Examen" where the line ends before it or leaves it empty;
// nothing for a text that names no way.
std::optional<ExamMode> modeOf(const LineColumns& fields) {
    const QByteArrayView name =
        fields.size() > kModeIndex ? fields.at(kModeIndex) : QByteArrayView();
    return name.isEmpty() ? ExamMode::Exam : examModeNamed(QString::fromLatin1(name));
}

// Whether the answer was doubted: "1" or "0", false where the line ends before the column.
std::optional<bool> doubtOf(const LineColumns& fields) {
    if (fields.size() <= kDoubtIndex) {
        return false;
    }
    const QByteArrayView doubt = fields.at(kDoubtIndex);
    return doubt == "1" || doubt == "0" ? std::optional<bool>(doubt == "1") : std::nullopt;
}

QString dateText(const QDateTime& moment) {
    return moment.toString(Qt::ISODate);
}

std::optional<int> number(QByteArrayView field, int lowest) {
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok && value >= lowest && !field.startsWith('+') ? std::optional<int>(value)
                                                           : std::nullopt;
}

// An option letter A to E, or "" where allowed. The five letters are made once and shared, so a
// file of many thousand lines makes no text per letter.
std::optional<QString> letter(QByteArrayView field, bool emptyAllowed) {
    static const std::array<QString, kMaxOptions> letters = {
        QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
        QStringLiteral("E")};
    if (field.isEmpty()) {
        return emptyAllowed ? std::optional<QString>(QString()) : std::nullopt;
    }
    const int index = field.size() == 1 ? field.front() - 'A' : -1;
    return index >= 0 && index < kMaxOptions ? std::optional<QString>(letters[index])
                                             : std::nullopt;
}

// Reads the columns after guide and date into the question; false for a damaged line.
bool readQuestion(const LineColumns& fields, AnsweredQuestion& question) {
    const auto guideNumber = number(fields.at(2), 1);
    const auto chosen = letter(fields.at(3), true);
    const auto correct = letter(fields.at(4), true);
    const auto points = number(fields.at(5), -32768);
    const auto seconds = number(fields.at(6), 0);
    const bool marked = fields.at(7) == "1";
    const std::optional<QString> shownOrder = shownOrderOf(fields);
    const std::optional<bool> doubtful = doubtOf(fields);
    if (!guideNumber || !chosen || !correct || !points || !seconds || !shownOrder || !doubtful ||
        !(marked || fields.at(7) == "0") || (chosen->isEmpty() && (*points != 0 || *doubtful))) {
        return false;
    }
    question = {*guideNumber, *chosen, *correct, *points, *seconds, marked, *shownOrder, *doubtful};
    return true;
}

} // namespace

QString attemptAnswersHeader() {
    return QStringLiteral("Guía\tFecha y hora\tPregunta\tRespuesta\tCorrecta\tPuntos\tSegundos\t"
                          "Marcada\t") +
           kIdentityColumn + QLatin1Char(kTab) + kShownOrderColumn + QLatin1Char(kTab) +
           kModeColumn + QLatin1Char(kTab) + kDoubtColumn;
}

QString attemptAnswersLines(const AttemptAnswers& attempt) {
    const QString lead = escapedField(attempt.guide) + QLatin1Char(kTab) +
                         dateText(attempt.finishedAt) + QLatin1Char(kTab);
    const QString mode = attempt.mode == ExamMode::Exam ? QString() : examModeName(attempt.mode);
    QString text;
    for (const AnsweredQuestion& question : attempt.questions) {
        // A line ends after its last column that holds something, where an earlier version's
        // line did when it holds only what that version wrote.
        QStringList later = {attempt.identity, question.shownOrder, mode,
                             question.doubtful ? QStringLiteral("1") : QString()};
        while (!later.isEmpty() && later.last().isEmpty()) {
            later.removeLast();
        }
        const QString identityColumn =
            later.isEmpty() ? QString() : QLatin1Char(kTab) + later.join(QLatin1Char(kTab));
        text += lead + QString::number(question.guideNumber) + QLatin1Char(kTab) + question.chosen +
                QLatin1Char(kTab) + question.correct + QLatin1Char(kTab) +
                QString::number(question.points) + QLatin1Char(kTab) +
                QString::number(question.seconds) + QLatin1Char(kTab) +
                QLatin1Char(question.marked ? '1' : '0') + identityColumn + kLineEnd;
    }
    return text;
}

AttemptAnswersReadResult readAttemptAnswers(const QString& path) {
    AttemptAnswersRead read;
    if (!QFileInfo::exists(path)) {
        return read;
    }
    const std::optional<ByteLines> lines = readByteLines(path);
    if (!lines) {
        return Failure<AttemptAnswersFailure>{AttemptAnswersFailure::Unreadable, path, {}};
    }
    const QByteArray header = encodeWindows1252(attemptAnswersHeader());
    const QByteArray modeHeader = header.first(header.size() - kDoubtColumn.size() - 1);
    const QByteArray orderHeader = modeHeader.first(modeHeader.size() - kModeColumn.size() - 1);
    const QByteArray identityHeader =
        orderHeader.first(orderHeader.size() - kShownOrderColumn.size() - 1);
    const QByteArray earlierHeader =
        identityHeader.first(identityHeader.size() - kIdentityColumn.size() - 1);
    QByteArrayView lastLead;     // guide and date of the attempt being read, as bytes
    QByteArrayView lastIdentity; // and its identity
    const auto damaged = [&](qsizetype index) {
        ++read.damagedLines;
        if (read.firstDamagedLine == 0) {
            read.firstDamagedLine = int(index + 1);
        }
    };
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QByteArrayView line = lines->at(i);
        if (i == 0 && (line == header || line == modeHeader || line == orderHeader ||
                       line == identityHeader || line == earlierHeader)) {
            continue;
        }
        if (line.trimmed().isEmpty()) {
            continue;
        }
        const LineColumns fields(line);
        const std::optional<QByteArrayView> identity = identityOf(fields);
        const std::optional<ExamMode> mode = modeOf(fields);
        AnsweredQuestion question;
        if (!identity || !mode || !readQuestion(fields, question)) {
            damaged(i);
            continue;
        }
        // The guide and date end where the third field starts.
        const QByteArrayView lead = line.first(fields.at(2).data() - line.data());
        if (read.attempts.isEmpty() || lead != lastLead || *identity != lastIdentity) {
            const std::optional<QString> guide = unescapedField(fields.at(0));
            const QDateTime finishedAt =
                QDateTime::fromString(QString::fromLatin1(fields.at(1)), Qt::ISODate);
            if (!guide || !finishedAt.isValid()) {
                damaged(i);
                continue;
            }
            read.attempts.append({*guide, finishedAt, {}, QString::fromLatin1(*identity), *mode});
            lastLead = lead;
            lastIdentity = *identity;
        }
        read.attempts.last().questions.append(question);
    }
    return read;
}

Outcome<AttemptAnswersFailure> appendAttemptAnswers(const QString& path,
                                                    const AttemptAnswers& attempt) {
    const Failure<AttemptAnswersFailure> unwritable{AttemptAnswersFailure::Unwritable, path, {}};
    // A link or other special file at the name holds no records: the write replaces it.
    FileBytes old = readPlainFile(path);
    if (!old.ok() && old.failure().kind == ReadFailure::Unreadable) {
        return unwritable;
    }
    QByteArray bytes = old.value_or(QByteArray());
    if (!attempt.identity.isEmpty()) {
        const QByteArray identity = attempt.identity.toLatin1();
        bytes = withoutLines(bytes, [&](QByteArrayView line) {
            const LineColumns fields(line);
            return identityOf(fields) == QByteArrayView(identity);
        });
    }
    if (bytes.isEmpty()) {
        bytes = encodeWindows1252(attemptAnswersHeader() + kLineEnd);
    } else if (!bytes.endsWith('\n') && !bytes.endsWith('\r')) {
        bytes += "\r\n"; // a last line cut short stays a line of its own
    }
    if (!writeBytesAtomically(path, bytes + encodeWindows1252(attemptAnswersLines(attempt)))) {
        return unwritable;
    }
    return {};
}

AttemptAnswersDamage damageOf(const AttemptAnswersReadResult& read, const QString& path) {
    AttemptAnswersDamage damage;
    damage.path = path;
    if (!read) {
        damage.read = read.failure();
    } else {
        damage.damagedLines = read.value().damagedLines;
        damage.firstDamagedLine = read.value().firstDamagedLine;
    }
    return damage;
}

const QVector<AttemptAnswers>& attemptsOf(const AttemptAnswersReadResult& read) {
    static const QVector<AttemptAnswers> none;
    return read ? read.value().attempts : none;
}

QVector<AttemptAnswers> attemptAnswersAt(const QVector<AttemptAnswers>& attempts,
                                         const QString& guide) {
    QVector<AttemptAnswers> at;
    for (const AttemptAnswers& attempt : attempts) {
        if (attempt.guide == guide) {
            at.append(attempt);
        }
    }
    return at;
}

const AttemptAnswers* findAttemptAnswers(const QVector<AttemptAnswers>& attempts,
                                         const QString& guide, const QDateTime& finishedAt) {
    for (const AttemptAnswers& attempt : attempts) {
        if (attempt.guide == guide &&
            attempt.finishedAt.toSecsSinceEpoch() == finishedAt.toSecsSinceEpoch()) {
            return &attempt;
        }
    }
    return nullptr;
}

} // namespace talvoro
