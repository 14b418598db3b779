#pragma once

#include <QString>

namespace talvoro {

// The folder the program writes into: the program folder (no trailing '/') when it holds a
// writable MisGuias/, else the student's data folder, $XDG_DATA_HOME/Talvoro.
QString writableDataFolder(const QString& programFolder);

// The MisGuias/ of that folder, where imported guides go unless told otherwise.
QString defaultGuideDestination(const QString& programFolder);

} // namespace talvoro
