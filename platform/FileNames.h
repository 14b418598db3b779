#pragma once

// Which characters a file or folder name the program uses may hold.

#include <QString>
#include <QStringView>

namespace talvoro {

// Whether a name holds a character no file name of the program may hold: a control character
// (a line break, a tab, a NUL) or a backslash, which the pages' scripts would read otherwise.
bool hasUnusableNameCharacter(QStringView name);

// The name with each such character spelt out (a line break as \n), so a message can show it.
QString visibleName(QStringView name);

} // namespace talvoro
