/*
 * Keeps the way a session is taken, and a mock exam's remaining seconds, in a three-line file tied
 * to the session by digest. Plain exam mode is expressed by having no file, so saving in that mode
 * removes an earlier one. On resuming, a file with another digest is passed over silently, while
 * one that matches but reads wrong is told as damaged.
 */
#include "sessions/SessionMode.h"

#include "exam/ExamModeNames.h"
#include "platform/FileReading.h"
#include "platform/TextFile.h"
#include "progress/Countdown.h"
#include "sessions/SessionDigest.h"
#include "sessions/SessionNames.h"

#include <QFile>
#include <QFileInfo>

namespace talvoro {

namespace {

const QString kSessionField = QStringLiteral("Sesión\t");
const QString kHeader = QStringLiteral("Modo\tSegundos restantes");
const QString kLineEnd = QStringLiteral("\r\n");
// Far more than the three lines take: anything larger is no file of this program.
constexpr qint64 kMaxBytes = 4096;
constexpr int kMaxSecondsLeft = kLongestTimeLimitMinutes * 60;

Failure<SessionFailure> failure(SessionFailure kind, const QString& path) {
    return {kind, QFileInfo(path).fileName(), QString()};
}

// The seconds left as the file writes them: whole digits within the longest limit.
std::optional<int> secondsLeftOf(const QString& field) {
    bool numeric = false;
    const int seconds = field.toInt(&numeric);
    // toInt also takes a sign or leading spaces, so the first character is tested too: "90"
    // passes, while "-5" and "+5" are refused although both convert.
    const bool digits = !field.isEmpty() && field.front().isDigit();
    return numeric && digits && seconds <= kMaxSecondsLeft ? std::optional<int>(seconds)
                                                           : std::nullopt;
}

} // namespace

QString modePath(const QString& sessionPath) {
    return sessionSidePath(sessionPath, QStringLiteral(".modo"));
}

Outcome<SessionFailure> saveSessionMode(const ExamModel& model, const QString& sessionPath) {
    const QString path = modePath(sessionPath);
    if (model.mode == ExamMode::Exam) {
        if (nameStatus(path) != ReadFailure::Missing && !QFile::remove(path)) {
            return failure(SessionFailure::ModeNotSaved, path);
        }
        return {};
    }
    const std::optional<QString> digest = sessionDigest(sessionPath);
    const QString seconds =
        model.mode == ExamMode::MockExam ? QString::number(model.secondsLeft) : QString();
    // Without a digest nothing is written, since the file could not name its session.
    if (!digest || !writeTextAtomically(path, kSessionField + *digest + kLineEnd + kHeader +
                                                  kLineEnd + examModeName(model.mode) +
                                                  QLatin1Char('\t') + seconds + kLineEnd)) {
        return failure(SessionFailure::ModeNotSaved, path);
    }
    return {};
}

Outcome<SessionFailure> resumeSessionMode(ExamModel& model, const QString& sessionPath) {
    // Reset before any reading, so each early return below leaves an "Examen" with no seconds.
    model.mode = ExamMode::Exam;
    model.secondsLeft = 0;
    const QString path = modePath(sessionPath);
    const QFileInfo file(path);
    const FileBytes bytes = readPlainFileBelow(file.path(), {file.fileName()}, kMaxBytes);
    // A missing file is the normal case for an "Examen"; other read failures, such as a file that
    // is too large, count as damage.
    if (!bytes.ok() && bytes.failure().kind == ReadFailure::Missing) {
        return {};
    }
    if (!bytes.ok()) {
        return failure(SessionFailure::ModeDamaged, path);
    }
    const QStringList lines = decodeLines(ByteLines(bytes.value()));
    const std::optional<QString> digest = sessionDigest(sessionPath);
    if (lines.isEmpty() || !digest || lines.first() != kSessionField + *digest) {
        return {}; // not this session's
    }
    // value() yields an empty string for an absent line or field, so a short file gets as far as
    // the check below without an index out of range.
    const QStringList fields = lines.value(2).split(QLatin1Char('\t'));
    const std::optional<ExamMode> mode = examModeNamed(fields.value(0));
    const std::optional<int> seconds = secondsLeftOf(fields.value(1));
    const bool timed = mode == ExamMode::MockExam;
    // The sizes are tested before lines[1] and fields[1] are touched. A mock exam needs valid
    // seconds, another way needs that field empty, and "Examen" itself is refused because
    // saveSessionMode never writes it.
    if (lines.size() != 3 || lines[1] != kHeader || fields.size() != 2 || !mode ||
        *mode == ExamMode::Exam || (timed ? !seconds : !fields[1].isEmpty())) {
        return failure(SessionFailure::ModeDamaged, path);
    }
    model.mode = *mode;
    model.secondsLeft = timed ? *seconds : 0;
    return {};
}

Outcome<SessionFailure> resumeModeOfSession(ExamContext& context) {
    ExamModel& model = context.model;
    const Outcome<SessionFailure> resumed =
        resumeSessionMode(model, model.guideFolder + model.guideFileName);
    // Shown even after a failure, as the model then already holds the reset mode and time.
    showCountdown(model, context.monitor);
    return resumed;
}

} // namespace talvoro
