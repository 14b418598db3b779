/*
 * Copies in chunks of 64 KiB, so memory use does not grow with the file, and gives up at the first
 * read or write that falls short.
 */
#include "platform/FileCopy.h"

#include <QFile>
#include <QSaveFile>

namespace talvoro {

bool copyReplacing(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    constexpr qint64 kChunk = 1 << 16;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        // An empty chunk before the end means the read failed; without this check the loop might
        // never finish.
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    // commit() alone does not notice a failed flush of the last buffered bytes.
    if (in.error() != QFileDevice::NoError || !out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace talvoro
