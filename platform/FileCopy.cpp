#include "platform/FileCopy.h"

#include "platform/FileWriting.h"

#include <QFile>

namespace talvoro {

bool copyReplacing(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return false;
    }
    ReplacingFile out(target);
    if (!out.open()) {
        return false;
    }
    constexpr qint64 kChunk = 1 << 16;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() || !out.write(chunk)) {
            return false;
        }
    }
    return in.error() == QFileDevice::NoError && out.commit();
}

} // namespace talvoro
