#include "platform/FileCopy.h"

#include "platform/FileReading.h"
#include "platform/FileWriting.h"

#include <cerrno>

namespace talvoro {

CopyOutcome copyReplacing(const QString& source, const QString& target) {
    PlainFileReader in(source);
    if (isRefusal(in.failure())) {
        return CopyOutcome::Skipped;
    }
    if (in.failure() != ReadFailure::None) {
        return CopyOutcome::Failed;
    }
    ReplacingFile out(target);
    if (!out.open()) {
        return CopyOutcome::Failed;
    }
    constexpr qint64 kChunk = 1 << 16;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (qint64 count = 0; (count = in.read(buffer.data(), kChunk)) > 0;) {
        if (!out.write(QByteArrayView(buffer.constData(), count))) {
            return CopyOutcome::Failed;
        }
    }
    if (in.failure() != ReadFailure::None) {
        errno = EIO;
        return CopyOutcome::Failed;
    }
    return out.commit() ? CopyOutcome::Copied : CopyOutcome::Failed;
}

} // namespace talvoro
