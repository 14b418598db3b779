#pragma once

// The text of an input file as people save it: UTF-8 with or without a byte-order mark, UTF-16
// with one, or Windows-1252 when the bytes are not UTF-8.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace talvoro {

QString decodeBankText(const QByteArray& bytes);

// The text cut into lines at CR LF, CR or LF; the lines are views into the text, which must
// outlive them.
QList<QStringView> bankLines(const QString& text);

} // namespace talvoro
