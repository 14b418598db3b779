/*
 * Copies a file in chunks of 64 KiB through a ReplacingFile. The source is opened first, so a
 * source that is refused or unreadable ends the copy before the target is opened.
 */
#include "platform/FileCopy.h"

#include "platform/FileReading.h"
#include "platform/FileWriting.h"

#include <cerrno>

namespace talvoro {

Outcome<CopyFailure> copyReplacing(const QString& source, const QString& target) {
    const Failure<CopyFailure> notCopied{CopyFailure::NotCopied, source};
    PlainFileReader in(source);
    if (isRefusal(in.failure())) {
        return Failure<CopyFailure>{CopyFailure::NotPlainFile, source};
    }
    if (in.failure() != ReadFailure::None) {
        return notCopied;
    }
    ReplacingFile out(target);
    if (!out.open()) {
        return notCopied;
    }
    constexpr qint64 kChunk = 1 << 16;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (qint64 count = 0; (count = in.read(buffer.data(), kChunk)) > 0;) {
        if (!out.write(QByteArrayView(buffer.constData(), count))) {
            return notCopied;
        }
    }
    // The loop ends alike at the end of the file and on a read error; without this test a partly
    // read source would be committed as a complete copy.
    if (in.failure() != ReadFailure::None) {
        errno = EIO;
        return notCopied;
    }
    if (!out.commit()) {
        return notCopied;
    }
    return {};
}

} // namespace talvoro
