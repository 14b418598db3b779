#include "sessions/SessionDoubts.h"

#include "platform/FileReading.h"
#include "platform/TextFile.h"
#include "sessions/SessionDigest.h"
#include "sessions/SessionMarks.h"
#include "sessions/SessionNames.h"

#include <QFile>
#include <QFileInfo>

namespace talvoro {

namespace {

const QString kSessionField = QStringLiteral("Sesión\t");
const QString kHeader = QStringLiteral("Línea\tPágina");
const QString kLineEnd = QStringLiteral("\r\n");
// A doubt's line at its longest: a line number, a tab, a page file name the file system allows
// (255 bytes) and the line end. The two first lines take far less than one such line each.
constexpr qint64 kLongestLineBytes = 8 + 1 + 255 + 2;

// The lines of the doubts file, when it is a plain file no larger than a doubt for every
// question of the session would make it.
std::optional<QStringList> doubtLines(const QString& path, int questionLines) {
    const QFileInfo file(path);
    const FileBytes bytes =
        readPlainFileBelow(file.path(), {file.fileName()}, (questionLines + 2) * kLongestLineBytes);
    if (!bytes.ok()) {
        return std::nullopt;
    }
    return decodeLines(ByteLines(bytes.value()));
}

} // namespace

QString doubtsPath(const QString& sessionPath) {
    return sessionSidePath(sessionPath, QStringLiteral(".dudas"));
}

Outcome<SessionFailure> saveDoubts(const ExamModel& model, const QString& sessionPath) {
    const QString path = doubtsPath(sessionPath);
    const SessionNotice notSaved{SessionFailure::DoubtsNotSaved, path};
    const QVector<int> lines = sessionLines(model);
    QString doubts;
    const int count = qMin(storedQuestionLines(model), int(lines.size()));
    for (int i = 0; i < count; ++i) {
        if (model.answers[i].doubtful && lines[i] > 0) {
            doubts += QString::number(lines[i]) + QLatin1Char('\t') + model.questions[i].pageFile +
                      kLineEnd;
        }
    }
    if (doubts.isEmpty()) {
        if (nameStatus(path) != ReadFailure::Missing && !QFile::remove(path)) {
            return notSaved;
        }
        return {};
    }
    const std::optional<QString> digest = sessionDigest(sessionPath);
    if (!digest || !writeTextAtomically(path, kSessionField + *digest + kLineEnd + kHeader +
                                                  kLineEnd + doubts)) {
        return notSaved;
    }
    return {};
}

Outcome<SessionFailure> loadDoubts(ExamModel& model, const QString& sessionPath) {
    const QString path = doubtsPath(sessionPath);
    if (nameStatus(path) == ReadFailure::Missing) {
        return {};
    }
    const SessionNotice damaged{SessionFailure::DoubtsDamaged, path};
    const int lineCount = storedQuestionLines(model);
    const std::optional<QStringList> lines = doubtLines(path, lineCount);
    if (!lines) {
        return damaged;
    }
    const std::optional<QString> digest = sessionDigest(sessionPath);
    if (lines->isEmpty() || !digest || lines->first() != kSessionField + *digest) {
        return {}; // not this session's
    }
    bool passedOver = false;
    for (qsizetype n = 1; n < lines->size(); ++n) {
        const QString& line = lines->at(n);
        if ((n == 1 && line == kHeader) || line.trimmed().isEmpty()) {
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool numeric = false;
        const int index = fields.value(0).toInt(&numeric) - 1;
        if (fields.size() != 2 || !numeric || index < 0 || index >= lineCount ||
            model.questions[index].kind != kKindQuestion ||
            model.questions[index].pageFile != fields[1]) {
            passedOver = true;
            continue;
        }
        model.answers[index].doubtful = true;
    }
    if (passedOver) {
        return damaged;
    }
    return {};
}

} // namespace talvoro
