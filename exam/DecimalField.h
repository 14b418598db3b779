#pragma once

#include <QStringView>
#include <optional>

namespace talvoro {

// A field read as a decimal integer, as QString::toLongLong reads it: ASCII white space around it
// is ignored, a sign may lead and only the digits 0 to 9 follow. Empty when the field is no such
// number or does not fit 64 bits. Reads the characters in place, without a copy.
std::optional<qint64> decimalField(QStringView field);

} // namespace talvoro
