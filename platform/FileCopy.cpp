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
    QByteArray chunk;
    while (in.read(chunk, kChunk) && !chunk.isEmpty()) {
        if (!out.write(chunk)) {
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
