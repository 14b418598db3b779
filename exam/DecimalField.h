#pragma once

#include <QByteArrayView>
#include <optional>

namespace talvoro {

// A field of Windows-1252 bytes read as a decimal integer, as QString::toLongLong reads its
// text: ASCII white space around it is ignored, a sign may lead and only the digits 0 to 9
// follow. Empty when the field is no such number or does not fit 64 bits. Reads the bytes in
// place, without decoding them.
std::optional<qint64> decimalField(QByteArrayView field);

} // namespace talvoro
