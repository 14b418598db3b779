#pragma once

// How the program creates and replaces files. Guide folders are unpacked from anywhere, so a
// name the program writes may already stand for a symbolic link, or a second name of a file
// kept elsewhere: every write here replaces such a name as it is and never follows it.

#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace talvoro {

// How a write failed; the subject is always the path written, the reason the system's
// (describeFileError) where it gave one.
enum class WriteFailure {
    NotWritten,  // the file could not be created, written or forced out to the disk
    NotReplaced, // all was written under the temporary name, but renaming it over the target failed
};

// Writes the bytes over the file at the start and cuts it to length, creating it when missing.
// A file written over in place is not forced out to the disk when it is closed, as one emptied
// first is. Fails with NotWritten, which may leave the earlier bytes in part.
Outcome<WriteFailure> overwriteFile(const QString& path, QByteArrayView bytes);

// A file written under a temporary name beside its target (the target's name, a dot and six
// letters or digits) and renamed over the target only when complete, so a failure or a stop
// half-way leaves the earlier file as it was. The replaced file keeps its permissions, with
// reading and writing by its owner added; a new one takes the usual ones.
class ReplacingFile {
public:
    explicit ReplacingFile(QString target);
    ~ReplacingFile(); // removes the temporary file unless committed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file; fails with NotWritten.
    Outcome<WriteFailure> open();
    // Adds the bytes; fails with NotWritten, and so does every write after a failed one.
    Outcome<WriteFailure> write(QByteArrayView bytes);
    // Forces the bytes to the disk and renames the file over the target. Fails with the first
    // failure since open, with NotWritten when the bytes could not be forced out, or with
    // NotReplaced when the rename failed; the target is then untouched and the temporary file
    // removed.
    Outcome<WriteFailure> commit();

private:
    // The failure of the last system call, with its reason.
    Failure<WriteFailure> failed(WriteFailure kind) const;
    void discard();

    QString m_target;
    QByteArray m_temporary; // encoded path of the temporary file
    int m_fd = -1;
    Outcome<WriteFailure> m_written; // the first failure since open
};

// Writes the bytes as a ReplacingFile does, failing as its commit does.
Outcome<WriteFailure> replaceFile(const QString& path, QByteArrayView bytes);

} // namespace talvoro
