#pragma once

// The lines of a record file as the history and the attempts' answers rewrite them: an attempt
// finished again takes the place of its earlier lines.

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

namespace talvoro {

// The bytes without the lines (each with its CR LF, CR or LF) for which drop is true; every
// other line stays byte for byte, its line end too.
QByteArray withoutLines(const QByteArray& bytes, const std::function<bool(QByteArrayView)>& drop);

} // namespace talvoro
