#pragma once

// How the program creates and replaces files. Guide folders are unpacked from anywhere, so a
// name the program writes may already stand for a symbolic link, or a second name of a file
// kept elsewhere: every write here replaces such a name as it is and never follows it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace talvoro {

// Writes the bytes over the file at the start and cuts it to length, creating it when missing.
// A file written over in place is not forced out to the disk when it is closed, as one emptied
// first is. False on any failure, which may leave the earlier bytes in part.
[[nodiscard]] bool overwriteFile(const QString& path, QByteArrayView bytes);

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

    [[nodiscard]] bool open();
    [[nodiscard]] bool write(QByteArrayView bytes);
    // Forces the bytes to the disk and renames the file over the target. False when anything
    // failed since open, in which case the target is untouched.
    [[nodiscard]] bool commit();

private:
    void discard();

    QString m_target;
    QByteArray m_temporary; // encoded path of the temporary file
    int m_fd = -1;
    bool m_failed = false;
};

// Writes the bytes as a ReplacingFile does.
[[nodiscard]] bool replaceFile(const QString& path, QByteArrayView bytes);

} // namespace talvoro
