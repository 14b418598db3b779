/*
 * Checks a session name's characters and its encoded length, and derives the paths of files kept
 * beside a session.
 */
#include "sessions/SessionNames.h"

#include <QFile>

namespace talvoro {

namespace {

// The longest file name, in bytes, that Linux file systems take.
constexpr int kMaxFileNameBytes = 255;

const QString kForbiddenCharacters = QStringLiteral(".'\\/?¿!-+*#$%&()=¡\"");

} // namespace

bool isValidSessionName(const QString& name) {
    for (const QChar c : name) {
        if (kForbiddenCharacters.contains(c)) {
            return false;
        }
    }
    return true;
}

bool isStorableSessionName(const QString& name) {
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control) {
            return false;
        }
    }
    // The limit counts encoded bytes, not characters: in UTF-8 "ñ" takes two, so with the four of
    // ".kse" 125 of them fit (254) and 126 do not (256).
    return QFile::encodeName(name + QStringLiteral(".kse")).size() <= kMaxFileNameBytes;
}

QString sessionSidePath(const QString& sessionPath, const QString& extension) {
    QString path = sessionPath;
    if (path.endsWith(QStringLiteral(".kse"), Qt::CaseInsensitive)) {
        path.chop(4);
    }
    return path + extension;
}

} // namespace talvoro
