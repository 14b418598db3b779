/*
 * Keeps a work's identity in a small file beside its session, tied by a digest to the session's
 * exact bytes. Saving digests the session file as it is on disk, so the session must be written
 * first; resuming accepts the kept identity only while that digest still matches.
 */
#include "sessions/SessionAttempt.h"

#include "exam/AttemptIdentity.h"
#include "platform/TextFile.h"
#include "sessions/SessionDigest.h"

#include <optional>

namespace talvoro {

namespace {

const QString kHeader = QStringLiteral("Intento\tSesión");
const QString kLineEnd = QStringLiteral("\r\n");

// The identity kept beside the session, when the file is one this program wrote for exactly
// these bytes of the session.
std::optional<QString> keptIdentity(const QString& sessionPath, const QString& digest) {
    const std::optional<QStringList> lines = readTextLines(attemptPath(sessionPath));
    if (!lines || lines->size() != 2 || lines->at(0) != kHeader) {
        return std::nullopt;
    }
    const QStringList fields = lines->at(1).split(QLatin1Char('\t'));
    // A session changed or replaced since the save has another digest, so the identity left beside
    // it is not taken over.
    if (fields.size() != 2 || !isAttemptIdentity(fields[0].toLatin1()) || fields[1] != digest) {
        return std::nullopt;
    }
    return fields[0];
}

} // namespace

QString attemptPath(const QString& sessionPath) {
    QString path = sessionPath;
    if (path.endsWith(QStringLiteral(".kse"), Qt::CaseInsensitive)) {
        // "guia.KSE" gives "guia.intento"; a name without the ending is only extended.
        path.chop(4);
    }
    return path + QStringLiteral(".intento");
}

Outcome<SessionFailure> saveAttemptIdentity(ExamModel& model, const QString& sessionPath) {
    const QString& identity = ensureAttemptIdentity(model);
    const std::optional<QString> digest = sessionDigest(sessionPath);
    const QString path = attemptPath(sessionPath);
    if (!digest || !writeTextAtomically(path, kHeader + kLineEnd + identity + QLatin1Char('\t') +
                                                  *digest + kLineEnd)) {
        return SessionNotice{SessionFailure::AttemptIdentityNotSaved, path};
    }
    return {};
}

void resumeAttemptIdentity(ExamModel& model, const QString& sessionPath) {
    const std::optional<QString> digest = sessionDigest(sessionPath);
    if (!digest) {
        model.attemptIdentity = newAttemptIdentity(); // unreadable now: new work
        return;
    }
    // With no valid kept identity, the digest's first 32 characters serve, so an unchanged session
    // gets the same identity at each load.
    model.attemptIdentity = keptIdentity(sessionPath, *digest).value_or(digest->left(32));
}

} // namespace talvoro
