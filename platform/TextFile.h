#pragma once

// Text files as the program reads and writes them: Windows-1252, lines ended by CR LF.

#include "platform/FileWriting.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace talvoro {

QByteArray encodeWindows1252(const QString& text);
QString decodeWindows1252(QByteArrayView bytes);

// A file's bytes with its lines, split at CR LF, CR or LF (a final line end adds no empty line),
// as views into the bytes: they are valid as long as this lives. Each byte is one character, so
// a reader may cut and compare the lines as bytes and decode only the parts it keeps.
class ByteLines {
public:
    explicit ByteLines(QByteArray windows1252);
    ByteLines(ByteLines&&) = default;
    ByteLines& operator=(ByteLines&&) = default;
    ByteLines(const ByteLines&) = delete;
    ByteLines& operator=(const ByteLines&) = delete;

    qsizetype size() const { return m_lines.size(); }
    QByteArrayView at(qsizetype i) const { return m_lines.at(i); }
    auto begin() const { return m_lines.cbegin(); }
    auto end() const { return m_lines.cend(); }

private:
    QByteArray m_bytes;
    QVector<QByteArrayView> m_lines;
};

// The lines decoded, as strings of their own.
QStringList decodeLines(const ByteLines& lines);

// The lines of the plain file at path (see readPlainFile); empty when it cannot be read, or a
// link, pipe, device or folder has its name.
[[nodiscard]] std::optional<ByteLines> readByteLines(const QString& path);
// The same lines decoded, as strings of their own.
[[nodiscard]] std::optional<QStringList> readTextLines(const QString& path);

// Creates the file, or writes over the one there and cuts it to length, to hold the text as it
// stands (a link at the name is replaced, never followed). Fails as overwriteFile does, which
// may leave the earlier text in part.
Outcome<WriteFailure> writeTextBytes(const QString& path, const QString& text);

// Writes the text to a temporary file beside the target and renames it over the target only
// when everything was written, so a failure leaves an earlier file of that name as it was (a
// link at the name is replaced, never followed). Fails as replaceFile does, the temporary file
// then removed.
Outcome<WriteFailure> writeTextAtomically(const QString& path, const QString& text);
// The same for text already encoded.
Outcome<WriteFailure> writeBytesAtomically(const QString& path, const QByteArray& bytes);

// Whether the file name is a temporary file that an atomic write of a file whose name matches
// nameFilter (a wildcard such as "*.kse") leaves behind when the program is killed midway: the
// file's name followed by a dot and six letters or digits.
bool isAtomicWriteLeftover(const QString& fileName, const QString& nameFilter);
// Removes such temporary files from the folder.
void removeAtomicWriteLeftovers(const QString& folder, const QString& nameFilter);

} // namespace talvoro
