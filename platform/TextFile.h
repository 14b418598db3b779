#pragma once

// Text files as the program reads and writes them: Windows-1252, lines ended by CR LF.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvoro {

QByteArray encodeWindows1252(const QString& text);
QString decodeWindows1252(const QByteArray& bytes);

// The lines of a file, split at CR LF, CR or LF; a final line end adds no empty line.
// Empty when the file cannot be opened.
std::optional<QStringList> readTextLines(const QString& path);

// Creates or truncates the file and writes the text as it stands. False on any failure.
bool writeTextBytes(const QString& path, const QString& text);

// Writes the text to a temporary file beside the target and renames it over the target only
// when everything was written, so a failure leaves an earlier file of that name as it was.
bool writeTextAtomically(const QString& path, const QString& text);
// The same for text already encoded.
bool writeBytesAtomically(const QString& path, const QByteArray& bytes);

} // namespace talvoro
