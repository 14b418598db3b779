#pragma once

#include <QString>

namespace talvoro {

// The text of a resource built into the program (UTF-8); empty when it is not there.
QString resourceText(const QString& path);
// The text of a file in the program folder, decoded from Windows-1252 like every file the
// program reads; empty when it cannot be read.
QString programFileText(const QString& path);

} // namespace talvoro
