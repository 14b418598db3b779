#pragma once

// Small helpers for tests that work on real files in temporary folders.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace talvoro {

// Joins the lines with CR LF after each and writes them in Windows-1252.
void writeLines(const QString& path, const QStringList& lines);
// The file's bytes decoded from Windows-1252, or a null string when it cannot be read.
QString readWhole(const QString& path);
// The file's bytes as they are; empty when it cannot be read.
QByteArray bytesOf(const QString& path);
// Copies a folder tree (used to copy shipped guides into a temporary program folder).
bool copyTree(const QString& from, const QString& to);

} // namespace talvoro
