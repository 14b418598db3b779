#pragma once

// A text kept in one field of a tab-separated line: backslashes, tabs and line breaks are
// written as \\, \t, \r and \n, so any name fits in one field of one line.

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace talvoro {

QString escapedField(const QString& text);
// The text of an escaped field of a Windows-1252 line, decoded; empty for a backslash before
// anything else or at the end.
std::optional<QString> unescapedField(QByteArrayView field);

} // namespace talvoro
