#pragma once

// How the program reads files. A guide folder, a removable drive and a question bank come from
// anywhere, so any name read there may stand for a symbolic link to a file of the student's, a
// pipe that never answers or a device: every read here opens a plain file of that name and
// nothing else, at the moment of the read, so a name swapped after the guide was checked is
// refused all the same.

#include "platform/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace talvoro {

// Why a file was not read. None is no failure: what nameStatus and PlainFileReader say of a
// plain file, never the kind of a read that failed.
enum class ReadFailure {
    None,
    Missing,      // nothing has that name
    Link,         // a symbolic link has it: never followed
    NotPlainFile, // a folder, pipe, device or socket has it
    Unreadable,   // a plain file that could not be opened or read
};

// Whether the failure is a refusal of what stands at the name, rather than a missing or
// unreadable file.
inline bool isRefusal(ReadFailure failure) {
    return failure == ReadFailure::Link || failure == ReadFailure::NotPlainFile;
}

// A file's bytes, or why they were not read; the failure's subject is the path (or name) read.
using FileBytes = Result<QByteArray, ReadFailure>;

// The bytes of the plain file at path. Fails with Missing (nothing there), Link or NotPlainFile
// (refused, nothing read) or Unreadable (a read that failed).
FileBytes readPlainFile(const QString& path);

// The bytes of the plain file `name` in the folder open as the descriptor `folder`; a file over
// maxBytes is not read (Unreadable). Fails as readPlainFile does.
FileBytes readPlainFileAt(int folder, const QByteArray& name, qint64 maxBytes);

// The bytes of the plain file reached from `folder` down `names` (its sub-folders, then the
// file): no folder on the way and not the file itself is followed as a link, so nothing outside
// the folder is read whatever the names hold. A file over maxBytes is not read (Unreadable).
FileBytes readPlainFileBelow(const QString& folder, const QStringList& names, qint64 maxBytes);

// A plain file opened for reading piece by piece, as a copy reads it; closed when this ends.
class PlainFileReader {
public:
    explicit PlainFileReader(const QString& path);
    // The file `name` in the folder open as the descriptor `folder`.
    PlainFileReader(int folder, const QByteArray& name);
    ~PlainFileReader();
    PlainFileReader(const PlainFileReader&) = delete;
    PlainFileReader& operator=(const PlainFileReader&) = delete;

    // None once open.
    ReadFailure failure() const { return m_failure; }
    // The file's size when it was opened; 0 when it is not open.
    qint64 size() const;
    // Reads up to maximum bytes into `into`: how many, 0 at the end of the file, -1 on failure.
    qint64 read(char* into, qint64 maximum);

private:
    int m_fd = -1;
    ReadFailure m_failure = ReadFailure::None;
};

// What stands at the name, looked at as a name (no link is followed): None for a plain file,
// Missing, Link or NotPlainFile.
ReadFailure nameStatus(const QString& path);

} // namespace talvoro
