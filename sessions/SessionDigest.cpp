/*
 * Reads a session file and returns the SHA-256 of its bytes as hexadecimal text, or nothing when
 * the read fails.
 */
#include "sessions/SessionDigest.h"

#include "platform/FileReading.h"

#include <QCryptographicHash>

namespace talvoro {

std::optional<QString> sessionDigest(const QString& sessionPath) {
    const FileBytes session = readPlainFile(sessionPath);
    if (!session.ok()) {
        return std::nullopt;
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(session.value(), QCryptographicHash::Sha256).toHex());
}

} // namespace talvoro
